/*
 * Parses an LZ-packed model file into FileData. readModelFile checks the magic and decodes the
 * body into a buffer with four zero bytes in front, so header positions counted from the magic
 * index the buffer directly. readDecodedBody then runs a Reader over that buffer. Reader::run
 * first walks every record chain, so any reference by file offset can become an array index
 * through the *At_ maps. It then reads the record kinds in dependency order, optionally generates
 * normals and tangents, and finally checks the header totals. Reads are bounds-checked and counts
 * are held to the file size or a byte budget; any breach throws BadFile, which becomes
 * ReadStatus::Bad with an empty FileData and the reason in error.
 */
#include "Formats/MV1/MV1Reader.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "Formats/Archive/DXALz.h"
#include "Formats/MV1/MV1Format.h"

namespace mv1 {

using namespace fmt;

namespace {

// The exception fail() throws. readDecodedBody catches only this type and copies why into its
// error string.
struct BadFile {
    std::string why;
};

[[noreturn]] void fail(const std::string& why) { throw BadFile{why}; }

float safeLength(const Float3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Returns the zero vector when the length is zero, NaN or infinite; the negated > test also
// catches NaN. Degenerate input therefore yields (0, 0, 0), never NaN.
Float3 safeNormalise(const Float3& v) {
    const float len = safeLength(v);
    if (!(len > 0.0f) || !std::isfinite(len)) return {};
    return {v.x / len, v.y / len, v.z / len};
}

Float3 sub(const Float3& a, const Float3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Float3 cross(const Float3& a, const Float3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
void addTo(Float3& a, const Float3& b) {
    a.x += b.x;
    a.y += b.y;
    a.z += b.z;
}

class Reader {
public:
    // The budget is 16 bytes per buffer byte plus 1 MiB. A 1000-byte buffer allows 16000 + 1048576
    // = 1064576 bytes.
    Reader(const std::vector<uint8_t>& buf, const ReadOptions& opt, FileData& out)
        : b_(buf), opt_(opt), f_(out), budget_(uint64_t(buf.size()) * 16 + (1u << 20)) {}

    void run();

private:
    // ---- checked access ----
    void need(uint64_t off, uint64_t len, const char* what) const {
        // Offsets below 4 fall in the zero prefix, not in the file body. Length is compared with
        // the bytes left, so off + len cannot wrap.
        if (off < 4 || off > b_.size() || len > b_.size() - off) fail(std::string(what) + " lies outside the file");
    }
    template <class T>
    T get(uint64_t off, const char* what = "field") const {
        need(off, sizeof(T), what);
        T v;
        std::memcpy(&v, b_.data() + off, sizeof(T));
        return v;
    }
    uint32_t u32(uint64_t off) const { return get<uint32_t>(off); }
    int32_t i32(uint64_t off) const { return get<int32_t>(off); }
    uint16_t u16(uint64_t off) const { return get<uint16_t>(off); }
    uint8_t u8(uint64_t off) const { return get<uint8_t>(off); }
    float f32(uint64_t off) const { return get<float>(off); }
    Float3 f3(uint64_t off) const { return {f32(off), f32(off + 4), f32(off + 8)}; }

    // Every array the reader makes is charged here, so no count can ask for more
    // memory than a file of this size could describe.
    void charge(uint64_t count, uint64_t bytesEach, const char* what) {
        // The division form of the test cannot overflow. budget_ only ever shrinks, so the total
        // across a whole read stays bounded. With 1064576 left and 12 bytes each, at most 88714
        // items pass.
        const uint64_t bytes = count * bytesEach;
        if (bytesEach != 0 && count > budget_ / bytesEach) fail(std::string(what) + ": count too large for the file");
        budget_ -= bytes;
    }

    // A count whose records alone would outgrow the file is refused. In a 10000-byte file, at most
    // 131 meshes of 76 bytes are allowed.
    int count(uint32_t field, uint32_t recordSize, const char* what) {
        const int32_t n = i32(field);
        if (n < 0) fail(std::string(what) + ": negative count");
        if (uint64_t(n) * recordSize > b_.size()) fail(std::string(what) + ": count larger than the file");
        return n;
    }

    // Follows `n` chained records (next at +4) and indexes them by their index field.
    std::vector<uint32_t> chain(uint32_t first, int n, uint32_t size, uint32_t indexPos, const char* what,
                                std::unordered_map<uint32_t, int>& byOffset) {
        // Records land at slots[idx] by their own index field, not in chain order. Valid offsets
        // are at least 4, so a 0 slot marks an index not yet seen, and a repeated index is
        // rejected. Exactly n links are followed, and byOffset lets ref() turn an offset into that
        // index.
        std::vector<uint32_t> slots(n, 0);
        uint32_t off = first;
        for (int i = 0; i < n; ++i) {
            // A next pointer of 0 ends the chain. Ending before n records is an error.
            if (off == 0) fail(std::string(what) + ": chain ends early");
            need(off, size, what);
            const int32_t idx = i32(off + indexPos);
            if (idx < 0 || idx >= n || slots[idx] != 0) fail(std::string(what) + ": bad record index");
            slots[idx] = off;
            byOffset[off] = idx;
            off = u32(off + 4);
        }
        return slots;
    }

    // A fixed-stride table of records (key sets, animations).
    std::vector<uint32_t> table(uint32_t first, int n, uint32_t stride, uint32_t size, const char* what) {
        std::vector<uint32_t> offs(n);
        if (n == 0) return offs;
        if (stride < size) fail(std::string(what) + ": stride smaller than a record");
        // Covers the first record through the end of the last. n = 3 with stride 20 and size 20
        // needs 60 bytes.
        need(first, uint64_t(stride) * (n - 1) + size, what);
        for (int i = 0; i < n; ++i) offs[i] = first + uint32_t(stride) * i;
        return offs;
    }

    // Offset 0 means no record and gives -1. Any other offset must be the start of a record in
    // that chain.
    static int ref(const std::unordered_map<uint32_t, int>& byOffset, uint32_t off, const char* what) {
        if (off == 0) return -1;
        auto it = byOffset.find(off);
        if (it == byOffset.end()) fail(std::string(what) + ": reference to no record");
        return it->second;
    }

    // pos counts from the string table's start. memchr stops at the table's end, so a name cannot
    // run past it. An empty table rejects every pos.
    std::string str(uint32_t pos) const {
        if (pos >= stringSize_) fail("name outside the string table");
        const uint8_t* s = b_.data() + stringTable_ + pos;
        const void* end = std::memchr(s, 0, stringSize_ - pos);
        if (!end) fail("unterminated string");
        return std::string(reinterpret_cast<const char*>(s), static_cast<const uint8_t*>(end) - s);
    }

    // The size must be a whole number of 32-bit words. Size 0 returns empty without checking the
    // offset.
    std::vector<uint32_t> words(uint32_t off, int32_t bytes, const char* what) {
        if (bytes < 0 || bytes % 4 != 0) fail(std::string(what) + ": bad size");
        if (bytes == 0) return {};
        need(off, bytes, what);
        std::vector<uint32_t> w(bytes / 4);
        std::memcpy(w.data(), b_.data() + off, bytes);
        return w;
    }

    // targetWord must lie inside a bit array of `words` words. The fill pointer at +4 is a byte
    // offset into the fill table and becomes a word index. With tableOff 1000 and fill 1012,
    // fillStart is 3, and fillCount 2 then needs at least 5 table words and targetWord + 2 ≤
    // words. Without a fill, fillCount is forced to 0.
    ChangeInfo changeInfo(uint64_t at, bool hasFill, uint32_t tableOff, const std::vector<uint32_t>& table, int words,
                          const char* what) {
        ChangeInfo c;
        c.targetWord = i32(at);
        c.checkBit = u32(at + 8);
        c.fillCount = hasFill ? i32(at + 12) : 0;
        if (c.targetWord < 0 || c.targetWord >= words) fail(std::string(what) + ": change bit outside its array");
        if (hasFill && c.fillCount != 0) {
            const uint32_t fill = u32(at + 4);
            if (c.fillCount < 0 || fill < tableOff || (fill - tableOff) % 4 != 0) fail(std::string(what) + ": bad fill");
            c.fillStart = int((fill - tableOff) / 4);
            if (uint64_t(c.fillStart) + c.fillCount > table.size() ||
                uint64_t(c.targetWord) + c.fillCount > uint64_t(words))
                fail(std::string(what) + ": fill runs past its table");
        } else {
            c.fillCount = 0;
        }
        return c;
    }

    // Sequential reads inside one block of vertex or key data.
    struct Cursor {
        const Reader* r;
        uint64_t pos;
        const char* what;
        // Bytes from pos to the buffer's end, or 0 once pos has passed it.
        uint64_t left() const { return pos < r->b_.size() ? r->b_.size() - pos : 0; }
        void need(uint64_t n) const { r->need(pos, n, what); }
        template <class T>
        T take() {
            T v = r->get<T>(pos, what);
            pos += sizeof(T);
            return v;
        }
        // Widths 0, 1 and 2 read 1, 2 and 4 bytes.
        uint32_t index(int width) {  // 0 u8, 1 u16, 2 u32
            switch (width) {
                case 0: return take<uint8_t>();
                case 1: return take<uint16_t>();
                default: return take<uint32_t>();
            }
        }
    };
    // Checks that `n` items of `bytesEach` file bytes are there before anything is sized by n.
    static void expect(const Cursor& c, uint64_t n, uint64_t bytesEach) {
        // Runs before any resize, so a count cannot size an array beyond what the remaining bytes
        // could hold. With 1000 bytes left and 12 each, at most 83 items pass.
        if (bytesEach != 0 && n > c.left() / bytesEach) fail(std::string(c.what) + ": data runs past the file");
    }

    void readHeader();
    void readFrames();
    void readFrameVertices(FrameBase& fr, uint32_t data);
    void readTextures();
    void readMaterials();
    void readLights();
    void readMeshes();
    void readShapes();
    void readPhysics();
    void readSkinBones();
    void readTriangleLists();
    void recomputeNormals();
    void buildTangents(MeshBase& mesh);
    void readAnimations();
    void readKeySet(KeySet& k, uint32_t off);
    void checkTotals();

    const std::vector<uint8_t>& b_;
    const ReadOptions& opt_;
    FileData& f_;
    uint64_t budget_;
    uint32_t stringTable_ = 0, stringSize_ = 0;
    uint32_t drawFillOff_ = 0, matrixFillOff_ = 0;
    int matrixWords_ = 0, drawWords_ = 0;
    uint32_t skinRefOff_ = 0, useFrameOff_ = 0, firstSkinBone_ = 0;
    std::unordered_map<uint32_t, int> frameAt_, meshAt_, materialAt_, textureAt_, lightAt_, skinAt_, listAt_, shapeAt_,
        shapeMeshAt_, bodyAt_, animSetAt_;
    std::vector<uint32_t> frameShapeOff_;
    std::vector<uint32_t> frameOff_, meshOff_, materialOff_, textureOff_, lightOff_, skinOff_, listOff_;
    bool anyFrameWithoutNormals_ = false;
};

void Reader::run() {
    readHeader();
    readFrames();
    readTextures();
    readMaterials();
    readLights();
    // Meshes check their indices against their frame's positions and normals, so frames must come
    // first.
    readMeshes();
    readShapes();
    readPhysics();
    // Skin bones come after frames, because without lists of their own they are filled from each
    // frame's useBones.
    readSkinBones();
    // Triangle lists need the meshes' vertex counts and toon bits, and the normal and tangent
    // passes below need the faces the lists build.
    readTriangleLists();
    // Tangents are built only along with generated normals; stored ones stay as stored.
    if (anyFrameWithoutNormals_ || opt_.recomputeNormals) {
        recomputeNormals();
        for (auto& m : f_.meshes) buildTangents(m);
    }
    readAnimations();
    // Runs last because it sums what every earlier step built.
    checkTotals();
}

void Reader::readHeader() {
    // One check covers bytes 4..255, so no fixed header field read below can fail on its own.
    need(4, kHeaderSize - 4, "header");
    f_.kept8 = i32(kHeaderKept8);
    f_.kept164 = i32(kHeaderKept164);
    f_.kept168 = i32(kHeaderKept168);
    f_.materialOrder = u8(kMaterialOrder);
    f_.utf8 = u8(kUtf8Flag) == 1;

    // A negative size becomes 0. The table is then empty and any name lookup fails.
    stringSize_ = uint32_t(std::max(0, i32(kStringTableSize)));
    stringTable_ = u32(kStringTable);
    if (stringSize_ > 0) need(stringTable_, stringSize_, "string table");

    drawFillOff_ = u32(kDrawFill);
    matrixFillOff_ = u32(kMatrixFill);
    f_.drawFill = words(drawFillOff_, i32(kDrawFillSize), "draw-state fill table");
    f_.matrixFill = words(matrixFillOff_, i32(kMatrixFillSize), "matrix fill table");
    // The fill tables are charged only after they are read; words() has already bounded them by
    // the file.
    charge(f_.drawFill.size() + f_.matrixFill.size(), 4, "fill tables");

    // Walk every chain first so that references of any kind resolve.
    const int frames = count(kFrameCount, kFrameSize, "frames");
    const int meshes = count(kMeshCount, kMeshSize, "meshes");
    // Frames store their index at +12 and meshes at +8. Both chains must be walked before any
    // record is read, so cross-references resolve.
    frameOff_ = chain(u32(kFirstFrame), frames, kFrameSize, 12, "frame", frameAt_);
    meshOff_ = chain(u32(kFirstMesh), meshes, kMeshSize, 8, "mesh", meshAt_);
    materialOff_ = chain(u32(kFirstMaterial), count(kMaterialCount, kMaterialSize, "materials"), kMaterialSize, 12,
                         "material", materialAt_);
    textureOff_ = chain(u32(kFirstTexture), count(kTextureCount, kTextureSize, "textures"), kTextureSize, 12,
                        "texture", textureAt_);
    lightOff_ = chain(u32(kFirstLight), count(kLightCount, kLightSize, "lights"), kLightSize, 12, "light", lightAt_);
    skinOff_ = chain(u32(kFirstSkinBone), count(kSkinBoneCount, kSkinBoneSize, "skin bones"), kSkinBoneSize, 8,
                     "skin bone", skinAt_);
    listOff_ = chain(u32(kFirstTriList), count(kTriListCount, kTriListSize, "triangle lists"), kTriListSize, 8,
                     "triangle list", listAt_);
    firstSkinBone_ = u32(kFirstSkinBone);
    charge(frames, sizeof(FrameBase), "frames");
    charge(meshes, sizeof(MeshBase), "meshes");
    f_.frames.resize(frames);
    frameShapeOff_.assign(frames, 0);
    f_.meshes.resize(meshes);
    f_.materials.resize(materialOff_.size());
    f_.textures.resize(textureOff_.size());
    f_.lights.resize(lightOff_.size());
    f_.skinBones.resize(skinOff_.size());
    f_.triangleLists.resize(listOff_.size());

    // One bit per frame, in (frames + 32) / 32 words: 40 frames take 2 words and 64 take 3.
    // drawWords_ counts frames and meshes together, so 40 + 30 takes 3.
    matrixWords_ = (frames + 32) / 32;
    drawWords_ = (frames + meshes + 32) / 32;

    f_.topFrameCount = i32(kTopFrameCount);
    // Either end may be 0 in the file, which gives -1.
    f_.firstTopFrame = ref(frameAt_, u32(kFirstTopFrame), "top frame");
    f_.lastTopFrame = ref(frameAt_, u32(kLastTopFrame), "top frame");
    if (f_.topFrameCount < 0 || f_.topFrameCount > frames) fail("bad top-level frame count");

    // Skin-bone reference table: offsets of skin-bone records 84 bytes apart.
    const int refs = count(kSkinRefCount, 4, "skin-bone references");
    skinRefOff_ = u32(kSkinRefTable);
    if (refs > 0) need(skinRefOff_, uint64_t(refs) * 4, "skin-bone reference table");
    f_.skinRefs.resize(refs);
    for (int i = 0; i < refs; ++i) {
        // Each entry must be the exact start of a skin-bone record, counted in 84-byte steps from
        // the first one. With the first at 5000, offset 5168 is bone 2.
        const uint32_t off = u32(skinRefOff_ + 4ull * i);
        if (off < firstSkinBone_ || (off - firstSkinBone_) % kSkinBoneSize != 0 ||
            (off - firstSkinBone_) / kSkinBoneSize >= f_.skinBones.size())
            fail("skin-bone reference to no bone");
        f_.skinRefs[i] = int((off - firstSkinBone_) / kSkinBoneSize);
    }

    const int uses = count(kUseFrameCount, kUseFrameEntrySize, "use-frame entries");
    useFrameOff_ = u32(kUseFrameTable);
    if (uses > 0) need(useFrameOff_, uint64_t(uses) * kUseFrameEntrySize, "use-frame table");
    f_.useFrameTable.resize(uses);
    for (int i = 0; i < uses; ++i) {
        // Each 8-byte entry holds a frame index, then a position in that frame's bone-use list.
        f_.useFrameTable[i].frame = i32(useFrameOff_ + 8ull * i);
        f_.useFrameTable[i].position = i32(useFrameOff_ + 8ull * i + 4);
        if (f_.useFrameTable[i].frame < 0 || f_.useFrameTable[i].frame >= frames)
            fail("use-frame entry names no frame");
    }
}

void Reader::readFrames() {
    for (size_t i = 0; i < frameOff_.size(); ++i) {
        const uint32_t o = frameOff_[i];
        FrameBase& fr = f_.frames[i];
        fr.index = int(i);
        fr.name = str(u32(o + 8));
        // The draw-state change block is at +16 and the matrix change block at +32. Both carry a
        // fill.
        fr.drawChange = changeInfo(o + 16, true, drawFillOff_, f_.drawFill, drawWords_, "frame draw state");
        fr.matrixChange = changeInfo(o + 32, true, matrixFillOff_, f_.matrixFill, matrixWords_, "frame matrix");
        fr.kept48 = i32(o + 48);
        fr.kept52 = i32(o + 52);
        fr.parent = ref(frameAt_, u32(o + 56), "parent frame");
        fr.firstChild = ref(frameAt_, u32(o + 60), "child frame");
        fr.lastChild = ref(frameAt_, u32(o + 64), "child frame");
        fr.prevSibling = ref(frameAt_, u32(o + 68), "sibling frame");
        fr.nextSibling = ref(frameAt_, u32(o + 72), "sibling frame");
        if (fr.parent == int(i)) fail("frame is its own parent");
        fr.translate = f3(o + 76);
        // ignoreScale replaces the stored scale with 1.
        fr.scale = opt_.ignoreScale ? Float3{1, 1, 1} : f3(o + 88);
        fr.rotate = f3(o + 100);
        fr.rotateOrder = i32(o + 112);
        for (int k = 0; k < 4; ++k) fr.quaternion[k] = f32(o + 116 + 4 * k);
        // The stored tangents-valid bit is dropped. It is set again only when tangents are read
        // here or normals are generated.
        fr.flags = u32(o + 132) & ~kFrameTangentsValid;
        fr.noCulling = i32(o + 136);
        fr.kept140 = i32(o + 140);
        fr.kept144 = i32(o + 144);
        fr.meshCount = i32(o + 148);
        fr.firstMesh = ref(meshAt_, u32(o + 152), "frame mesh");
        // A frame with no meshes may have no first mesh. Otherwise its run must lie inside the
        // mesh array.
        if (fr.meshCount < 0 || (fr.meshCount > 0 && fr.firstMesh < 0) ||
            uint64_t(std::max(fr.firstMesh, 0)) + fr.meshCount > f_.meshes.size())
            fail("frame meshes outside the mesh array");
        fr.skinBoneCount = i32(o + 156);
        fr.firstSkinBone = ref(skinAt_, u32(o + 160), "frame skin bone");
        if (fr.skinBoneCount < 0 || (fr.skinBoneCount > 0 && fr.firstSkinBone < 0) ||
            uint64_t(std::max(fr.firstSkinBone, 0)) + fr.skinBoneCount > f_.skinBones.size())
            fail("frame skin bones outside the bone array");
        const int32_t useCount = i32(o + 164);
        if (useCount < 0 || useCount > int32_t(f_.skinRefs.size())) fail("frame use list too long");
        if (useCount > 0) {
            const uint32_t first = u32(o + 168);
            // The use list must be a slice of the skin-bone reference table, given by byte offset.
            // Table start 2000, first 2008 and count 3 take references 2..4, which needs at least
            // 5 references.
            if (first < skinRefOff_ || (first - skinRefOff_) % 4 != 0 ||
                (first - skinRefOff_) / 4 + uint64_t(useCount) > f_.skinRefs.size())
                fail("frame use list outside the reference table");
            const size_t k = (first - skinRefOff_) / 4;
            fr.useBones.assign(f_.skinRefs.begin() + k, f_.skinRefs.begin() + k + useCount);
        }
        fr.light = ref(lightAt_, u32(o + 172), "frame light");
        fr.vertexFlags = u16(o + 176);
        fr.maxBones = u16(o + 178);
        fr.kept180 = i32(o + 180);
        fr.normalGeneration = i32(o + 184);
        const int32_t positions = i32(o + 188);
        const int32_t normals = i32(o + 192);
        if (positions < 0 || normals < 0) fail("negative vertex count");
        // A nonzero +216 points to a small block: a shape count at +0 and the first shape's offset
        // at +4.
        if (const uint32_t si = u32(o + 216); si != 0) {
            fr.shapeCount = i32(si);
            frameShapeOff_[i] = u32(si + 4);  // resolved with the shapes
            if (fr.shapeCount < 0) fail("negative shape count");
        }
        if (fr.flags & kFramePreRotate) fr.preRotate = f3(o + 220);
        if (fr.flags & kFramePostRotate) fr.postRotate = f3(o + 232);
        // A frame with no positions reads no vertex data and keeps an empty normal array, even if
        // it states a normal count.
        if (positions > 0) {
            // Each position is charged 12 bytes plus 8 per bone, so maxBones 4 costs 44.
            charge(positions, 12 + 8ull * fr.maxBones, "positions");
            charge(normals, sizeof(NormalRecord), "normals");
            fr.positions.resize(positions);
            fr.normals.resize(normals);
            readFrameVertices(fr, u32(o + 196));
        }
    }
}

void Reader::readFrameVertices(FrameBase& fr, uint32_t data) {
    Cursor c{this, data, "frame vertex data"};
    const uint64_t n = fr.positions.size();
    // Quantised data starts with a min and range float for each axis. Each value is then q × range
    // / 60000 + min, so q = 30000, range 2 and min -1 give 0.
    if (fr.vertexFlags & kPositionsQuantised) {
        float mn[3], range[3];
        for (int k = 0; k < 3; ++k) {
            mn[k] = c.take<float>();
            range[k] = c.take<float>();
        }
        expect(c, n, 6);
        for (auto& p : fr.positions) {
            float v[3];
            for (int k = 0; k < 3; ++k) v[k] = c.take<uint16_t>() * range[k] / kPositionQuantum + mn[k];
            p = {v[0], v[1], v[2]};
        }
    } else {
        expect(c, n, 12);
        for (auto& p : fr.positions) {
            p.x = c.take<float>();
            p.y = c.take<float>();
            p.z = c.take<float>();
        }
    }

    const int B = fr.maxBones;
    // Each position has up to B pairs of (bone, weight). An index equal to the end mark ends its
    // list early and carries no weight.
    if (!(fr.vertexFlags & kNoWeights) && B > 0) {
        const bool wideIndex = fr.vertexFlags & kBoneIndexU16;
        const bool wideWeight = fr.vertexFlags & kWeightU16;
        const uint32_t endMark = wideIndex ? 0xFFFF : 0xFF;
        expect(c, n, wideIndex ? 2 : 1);
        // B slots per position. Slots after an early end keep their default.
        fr.weights.assign(n * B, BoneWeight{});
        for (uint64_t p = 0; p < n; ++p) {
            BoneWeight* w = &fr.weights[p * B];
            int pairs = 0;
            float sum = 0;
            for (; pairs < B; ++pairs) {
                const uint32_t bone = wideIndex ? c.take<uint16_t>() : c.take<uint8_t>();
                if (bone == endMark) {
                    w[pairs].bone = -1;
                    break;
                }
                // Bone numbers index the frame's useBones, not the skin-bone array.
                if (bone >= fr.useBones.size()) fail("bone weight names no bone of the frame");
                const float wt = wideWeight ? c.take<uint16_t>() / 65535.0f : c.take<uint8_t>() / 255.0f;
                w[pairs] = {int32_t(bone), wt};
                sum += wt;
            }
            // With at least two pairs, a total under 1 hands the shortfall to the last pair, so
            // 0.5 + 0.3 becomes 0.5 + 0.5. A single weight is left as stored.
            if (sum < 1.0f && pairs >= 2) w[pairs - 1].weight += 1.0f - sum;
        }
    }

    // Format 0 stores no normals. The flag makes run() generate normals and tangents.
    const int format = fr.vertexFlags & kNormalFormatMask;
    if (format == 0) {
        anyFrameWithoutNormals_ = true;
        return;
    }
    // With stored tangents, each record holds 9 values (normal, tangent, binormal); otherwise only
    // the normal. s8 values divide by 127 and s16 by 32767, so -127 gives -1.
    const int values = (fr.vertexFlags & kTangentsStored) ? 9 : 3;
    const int bytes = format == 1 ? 1 : format == 2 ? 2 : 4;
    expect(c, fr.normals.size(), uint64_t(values) * bytes);
    for (auto& rec : fr.normals) {
        float v[9] = {};
        for (int k = 0; k < values; ++k) {
            if (format == 1) v[k] = c.take<int8_t>() / 127.0f;
            else if (format == 2) v[k] = c.take<int16_t>() / 32767.0f;
            else v[k] = c.take<float>();
        }
        rec.normal = {v[0], v[1], v[2]};
        rec.tangent = {v[3], v[4], v[5]};
        rec.binormal = {v[6], v[7], v[8]};
    }
    if (fr.vertexFlags & kTangentsStored) fr.flags |= kFrameTangentsValid;
}

void Reader::readTextures() {
    for (size_t i = 0; i < textureOff_.size(); ++i) {
        const uint32_t o = textureOff_[i];
        TextureBase& t = f_.textures[i];
        t.index = int(i);
        t.name = str(u32(o + 8));
        // A zero offset means the texture has no such path.
        if (uint32_t p = u32(o + 16)) t.colourPath = str(p);
        if (uint32_t p = u32(o + 20)) t.alphaPath = str(p);
        t.bump = i32(o + 24);
        t.bumpScale = f32(o + 28);
        t.kept32 = i32(o + 32);
        t.kept36 = i32(o + 36);
        t.kept40 = i32(o + 40);
        t.flags = u32(o + 52);
        if (t.flags & kTexUvScale) {
            t.uScale = f32(o + 56);
            t.vScale = f32(o + 60);
        }
    }
}

void Reader::readMaterials() {
    for (size_t i = 0; i < materialOff_.size(); ++i) {
        const uint32_t o = materialOff_[i];
        MaterialBase& m = f_.materials[i];
        m.index = int(i);
        m.name = str(u32(o + 8));
        for (int k = 0; k < 4; ++k) {
            m.diffuse[k] = f32(o + 16 + 4 * k);
            m.colour2[k] = f32(o + 32 + 4 * k);
            m.colour3[k] = f32(o + 48 + 4 * k);
            m.colour4[k] = f32(o + 64 + 4 * k);
        }
        m.power = f32(o + 80);
        for (int l = 0; l < 3; ++l) {
            // Three layer lists lie at +88, +284 and +480. Each is 196 bytes: a count, then up to
            // 8 layers of 24 bytes.
            const uint32_t list = o + 88 + 196 * l;
            const int32_t n = i32(list);
            if (n < 0 || n > kLayerCount) fail("material layer count out of range");
            for (int k = 0; k < n; ++k) {
                // The first field of each layer must index a texture that was read.
                TextureLayer layer{i32(list + 4 + kLayerSize * k), i32(list + 8 + kLayerSize * k)};
                if (layer.texture < 0 || layer.texture >= int(f_.textures.size()))
                    fail("material layer names no texture");
                m.layers[l].push_back(layer);
            }
        }
        for (int k = 0; k < 3; ++k) m.kept676[k] = i32(o + 676 + 4 * k);
        m.blendMode = i32(o + 688);
        m.blendParam = i32(o + 692);
        // The toon block is reached through +712. Its 48 bytes are checked at once.
        if (const uint32_t t = u32(o + 712)) {
            need(t, kToonSize, "toon block");
            ToonValues& v = m.toon;
            v.kind = i32(t);
            v.texture1 = i32(t + 4);
            v.texture2 = i32(t + 8);
            v.value12 = i32(t + 12);
            v.value16 = i32(t + 16);
            v.value20 = f32(t + 20);
            for (int k = 0; k < 4; ++k) v.outline[k] = f32(t + 24 + 4 * k);
            v.value40 = f32(t + 40);
            v.hasThird = u8(t + 44);
            // The third value and texture are read only when the flag byte is nonzero.
            if (v.hasThird) {
                v.thirdValue = u8(t + 45);
                v.thirdTexture = get<int16_t>(t + 46);
            }
        }
    }
}

void Reader::readLights() {
    for (size_t i = 0; i < lightOff_.size(); ++i) {
        LightBase& l = f_.lights[i];
        l.index = int(i);
        l.name = str(u32(lightOff_[i] + 8));
        // The light's fixed-size value array is copied raw from +12.
        need(lightOff_[i] + 12, l.values.size(), "light");
        std::memcpy(l.values.data(), b_.data() + lightOff_[i] + 12, l.values.size());
    }
}

void Reader::readMeshes() {
    for (size_t i = 0; i < meshOff_.size(); ++i) {
        const uint32_t o = meshOff_[i];
        MeshBase& m = f_.meshes[i];
        m.index = int(i);
        m.frame = ref(frameAt_, u32(o + 12), "mesh frame");
        // Each mesh must belong to a frame and fall inside that frame's mesh run.
        if (m.frame < 0) fail("mesh without a frame");
        const FrameBase& fr = f_.frames[m.frame];
        if (int(i) < fr.firstMesh || int(i) >= fr.firstMesh + fr.meshCount) fail("mesh not among its frame's meshes");
        m.material = ref(materialAt_, u32(o + 16), "mesh material");
        // Mesh draw-state changes carry no fill.
        m.drawChange = changeInfo(o + 20, false, 0, f_.drawFill, drawWords_, "mesh draw state");
        m.useVertexDiffuse = i32(o + 36);
        m.useVertexSpecular = i32(o + 40);
        m.vertexAlphaNotOne = u8(o + 44);
        m.hasShape = u8(o + 45);
        m.triListCount = i32(o + 48);
        m.firstTriList = ref(listAt_, u32(o + 52), "mesh triangle list");
        if (m.triListCount < 0 || (m.triListCount > 0 && m.firstTriList < 0) ||
            uint64_t(std::max(m.firstTriList, 0)) + m.triListCount > f_.triangleLists.size())
            fail("mesh triangle lists outside the list array");
        m.visible = u8(o + 56);
        m.cullMode = u8(o + 57);
        m.uvSetCount = u8(o + 58);
        m.uvValuesPerSet = u8(o + 59);
        m.vertexFlags = u32(o + 60);
        const int32_t n = i32(o + 64);
        m.fileFaceCount = i32(o + 68);
        if (n < 0) fail("negative mesh vertex count");

        Cursor c{this, u32(o + 72), "mesh vertex data"};
        // Checks that the data offset lies inside the file whenever there are vertices to read.
        if (n > 0) c.need(1);
        const int posWidth = m.vertexFlags & kMeshPosIndexMask;
        const int normWidth = (m.vertexFlags >> kMeshNormIndexShift) & 3;
        const bool shared = m.vertexFlags & kMeshSharedColour;
        const int S = m.uvSetCount;
        // The smallest a vertex can take in the file bounds the vertex count.
        const uint64_t minBytes = (posWidth ? 1u << (posWidth - 1) : 0) + (normWidth ? 1u << (normWidth - 1) : 0) +
                                  (shared ? 0 : 8) + uint64_t(S) * ((m.vertexFlags & kMeshUvU16) ? 4 : 8);
        // Width codes 1..3 take 1, 2 or 4 bytes. Position width 2, normal width 1, own colours and
        // one float UV set make 2 + 1 + 8 + 8 = 19 bytes at least.
        expect(c, n, minBytes);
        charge(n, sizeof(MeshVertex) + 8ull * S, "mesh vertices");
        m.vertices.resize(n);
        uint32_t sharedDiffuse = 0, sharedSpecular = 0;
        if (shared) {
            sharedDiffuse = c.take<uint32_t>();
            sharedSpecular = c.take<uint32_t>();
        }
        auto readIndex = [&](int width) -> uint32_t {
            if (width == 0) return 0;
            return c.index(width - 1);
        };
        // Data is stored by column: all position indices, then normal indices, colours, UVs and
        // toon bits. Width 0 reads index 0, so the frame still needs at least one position and one
        // normal.
        for (auto& v : m.vertices) {
            v.positionIndex = int32_t(readIndex(posWidth));
            if (uint32_t(v.positionIndex) >= fr.positions.size()) fail("mesh vertex names no position");
        }
        for (auto& v : m.vertices) {
            v.normalIndex = int32_t(readIndex(normWidth));
            if (uint32_t(v.normalIndex) >= fr.normals.size()) fail("mesh vertex names no normal");
        }
        for (auto& v : m.vertices) {
            if (shared) {
                v.diffuse = sharedDiffuse;
                v.specular = sharedSpecular;
            } else {
                v.diffuse = c.take<uint32_t>();
                v.specular = c.take<uint32_t>();
            }
        }
        for (auto& v : m.vertices) {
            // Each UV set holds 2 values. u16 values scale by 1/65535.
            v.uv.resize(2 * S);
            for (int k = 0; k < 2 * S; ++k)
                v.uv[k] = (m.vertexFlags & kMeshUvU16) ? c.take<uint16_t>() / 65535.0f : c.take<float>();
        }
        // One bit per vertex, least significant bit first; a set bit gives scale 0. Ten vertices
        // use two bytes, with bits 0..1 of the second.
        if (m.vertexFlags & kMeshToonBits) {
            for (int32_t k = 0; k < n; k += 8) {
                const uint8_t bits = c.take<uint8_t>();
                for (int j = 0; j < 8 && k + j < n; ++j)
                    m.vertices[k + j].toonOutlineScale = (bits >> j) & 1 ? 0.0f : 1.0f;
            }
        }
    }
}

void Reader::readShapes() {
    const uint32_t blk = u32(kShapeBlock);
    // Without a shape block, any frame that claims shapes is an error.
    if (blk == 0) {
        for (const auto& fr : f_.frames)
            if (fr.shapeCount > 0) fail("frame names shapes but the file has none");
        return;
    }
    need(blk, kShapeBlockSize, "shape block");
    // The block holds the shape count at +8 and its first offset at +12, the shape-mesh count at
    // +16 and its first offset at +20, the vertex total at +40 and the vertex stride at +44.
    const int32_t shapes = i32(blk + 8), shapeMeshes = i32(blk + 16);
    if (shapes < 0 || uint64_t(shapes) * kShapeSize > b_.size() || shapeMeshes < 0 ||
        uint64_t(shapeMeshes) * kShapeMeshSize > b_.size())
        fail("shape counts larger than the file");
    const int32_t stride = i32(blk + 44);
    f_.shapeInstanceVertices = i32(blk + 40);
    auto shapeOff = chain(u32(blk + 12), shapes, kShapeSize, 12, "shape", shapeAt_);
    auto meshOff = chain(u32(blk + 20), shapeMeshes, kShapeMeshSize, 8, "shape mesh", shapeMeshAt_);
    f_.shapes.resize(shapes);
    f_.shapeMeshes.resize(shapeMeshes);
    for (int i = 0; i < shapeMeshes; ++i) {
        const uint32_t o = meshOff[i];
        ShapeMeshBase& sm = f_.shapeMeshes[i];
        sm.index = i;
        sm.mesh = ref(meshAt_, u32(o + 12), "shape mesh");
        if (sm.mesh < 0) fail("shape mesh without a mesh");
        const int32_t n = i32(o + 20);
        if (n < 0) fail("negative shape vertex count");
        // A shape vertex needs 28 bytes: a mesh-vertex index, a position and a normal.
        if (n > 0 && stride < int32_t(kShapeVertexSize)) fail("shape vertex stride too small");
        Cursor c{this, u32(o + 24), "shape vertices"};
        expect(c, n, stride);
        charge(n, sizeof(ShapeVertex), "shape vertices");
        sm.vertices.resize(n);
        for (int32_t k = 0; k < n; ++k) {
            // Vertices are stride bytes apart. Each field read checks its own range.
            const uint64_t v = c.pos + uint64_t(stride) * k;
            ShapeVertex& sv = sm.vertices[k];
            sv.meshVertex = i32(v);
            if (uint32_t(sv.meshVertex) >= f_.meshes[sm.mesh].vertices.size()) fail("shape vertex names no vertex");
            sv.position = f3(v + 4);
            sv.normal = f3(v + 16);
        }
    }
    for (int i = 0; i < shapes; ++i) {
        const uint32_t o = shapeOff[i];
        ShapeBase& s = f_.shapes[i];
        s.index = i;
        s.name = str(u32(o + 8));
        s.frame = ref(frameAt_, u32(o + 16), "shape frame");
        s.meshCount = i32(o + 20);
        s.firstMesh = ref(shapeMeshAt_, u32(o + 24), "shape's first mesh");
        if (s.meshCount < 0 || (s.meshCount > 0 && s.firstMesh < 0) ||
            uint64_t(std::max(s.firstMesh, 0)) + s.meshCount > f_.shapeMeshes.size())
            fail("shape meshes outside the array");
    }
    // shapeAt_ is filled only now, so the shape offsets saved in readFrames resolve here.
    for (auto& fr : f_.frames) {
        if (fr.shapeCount == 0) continue;
        const int first = ref(shapeAt_, frameShapeOff_[fr.index], "frame shape");
        if (first < 0 || uint64_t(first) + fr.shapeCount > f_.shapes.size()) fail("frame shapes outside the array");
        fr.firstShape = first;
    }
}

void Reader::readPhysics() {
    const uint32_t blk = u32(kPhysicsBlock);
    // Physics mode 1 skips the block entirely, and hasPhysicsBlock stays false.
    if (blk == 0 || opt_.physicsMode == 1) return;
    need(blk, kPhysicsBlockSize, "physics block");
    f_.hasPhysicsBlock = true;
    f_.physicsValue = i32(blk);
    // Joint offsets only need resolving here. Joints refer to bodies through bodyAt_.
    std::unordered_map<uint32_t, int> jointAt;
    auto bodies = chain(u32(blk + 8), count(blk + 4, kRigidBodySize, "rigid bodies"), kRigidBodySize, 12,
                        "rigid body", bodyAt_);
    auto joints = chain(u32(blk + 16), count(blk + 12, kJointSize, "joints"), kJointSize, 12, "joint", jointAt);
    f_.rigidBodies.resize(bodies.size());
    f_.joints.resize(joints.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        RigidBodyBase& r = f_.rigidBodies[i];
        r.index = int(i);
        r.name = str(u32(bodies[i] + 8));
        r.frame = ref(frameAt_, u32(bodies[i] + 16), "rigid-body frame");
        // Body and joint values are kept as raw 32-bit words.
        for (int k = 0; k < kRigidBodyValues; ++k) r.values[k] = u32(bodies[i] + 20 + 4 * k);
    }
    for (size_t i = 0; i < joints.size(); ++i) {
        JointBase& j = f_.joints[i];
        j.index = int(i);
        j.name = str(u32(joints[i] + 8));
        j.body1 = ref(bodyAt_, u32(joints[i] + 16), "joint body");
        j.body2 = ref(bodyAt_, u32(joints[i] + 20), "joint body");
        for (int k = 0; k < kJointValues; ++k) j.values[k] = u32(joints[i] + 24 + 4 * k);
    }
}

void Reader::readSkinBones() {
    bool anyList = false;
    for (size_t i = 0; i < skinOff_.size(); ++i) {
        const uint32_t o = skinOff_[i];
        SkinBoneBase& s = f_.skinBones[i];
        s.index = int(i);
        s.kept12 = i32(o + 12);
        for (int k = 0; k < 12; ++k) s.matrix[k] = f32(o + 16 + 4 * k);
        s.translationOnly = i32(o + 64);
        const int32_t n = i32(o + 68);
        const uint32_t run = u32(o + 72);
        // An offset of 0 means this bone has no use list of its own.
        if (run == 0) continue;
        anyList = true;
        // The list must be a slice of the use-frame table, given by byte offset in 8-byte steps.
        if (n < 0 || run < useFrameOff_ || (run - useFrameOff_) % kUseFrameEntrySize != 0 ||
            (run - useFrameOff_) / kUseFrameEntrySize + uint64_t(n) > f_.useFrameTable.size())
            fail("skin-bone use list outside the use-frame table");
        const size_t k = (run - useFrameOff_) / kUseFrameEntrySize;
        s.useFrames.assign(f_.useFrameTable.begin() + k, f_.useFrameTable.begin() + k + n);
    }
    // When no bone has a list, lists are built from the frames. Frame 3 with useBones {7, 2} gives
    // bone 7 the entry (3, 0) and bone 2 the entry (3, 1).
    if (!anyList) {
        for (auto& fr : f_.frames)
            for (size_t k = 0; k < fr.useBones.size(); ++k)
                f_.skinBones[fr.useBones[k]].useFrames.push_back({fr.index, int32_t(k)});
    }
    // Entries from either source must name a slot that exists in the frame's useBones.
    for (auto& s : f_.skinBones)
        for (auto& u : s.useFrames)
            if (u.frame < 0 || u.frame >= int(f_.frames.size()) || u.position < 0 ||
                u.position >= int(f_.frames[u.frame].useBones.size()))
                fail("skin-bone use entry names no frame slot");
}

void Reader::readTriangleLists() {
    for (size_t i = 0; i < listOff_.size(); ++i) {
        const uint32_t o = listOff_[i];
        TriangleListBase& t = f_.triangleLists[i];
        t.index = int(i);
        t.mesh = ref(meshAt_, u32(o + 12), "triangle-list mesh");
        if (t.mesh < 0) fail("triangle list without a mesh");
        MeshBase& mesh = f_.meshes[t.mesh];
        // The list's place inside its mesh's run of lists; it is kept in each face.
        const int position = int(i) - mesh.firstTriList;
        if (mesh.firstTriList < 0 || position < 0 || position >= mesh.triListCount)
            fail("triangle list not among its mesh's lists");
        const FrameBase& fr = f_.frames[mesh.frame];
        t.vertexType = u16(o + 16);
        t.indexWidths = u16(o + 18);
        const uint16_t vcount = u16(o + 20);
        const uint16_t icount = u16(o + 22);
        if (t.vertexType > kListFreeBones) fail("unknown triangle-list vertex type");
        if (icount % 3 != 0) fail("polygon index count not a multiple of 3");
        // Bits 0..1 set the vertex index width (u8, u16 or u32) and bits 2..3 the polygon index
        // width (u8 or u16).
        const int vWidth = t.indexWidths & 3, pWidth = (t.indexWidths >> 2) & 3;
        if (vWidth == 3 || pWidth > 1) fail("unknown index width");

        Cursor c{this, u32(o + 24), "triangle-list data"};
        // A rigid list with no vertices and no indices reads nothing, so its data offset goes
        // unchecked.
        if (vcount > 0 || icount > 0 || t.vertexType != kListRigid) c.need(1);
        // Lists with 4 or 8 bones start with a u16 count and that many u16 entries into the
        // frame's useBones. Free-bone lists start with their per-vertex bone limit instead.
        if (t.vertexType == kList4Bones || t.vertexType == kList8Bones) {
            const uint16_t bones = c.take<uint16_t>();
            expect(c, bones, 2);
            t.boneTable.resize(bones);
            for (auto& bn : t.boneTable) {
                bn = c.take<uint16_t>();
                if (bn >= fr.useBones.size()) fail("triangle-list bone names no bone of the frame");
            }
        } else if (t.vertexType == kListFreeBones) {
            t.maxBonesPerVertex = c.take<uint16_t>();
        }
        // Vertex indices take 1 << vWidth bytes each and must name mesh vertices.
        expect(c, vcount, 1u << vWidth);
        t.vertexIndices.resize(vcount);
        for (auto& v : t.vertexIndices) {
            v = c.index(vWidth);
            if (v >= mesh.vertices.size()) fail("triangle-list vertex names no mesh vertex");
        }
        expect(c, icount, pWidth ? 2 : 1);
        t.polygonIndices.resize(icount);
        for (auto& p : t.polygonIndices) {
            p = pWidth ? c.take<uint16_t>() : c.take<uint8_t>();
            // Polygon indices point into this list's vertex indices, not directly at mesh
            // vertices.
            if (p >= vcount) fail("polygon index names no list vertex");
        }
        charge(icount / 3, sizeof(Face), "faces");
        // Each group of three indices becomes a face in mesh-vertex terms, appended to the mesh.
        for (size_t k = 0; k < t.polygonIndices.size(); k += 3) {
            Face face;
            face.listType = t.vertexType;
            face.listPosition = uint16_t(position);
            for (int j = 0; j < 3; ++j) face.vertex[j] = int32_t(t.vertexIndices[t.polygonIndices[k + j]]);
            mesh.faces.push_back(face);
            const MeshVertex* mv[3] = {&mesh.vertices[face.vertex[0]], &mesh.vertices[face.vertex[1]],
                                       &mesh.vertices[face.vertex[2]]};
            // A face with any vertex scaled below 1e-4 is left out of toonIndices. A set toon bit
            // gives a vertex scale 0.
            if (mv[0]->toonOutlineScale >= 1e-4f && mv[1]->toonOutlineScale >= 1e-4f &&
                mv[2]->toonOutlineScale >= 1e-4f)
                t.toonIndices.insert(t.toonIndices.end(), t.polygonIndices.begin() + k,
                                     t.polygonIndices.begin() + k + 3);
        }
        // Face and vertex counts add up per frame and for the whole file.
        f_.frames[mesh.frame].polygonCount += icount / 3;
        f_.frames[mesh.frame].vertexCount += vcount;
        f_.polygonCount += icount / 3;
        f_.vertexCount += vcount;
    }
}

void Reader::recomputeNormals() {
    for (auto& fr : f_.frames) {
        // Frames with normalGeneration 0 or no positions keep their normals unchanged.
        if (fr.normalGeneration == 0 || fr.positions.empty()) continue;
        for (int mi = 0; mi < fr.meshCount; ++mi) {
            const MeshBase& mesh = f_.meshes[fr.firstMesh + mi];
            for (const Face& face : mesh.faces) {
                const MeshVertex* v[3] = {&mesh.vertices[face.vertex[0]], &mesh.vertices[face.vertex[1]],
                                          &mesh.vertices[face.vertex[2]]};
                const Float3& p0 = fr.positions[v[0]->positionIndex];
                // A zero-area face has no direction: it adds nothing.
                const Float3 n = safeNormalise(cross(sub(fr.positions[v[1]->positionIndex], p0),
                                                     sub(fr.positions[v[2]->positionIndex], p0)));
                // Each face adds its unit normal to the records of all three vertices, so every
                // face weighs the same whatever its area. Normals (0,0,1) and (1,0,0) add to
                // (1,0,1), which normalises to about (0.707, 0, 0.707).
                for (auto* mv : v) addTo(fr.normals[mv->normalIndex].normal, n);
            }
        }
        for (auto& rec : fr.normals) rec.normal = safeNormalise(rec.normal);
        // Generated normals mark the frame's tangents as valid.
        fr.flags |= kFrameTangentsValid;
    }
}

void Reader::buildTangents(MeshBase& mesh) {
    FrameBase& fr = f_.frames[mesh.frame];
    // Only the normal records this mesh uses are cleared and then finalised.
    std::vector<char> used(fr.normals.size(), 0);
    for (const auto& v : mesh.vertices) {
        used[v.normalIndex] = 1;
        fr.normals[v.normalIndex].tangent = {};
        fr.normals[v.normalIndex].binormal = {};
    }
    for (const Face& face : mesh.faces) {
        const MeshVertex* v[3] = {&mesh.vertices[face.vertex[0]], &mesh.vertices[face.vertex[1]],
                                  &mesh.vertices[face.vertex[2]]};
        // A vertex without a UV set reads 0. All UV deltas are then 0, D is 0, and every component
        // takes the fallback.
        auto uv = [&](int k, int c) { return v[k]->uv.size() >= 2 ? v[k]->uv[c] : 0.0f; };
        const float dU1 = uv(1, 0) - uv(0, 0), dV1 = uv(1, 1) - uv(0, 1);
        const float dU2 = uv(2, 0) - uv(0, 0), dV2 = uv(2, 1) - uv(0, 1);
        // D is the determinant of the two UV edges. UVs (0,0), (1,0), (0,1) on positions (0,0,0),
        // (1,0,0), (0,1,0) give D = 1, tangent (1,0,0) and binormal (0,1,0).
        const float D = dV2 * dU1 - dU2 * dV1;
        const Float3& p0 = fr.positions[v[0]->positionIndex];
        const Float3& p1 = fr.positions[v[1]->positionIndex];
        const Float3& p2 = fr.positions[v[2]->positionIndex];
        float tangent[3], binormal[3];
        const float c1[3] = {p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        const float c2[3] = {p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        for (int k = 0; k < 3; ++k) {
            // Each axis is solved separately, so one face can mix solved and fallback components.
            const float E = c2[k] * dV1 - dV2 * c1[k];
            const float F = dU2 * c1[k] - c2[k] * dU1;
            // D == 0 would divide by zero: treat it like the small case.
            if (D * D + E * E + F * F >= 1e-7f && D != 0.0f) {
                tangent[k] = -E / D;
                binormal[k] = -F / D;
            } else {
                tangent[k] = 1.0f;
                binormal[k] = 0.0f;
            }
        }
        for (auto* mv : v) {
            NormalRecord& rec = fr.normals[mv->normalIndex];
            addTo(rec.tangent, {tangent[0], tangent[1], tangent[2]});
            addTo(rec.binormal, {binormal[0], binormal[1], binormal[2]});
        }
    }
    // T is normalised, N is cross(T, B), and B is rebuilt as cross(N, T), which makes it
    // perpendicular to T. With T = (1,0,0) and B = (0,1,0), N is (0,0,1) and B stays (0,1,0).
    for (size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) continue;
        NormalRecord& rec = fr.normals[i];
        const Float3 T = safeNormalise(rec.tangent);
        const Float3 N = safeNormalise(cross(T, rec.binormal));
        rec.tangent = T;
        rec.binormal = safeNormalise(cross(N, T));
    }
}

void Reader::readKeySet(KeySet& k, uint32_t off) {
    // The 20-byte record holds the kind at +0, the target at +1, flags at +2 and the data offset
    // at +4.
    k.kind = u8(off);
    k.target = u8(off + 1);
    const uint16_t flags = u16(off + 2);
    const uint32_t data = u32(off + 4);
    Cursor c{this, data, "key data"};
    // Target 18 has an extra u16 sub-index at the start of its data.
    if (k.target == 18) k.subIndex = c.take<uint16_t>();
    auto scaleHeader = [&](float& base, float& scale) {
        const uint8_t b0 = c.take<uint8_t>(), b1 = c.take<uint8_t>();
        if (!decodeScaleHeader(b0, b1, base, scale)) fail("bad quantisation header");
    };
    // Flag 0x01 means a single key at time 0 with step 1 and no time data.
    uint32_t n = 1;
    if (flags & 0x01) {
        k.timeStep = 1;
        k.startTime = 0;
    } else {
        // The count is u8 with 0x02, u16 with 0x04, and u32 otherwise.
        n = (flags & 0x02) ? c.take<uint8_t>() : (flags & 0x04) ? c.take<uint16_t>() : c.take<uint32_t>();
        if (n > 0x7FFFFFFF) fail("key count out of range");
        // 0x08 gives evenly spaced times. The start is u16 (0x10), zero (0x20) or a float; the
        // step is u16 (0x40) or a float.
        if (flags & 0x08) {
            k.startTime = (flags & 0x10) ? float(c.take<uint16_t>()) : (flags & 0x20) ? 0.0f : c.take<float>();
            k.timeStep = (flags & 0x40) ? float(c.take<uint16_t>()) : c.take<float>();
        } else {
            // Otherwise each key has its own time. With 0x80 a time is a u16 × scale + base, using
            // the scale header.
            k.timesExplicit = 1;
            float base = 0, scale = 1;
            const bool quantised = flags & 0x80;
            if (quantised) scaleHeader(base, scale);
            expect(c, n, quantised ? 2 : 4);
            charge(n, 4, "key times");
            k.times.resize(n);
            for (auto& t : k.times) t = quantised ? c.take<uint16_t>() * scale + base : c.take<float>();
        }
    }
    k.keyCount = int32_t(n);
    int per = 0;
    // Values per key by kind. Kind 2 with 10 keys reads 120 floats. Kinds not listed read no
    // values.
    switch (k.kind) {
        case 0: per = 4; break;
        case 1: per = 3; break;
        case 2: per = 12; break;
        case 5: per = 1; break;
        case 7: per = 4; break;
        default: per = 0; break;
    }
    if (per > 0) {
        const uint64_t total = uint64_t(n) * per;
        // Kind 2, and any key set without 0x100, read plain floats. For kinds 1 and 5 with 0x100,
        // a 0x600 bit maps u16 values onto 0..2π, shifted to -π..π by 0x200, so 65535 gives π.
        // Other 0x100 sets use the scale header.
        const bool angle = (k.kind == 1 || k.kind == 5) && (flags & 0x600);
        if (!(flags & 0x100) || k.kind == 2) {
            expect(c, total, 4);
            charge(total, 4, "key values");
            k.values.resize(total);
            for (auto& v : k.values) v = c.take<float>();
        } else if (angle) {
            expect(c, total, 2);
            charge(total, 4, "key values");
            k.values.resize(total);
            const float twoPi = 6.2831853071795864f;
            for (auto& v : k.values) {
                const uint16_t u = c.take<uint16_t>();
                v = (flags & 0x200) ? u * twoPi / 65535.0f - 3.14159265358979f : u * twoPi / 65535.0f;
            }
        } else {
            float base = 0, scale = 1;
            scaleHeader(base, scale);
            expect(c, total, 2);
            charge(total, 4, "key values");
            k.values.resize(total);
            for (auto& v : k.values) v = c.take<uint16_t>() * scale + base;
        }
    }
    // Values are still read, so the cursor and the budget stay consistent; only the key count
    // drops to 0.
    if (opt_.ignoreScale && k.target >= 5 && k.target <= 8) k.keyCount = 0;
}

void Reader::readAnimations() {
    const int keySets = count(kKeySetCount, kKeySetSize, "key sets");
    const uint32_t firstKeySet = u32(kFirstKeySet);
    // Key sets must be packed exactly 20 bytes apart.
    if (keySets > 0 && i32(kKeySetStride) != int32_t(kKeySetSize)) fail("key-set stride is not 20");
    const auto keyOff = table(firstKeySet, keySets, kKeySetSize, kKeySetSize, "key sets");
    f_.keySets.resize(keySets);
    for (int i = 0; i < keySets; ++i) readKeySet(f_.keySets[i], keyOff[i]);

    const int anims = count(kAnimCount, kAnimSize, "animations");
    const int32_t animStride = i32(kAnimStride);
    const uint32_t firstAnim = u32(kFirstAnim);
    if (anims > 0 && animStride < int32_t(kAnimSize)) fail("animation stride too small");
    // The stride is at least 28 when there are animations. The max only stops a negative stride
    // from wrapping when there are none.
    const auto animOff = table(firstAnim, anims, uint32_t(std::max(animStride, 0)), kAnimSize, "animations");
    const int sets = count(kAnimSetCount, kAnimSetSize, "animation sets");
    const auto setOff = chain(u32(kFirstAnimSet), sets, kAnimSetSize, 12, "animation set", animSetAt_);
    f_.animSets.resize(sets);
    f_.anims.resize(anims);
    // One entry per set and frame, -1 where nothing animates. Set 1 and frame 3 of 10 frames sit
    // at 13.
    charge(uint64_t(sets) * f_.frames.size(), 4, "frame-by-animation table");
    f_.frameAnimTable.assign(size_t(sets) * f_.frames.size(), -1);

    // The offset must be the exact start of an animation record. The result is the index field
    // stored in that record, not its table position.
    auto animByOffset = [&](uint32_t off) -> int {
        if (off == 0) return -1;
        if (anims == 0 || off < firstAnim || (off - firstAnim) % animStride != 0 ||
            (off - firstAnim) / animStride >= uint32_t(anims))
            fail("reference to no animation");
        return i32(off);  // the animation's index field
    };
    for (int i = 0; i < sets; ++i) {
        const uint32_t o = setOff[i];
        AnimSetBase& s = f_.animSets[i];
        s.index = i;
        s.name = str(u32(o + 8));
        s.kept[0] = u32(o + 16);
        s.kept[1] = u32(o + 20);
        s.firstAnim = animByOffset(u32(o + 24));
        // Rejects a stored index that is not below anims, or a negative one reached through a
        // nonzero offset.
        if (s.firstAnim >= anims || (s.firstAnim < 0 && u32(o + 24) != 0)) fail("animation set's first animation out of range");
        const uint8_t flags = u8(o + 44);
        for (int k = 0; k < 3; ++k) s.flag[k] = (flags >> k) & 1;
    }
    for (int i = 0; i < anims; ++i) {
        const uint32_t o = animOff[i];
        AnimBase& a = f_.anims[i];
        // An animation's index is the field at its own +0.
        a.index = i32(o);
        a.animSet = ref(animSetAt_, u32(o + 4), "animation's set");
        a.targetFrame = i32(o + 8);
        for (int k = 0; k < 3; ++k) a.kept[k] = u32(o + 12 + 4 * k);
        // A key-set reference must be the exact start of a key-set record. It becomes that
        // record's position in the table.
        if (const uint32_t ks = u32(o + 24)) {
            if (ks < firstKeySet || (ks - firstKeySet) % kKeySetSize != 0 ||
                (ks - firstKeySet) / kKeySetSize >= uint32_t(keySets))
                fail("animation names no key set");
            a.firstKeySet = int((ks - firstKeySet) / kKeySetSize);
        }
        if (a.targetFrame < 0 || a.targetFrame >= int(f_.frames.size())) fail("animation targets no frame");
        // When two animations share a set and frame, the later one wins.
        if (a.animSet >= 0) f_.frameAnimTable[size_t(a.animSet) * f_.frames.size() + a.targetFrame] = i;
    }
}

void Reader::checkTotals() {
    // The header totals size the model's vertex area: they may not fall short.
    int64_t type[3] = {}, type3Bytes = 0, normals = 0, faces = 0, listIndices = 0, polyIndices = 0, posBytes = 0;
    for (const auto& t : f_.triangleLists) {
        if (t.vertexType < 3) type[t.vertexType] += t.vertexIndices.size();
        else type3Bytes += int64_t(t.vertexIndices.size()) * ((((t.maxBonesPerVertex + 4) * 8 + 15) / 16) * 16);
        listIndices += t.vertexIndices.size();
        polyIndices += t.polygonIndices.size();
    }
    for (const auto& fr : f_.frames) {
        normals += fr.normals.size();
        // Matches the charge made for positions in readFrames: 12 bytes plus 8 per bone.
        posBytes += int64_t(fr.positions.size()) * (12 + 8 * fr.maxBones);
    }
    for (const auto& m : f_.meshes) faces += m.faces.size();
    const struct {
        uint32_t field;
        int64_t sum;
        const char* what;
    } totals[] = {{kTotalType0Vertices, type[0], "type-0 vertices"},
                  {kTotalType1Vertices, type[1], "type-1 vertices"},
                  {kTotalType2Vertices, type[2], "type-2 vertices"},
                  {kTotalType3Bytes, type3Bytes, "type-3 vertex bytes"},
                  {kTotalPositionBytes, posBytes, "position bytes"},
                  {kTotalNormals, normals, "normals"},
                  {kTotalFaces, faces, "faces"},
                  {kTotalListVertexIndices, listIndices, "triangle-list vertex indices"},
                  {kTotalPolygonIndices, polyIndices, "polygon indices"}};
    for (const auto& t : totals)
        if (int64_t(i32(t.field)) < t.sum) fail(std::string("header total of ") + t.what + " too small");
}

}  // namespace

// Bit 7 of the base byte gives base 0. Otherwise the exponent index is the low 5 bits plus 16 ×
// bit 5, and bit 6 negates the result. The scale is the low nibble times a power of ten chosen by
// the high nibble. Base byte 0x52 gives i = 18, so -0.01; scale byte 0x93 gives 3 × 10⁻¹ = 0.3.
bool decodeScaleHeader(uint8_t baseByte, uint8_t scaleByte, float& base, float& scale) {
    if (baseByte & 0x80) {
        base = 0;
    } else {
        // Indices 0..15 are positive powers of ten, 16..31 are negative ones, and anything above
        // 31 is refused.
        const int i = (baseByte & 0x1F) + 16 * ((baseByte >> 5) & 1);
        if (i > 31) return false;
        const double p = i < 16 ? std::pow(10.0, i) : std::pow(10.0, -(i - 16));
        base = float((baseByte & 0x40) ? -p : p);
    }
    // A high nibble below 8 is a positive power; 8..15 give 10⁻⁰..10⁻⁷.
    const int q = scaleByte >> 4;
    const double qv = q < 8 ? std::pow(10.0, q) : std::pow(10.0, -(q - 8));
    scale = float((scaleByte & 0x0F) * qv);
    return true;
}

// out is cleared before reading and again on failure, so a caller never sees part of a model.
ReadStatus readDecodedBody(const std::vector<uint8_t>& buffer, const ReadOptions& options, FileData& out,
                           std::string& error) {
    out = FileData{};
    try {
        Reader(buffer, options, out).run();
    } catch (const BadFile& bad) {
        error = bad.why;
        out = FileData{};
        return ReadStatus::Bad;
    }
    return ReadStatus::Ok;
}

ReadStatus readModelFile(const uint8_t* data, size_t size, const ReadOptions& options, FileData& out,
                         std::string& error) {
    out = FileData{};
    // A null, short or wrong-magic input returns NotModel and leaves error untouched.
    if (!data || size < 4 || std::memcmp(data, kMagic, 4) != 0) return ReadStatus::NotModel;
    // This pass only measures the decoded body size.
    const int32_t decoded = DXALzDecode(data + 4, size - 4);
    if (decoded < 0) {
        error = "packed body is not readable";
        return ReadStatus::Bad;
    }
    // A match of at most 8195 bytes costs at least 4 code bytes: no stream
    // expands further than that, so a larger size is a lie of the header.
    if (uint64_t(decoded) > uint64_t(size) * 2049) {
        error = "packed body claims more than it can hold";
        return ReadStatus::Bad;
    }
    // The buffer is four bytes longer than the body, and decoding writes after those four zero
    // bytes.
    std::vector<uint8_t> buffer(size_t(decoded) + 4);
    if (DXALzDecode(data + 4, size - 4, buffer.data() + 4, size_t(decoded)) != decoded) {
        error = "packed body is corrupt";
        return ReadStatus::Bad;
    }
    return readDecodedBody(buffer, options, out, error);
}

}  // namespace mv1
