/*
 * Builds a model file from a Model. writeBody lays out one byte image: a zeroed header, fixed-size
 * record tables for frames, meshes, triangle lists, materials, textures and skin bones, then
 * appended blocks for the skin reference table, change-bit fill tables, per-frame vertex data,
 * per-mesh and per-list data and the strings. Every link in the image is a byte offset into it.
 * All record tables are allocated before anything is written, so any record's offset is known when
 * another refers to it. writeFile LZ-codes the image behind the raw magic, writeFileTo saves that,
 * and quadModel and roomModel build a textured square and a walled floor.
 */
#include "MV1Writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

#include "Formats/MV1/MV1Format.h"
#include "LzEncoder.h"

namespace tools::mv1w {

using namespace mv1::fmt;

namespace {

// A growing byte image addressed by offsets (offsets count from the magic).
class Blob {
public:
    // A zeroed header of kHeaderSize bytes comes first, so no record sits at offset 0, and 0
    // serves as "no link".
    Blob() : b_(kHeaderSize, 0) {}
    uint32_t alloc(size_t n) {
        const uint32_t off = uint32_t(b_.size());
        // Blocks are rounded up to 4 bytes and zero-filled, so any field never written reads as 0;
        // e.g. 10 bytes take 12.
        b_.resize(b_.size() + ((n + 3) & ~size_t(3)), 0);
        return off;
    }
    template <class T>
    void put(uint32_t off, T v) {
        // off + sizeof(T) must lie inside space already allocated.
        std::memcpy(&b_[off], &v, sizeof v);
    }
    void putF3(uint32_t off, const float* v) {
        for (int k = 0; k < 3; ++k) put<float>(off + 4 * k, v[k]);
    }
    // Appends raw bytes as one block; returns its offset.
    uint32_t append(const std::vector<uint8_t>& bytes) {
        const uint32_t off = alloc(bytes.size());
        // An empty block grows nothing, and its offset equals that of whatever is allocated next.
        if (!bytes.empty()) std::memcpy(&b_[off], bytes.data(), bytes.size());
        return off;
    }
    std::vector<uint8_t>& bytes() { return b_; }

private:
    std::vector<uint8_t> b_;
};

// Little-endian byte builder for variable-length blocks.
struct Bytes {
    std::vector<uint8_t> v;
    template <class T>
    void put(T x) {
        const size_t n = v.size();
        v.resize(n + sizeof x);
        std::memcpy(&v[n], &x, sizeof x);
    }
    void index(uint32_t x, int widthCode, bool zeroIsByte) {
        // zeroIsByte: triangle-list coding (0 byte, 1 u16, 2 u32); else mesh coding (1 byte, 2 u16, 3 u32).
        const int bytes = zeroIsByte ? (1 << widthCode) : (1 << (widthCode - 1));
        if (bytes == 1) put<uint8_t>(uint8_t(x));
        else if (bytes == 2) put<uint16_t>(uint16_t(x));
        else put<uint32_t>(x);
    }
};

class Strings {
public:
    Strings() { s_.push_back(0); }  // position 0 is the empty name; paths never sit there
    uint32_t add(const std::string& text) {
        auto it = at_.find(text);
        // Equal texts return one position, so repeated names and paths are stored once.
        if (it != at_.end()) return it->second;
        const uint32_t pos = uint32_t(s_.size());
        s_.insert(s_.end(), text.begin(), text.end());
        // Each text ends in a zero byte, and its position is its byte offset in the table.
        s_.push_back(0);
        at_[text] = pos;
        return pos;
    }
    const std::vector<uint8_t>& bytes() const { return s_; }

private:
    std::vector<uint8_t> s_;
    std::map<std::string, uint32_t> at_;
};

struct ListPlan {
    int mesh;
    std::vector<uint32_t> vertices;  // mesh vertices
    std::vector<uint16_t> polygons;  // into `vertices`
};

}  // namespace

std::vector<uint8_t> writeBody(const Model& model) {
    const Options& o = model.options;
    Blob blob;
    Strings strings;
    const int F = int(model.frames.size());

    // Flatten meshes in frame order and split their triangles into lists of at
    // most 65535 polygon indices.
    struct MeshRef {
        int frame;
        const Mesh* mesh;
        // The position index its vertices start at, since a frame's meshes share one position
        // table.
        int firstPosition;  // of its vertices in the frame's position table
        int firstList = 0, listCount = 0;
    };
    std::vector<MeshRef> meshes;
    std::vector<int> frameFirstMesh(F, 0), framePositions(F, 0);
    for (int f = 0; f < F; ++f) {
        frameFirstMesh[f] = int(meshes.size());
        for (const Mesh& m : model.frames[f].meshes) {
            meshes.push_back({f, &m, framePositions[f]});
            framePositions[f] += int(m.vertices.size());
        }
    }
    std::vector<ListPlan> lists;
    for (size_t mi = 0; mi < meshes.size(); ++mi) {
        const Mesh& m = *meshes[mi].mesh;
        meshes[mi].firstList = int(lists.size());
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            // A new list starts at each mesh's first triangle, and again whenever three more
            // entries would push the polygon or vertex count past 65535, which keeps polygon
            // indices within uint16_t.
            if (lists.size() == size_t(meshes[mi].firstList) || lists.back().polygons.size() + 3 > 65535 ||
                lists.back().vertices.size() + 3 > 65535)
                lists.push_back({int(mi), {}, {}});
            ListPlan& l = lists.back();
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = m.indices[t + k];
                // Only the last 8 list vertices are searched for reuse; a repeat further back is
                // appended again as a new list vertex.
                auto it = std::find(l.vertices.end() - std::min<size_t>(l.vertices.size(), 8), l.vertices.end(), v);
                if (it == l.vertices.end()) {
                    l.polygons.push_back(uint16_t(l.vertices.size()));
                    l.vertices.push_back(v);
                } else {
                    l.polygons.push_back(uint16_t(it - l.vertices.begin()));
                }
            }
        }
        // Meshes with no indices get no list, so listCount is 0.
        meshes[mi].listCount = int(lists.size()) - meshes[mi].firstList;
    }
    const int M = int(meshes.size()), L = int(lists.size());
    const int MA = int(model.materials.size()), T = int(model.textures.size()), SB = int(model.skinBones.size());

    // Records first, so every reference is known before it is written.
    const uint32_t frameAt = blob.alloc(size_t(kFrameSize) * F);
    const uint32_t meshAt = blob.alloc(size_t(kMeshSize) * M);
    const uint32_t listAt = blob.alloc(size_t(kTriListSize) * L);
    const uint32_t matAt = blob.alloc(size_t(kMaterialSize) * MA);
    const uint32_t texAt = blob.alloc(size_t(kTextureSize) * T);
    const uint32_t boneAt = blob.alloc(size_t(kSkinBoneSize) * SB);
    // Index -1 maps to 0, which the writer uses for no parent, no material and no top frame.
    auto frameOff = [&](int i) { return i < 0 ? 0u : frameAt + kFrameSize * i; };
    auto meshOff = [&](int i) { return meshAt + kMeshSize * i; };
    auto listOff = [&](int i) { return listAt + kTriListSize * i; };
    auto matOff = [&](int i) { return i < 0 ? 0u : matAt + kMaterialSize * i; };
    auto texOff = [&](int i) { return texAt + kTextureSize * i; };
    auto boneOff = [&](int i) { return boneAt + kSkinBoneSize * i; };

    // Skin-bone reference table: each frame's use list in turn.
    std::vector<uint32_t> frameUseAt(F, 0);
    Bytes refTable;
    int refCount = 0;
    for (int f = 0; f < F; ++f) {
        frameUseAt[f] = uint32_t(refTable.v.size());
        // Each entry is the offset of a skin-bone record, in the frame's useBones order.
        for (int b : model.frames[f].useBones) refTable.put<uint32_t>(boneOff(b)), ++refCount;
    }
    // The table is only appended when some frame uses bones; otherwise its offset stays 0.
    const uint32_t refTableAt = refCount ? blob.append(refTable.v) : 0;

    // Change bits: bit 0 is the model; frame i has matrix bit i + 1; draw-state
    // bits are frames then meshes. A frame's fill covers its whole subtree.
    std::vector<std::vector<int>> children(F);
    for (int f = 0; f < F; ++f)
        if (model.frames[f].parent >= 0) children[model.frames[f].parent].push_back(f);
    auto subtree = [&](int f) {
        // Breadth-first: out grows while it is walked, collecting f and every descendant.
        std::vector<int> out{f};
        for (size_t k = 0; k < out.size(); ++k)
            for (int c : children[out[k]]) out.push_back(c);
        return out;
    };
    Bytes matrixFill, drawFill;
    std::vector<std::pair<int, int>> matrixFillRun(F), drawFillRun(F);  // (word offset in table, words)
    for (int f = 0; f < F; ++f) {
        const auto sub = subtree(f);
        std::vector<int> mbits, dbits;
        for (int s : sub) {
            mbits.push_back(s + 1);
            dbits.push_back(s + 1);
            // Mesh bits follow all F frame bits: the k-th mesh of frame s is bit 1 + F + its
            // global mesh index.
            for (size_t k = 0; k < model.frames[s].meshes.size(); ++k) dbits.push_back(1 + F + frameFirstMesh[s] + int(k));
        }
        auto emit = [](Bytes& table, const std::vector<int>& bits, int ownBit) {
            // The run starts at the word holding the frame's own bit and ends at the word holding
            // its highest bit; e.g. with F=40, frame 31 (bit 32) and mesh bits 45 and 46 give one
            // word at word index 1.
            const int first = ownBit / 32, last = *std::max_element(bits.begin(), bits.end()) / 32;
            std::vector<uint32_t> w(last - first + 1, 0);
            for (int bit : bits) w[bit / 32 - first] |= 1u << (bit % 32);
            // at counts 32-bit words; the frame record scales it by 4 into a byte offset.
            const int at = int(table.v.size() / 4);
            for (uint32_t x : w) table.put(x);
            return std::make_pair(at, int(w.size()));
        };
        matrixFillRun[f] = emit(matrixFill, mbits, f + 1);
        drawFillRun[f] = emit(drawFill, dbits, f + 1);
    }
    const uint32_t matrixFillAt = blob.append(matrixFill.v);
    const uint32_t drawFillAt = blob.append(drawFill.v);

    // Totals for the header.
    int64_t totals[3] = {}, type3Bytes = 0, positionBytes = 0, normals = 0, faces = 0, listIndices = 0, polyIndices = 0;

    // Frames.
    int topCount = 0, firstTop = -1, lastTop = -1;
    for (int f = 0; f < F; ++f) {
        const Frame& fr = model.frames[f];
        const uint32_t at = frameOff(f);
        if (fr.parent < 0) {
            ++topCount;
            if (firstTop < 0) firstTop = f;
            lastTop = f;
        }
        // Records of one kind form a chain: each holds the next record's offset, and the last
        // holds 0.
        blob.put<uint32_t>(at + 4, f + 1 < F ? frameOff(f + 1) : 0);
        blob.put<uint32_t>(at + 8, strings.add(fr.name));
        blob.put<int32_t>(at + 12, f);
        // Holds the word index and mask of the frame's own bit; e.g. frame 40 has bit 41, giving
        // word 1 and mask 1 << 9.
        blob.put<int32_t>(at + 16, (f + 1) / 32);
        blob.put<uint32_t>(at + 20, drawFillAt + 4 * drawFillRun[f].first);
        blob.put<uint32_t>(at + 24, 1u << ((f + 1) % 32));
        blob.put<int32_t>(at + 28, drawFillRun[f].second);
        blob.put<int32_t>(at + 32, (f + 1) / 32);
        blob.put<uint32_t>(at + 36, matrixFillAt + 4 * matrixFillRun[f].first);
        blob.put<uint32_t>(at + 40, 1u << ((f + 1) % 32));
        blob.put<int32_t>(at + 44, matrixFillRun[f].second);
        // Top frames get 0 here through frameOff(-1).
        blob.put<uint32_t>(at + 56, frameOff(fr.parent));
        if (!children[f].empty()) {
            blob.put<uint32_t>(at + 60, frameOff(children[f].front()));
            blob.put<uint32_t>(at + 64, frameOff(children[f].back()));
        }
        // Top frames have no parent's child list, so their neighbours come from all parentless
        // frames in index order.
        const std::vector<int>& sibs = fr.parent >= 0 ? children[fr.parent] : std::vector<int>{};
        std::vector<int> tops;
        if (fr.parent < 0)
            for (int k = 0; k < F; ++k)
                if (model.frames[k].parent < 0) tops.push_back(k);
        const std::vector<int>& row = fr.parent >= 0 ? sibs : tops;
        const auto pos = std::find(row.begin(), row.end(), f) - row.begin();
        // The previous and next neighbour links stay 0 at either end of the row.
        if (pos > 0) blob.put<uint32_t>(at + 68, frameOff(row[pos - 1]));
        if (size_t(pos + 1) < row.size()) blob.put<uint32_t>(at + 72, frameOff(row[pos + 1]));
        blob.putF3(at + 76, fr.translate);
        blob.putF3(at + 88, fr.scale);
        blob.putF3(at + 100, fr.rotate);
        blob.put<int32_t>(at + 112, fr.rotateOrder);
        blob.put<float>(at + 128, 1.0f);
        // The pre- and post-rotate bits come only from hasPre and hasPost, whatever fr.flags holds
        // for them.
        const uint32_t flags = (fr.flags & ~(kFramePreRotate | kFramePostRotate)) | (fr.hasPre ? kFramePreRotate : 0) |
                               (fr.hasPost ? kFramePostRotate : 0);
        blob.put<uint32_t>(at + 132, flags);
        blob.put<int32_t>(at + 136, fr.noCulling);
        blob.put<int32_t>(at + 148, int(fr.meshes.size()));
        if (!fr.meshes.empty()) blob.put<uint32_t>(at + 152, meshOff(frameFirstMesh[f]));
        // Skin bones this frame carries: a run of bones that follow it.
        int carried = 0, firstCarried = -1;
        // Only the first carried bone's offset and the count are stored, so a frame's bones must
        // be consecutive in skinBones for that run to hold exactly them.
        for (int b = 0; b < SB; ++b)
            if (model.skinBones[b].frame == f) {
                if (firstCarried < 0) firstCarried = b;
                ++carried;
            }
        blob.put<int32_t>(at + 156, carried);
        if (carried) blob.put<uint32_t>(at + 160, boneOff(firstCarried));
        blob.put<int32_t>(at + 164, int(fr.useBones.size()));
        if (!fr.useBones.empty()) blob.put<uint32_t>(at + 168, refTableAt + frameUseAt[f]);
        // Frames that use no bones get 0 bone slots per vertex, whatever maxBones says.
        const int B = fr.useBones.empty() ? 0 : fr.maxBones;
        uint16_t vflags = uint16_t(o.normalFormat & 3);
        if (o.quantisedPositions) vflags |= kPositionsQuantised;
        if (B == 0) vflags |= kNoWeights;
        if (o.wideBoneIndex) vflags |= kBoneIndexU16;
        if (o.wideWeights) vflags |= kWeightU16;
        // Tangents are flagged only when normals are stored at all.
        if (o.tangents && o.normalFormat) vflags |= kTangentsStored;
        blob.put<uint16_t>(at + 176, vflags);
        blob.put<uint16_t>(at + 178, uint16_t(B));
        blob.put<int32_t>(at + 184, 1);
        blob.put<int32_t>(at + 188, framePositions[f]);
        blob.put<int32_t>(at + 192, framePositions[f]);
        if (fr.hasPre) blob.putF3(at + 220, fr.pre);
        if (fr.hasPost) blob.putF3(at + 232, fr.post);
        // Counts 12 bytes per position plus 8 per bone slot, whatever the position format.
        positionBytes += int64_t(framePositions[f]) * (12 + 8 * B);
        normals += framePositions[f];
        // Frames without vertices get no vertex block, so the offset at +196 stays 0.
        if (framePositions[f] == 0) continue;

        // Vertex data: positions, weights, normals.
        std::vector<const Vertex*> verts;
        for (const Mesh& m : fr.meshes)
            for (const Vertex& v : m.vertices) verts.push_back(&v);
        Bytes d;
        if (o.quantisedPositions) {
            float mn[3], range[3];
            for (int k = 0; k < 3; ++k) {
                // Stores a minimum and range per axis; a flat axis gets range 1 so the division
                // stays finite; e.g. x from 2 to 6 stores 4 as (4 - 2) / 4 of kPositionQuantum.
                float lo = verts[0]->pos[k], hi = lo;
                for (auto* v : verts) lo = std::min(lo, v->pos[k]), hi = std::max(hi, v->pos[k]);
                mn[k] = lo;
                range[k] = hi > lo ? hi - lo : 1.0f;
                d.put(mn[k]);
                d.put(range[k]);
            }
            for (auto* v : verts)
                for (int k = 0; k < 3; ++k)
                    d.put<uint16_t>(uint16_t(std::lround((v->pos[k] - mn[k]) / range[k] * kPositionQuantum)));
        } else {
            for (auto* v : verts)
                for (int k = 0; k < 3; ++k) d.put(v->pos[k]);
        }
        if (B > 0) {
            for (auto* v : verts) {
                // Bones beyond B are dropped.
                const size_t n = std::min<size_t>(v->bones.size(), B);
                for (size_t k = 0; k < n; ++k) {
                    if (o.wideBoneIndex) d.put<uint16_t>(uint16_t(v->bones[k].bone));
                    else d.put<uint8_t>(uint8_t(v->bones[k].bone));
                    if (o.wideWeights) d.put<uint16_t>(uint16_t(std::lround(v->bones[k].weight * 65535.0f)));
                    else d.put<uint8_t>(uint8_t(std::lround(v->bones[k].weight * 255.0f)));
                }
                // A vertex with fewer than B bones ends its list with a 0xFF or 0xFFFF marker.
                if (n < size_t(B)) {
                    if (o.wideBoneIndex) d.put<uint16_t>(0xFFFF);
                    else d.put<uint8_t>(0xFF);
                }
            }
        }
        if (o.normalFormat) {
            for (auto* v : verts) {
                const float vals[9] = {v->normal[0],  v->normal[1],   v->normal[2],   v->tangent[0], v->tangent[1],
                                       v->tangent[2], v->binormal[0], v->binormal[1], v->binormal[2]};
                // Writes 9 values (normal, tangent, binormal) when tangents are flagged, otherwise
                // only the normal.
                const int count = (vflags & kTangentsStored) ? 9 : 3;
                for (int k = 0; k < count; ++k) {
                    // Format 1 stores signed bytes scaled by 127, format 2 signed 16-bit values
                    // scaled by 32767, and other nonzero formats store floats; e.g. 0.5 becomes 64
                    // or 16384.
                    if (o.normalFormat == 1) d.put<int8_t>(int8_t(std::lround(vals[k] * 127.0f)));
                    else if (o.normalFormat == 2) d.put<int16_t>(int16_t(std::lround(vals[k] * 32767.0f)));
                    else d.put(vals[k]);
                }
            }
        }
        blob.put<uint32_t>(at + 196, blob.append(d.v));
    }

    // Meshes.
    for (int mi = 0; mi < M; ++mi) {
        const Mesh& m = *meshes[mi].mesh;
        const uint32_t at = meshOff(mi);
        blob.put<uint32_t>(at + 4, mi + 1 < M ? meshOff(mi + 1) : 0);
        blob.put<int32_t>(at + 8, mi);
        blob.put<uint32_t>(at + 12, frameOff(meshes[mi].frame));
        blob.put<uint32_t>(at + 16, matOff(m.material));
        // The mesh's draw bit follows the 1 + F frame bits, the same numbering used in the fill
        // tables.
        const int bit = 1 + F + mi;
        blob.put<int32_t>(at + 20, bit / 32);
        blob.put<uint32_t>(at + 28, 1u << (bit % 32));
        blob.put<int32_t>(at + 36, m.useVertexDiffuse ? 1 : 0);
        bool alphaNotOne = false;
        // Marks the mesh when any vertex's top byte (alpha) is not 0xFF.
        for (const Vertex& v : m.vertices) alphaNotOne |= (v.diffuse >> 24) != 0xFF;
        blob.put<uint8_t>(at + 44, alphaNotOne ? 1 : 0);
        blob.put<int32_t>(at + 48, meshes[mi].listCount);
        if (meshes[mi].listCount) blob.put<uint32_t>(at + 52, listOff(meshes[mi].firstList));
        blob.put<uint8_t>(at + 56, m.visible ? 1 : 0);
        blob.put<uint8_t>(at + 57, m.cullMode);
        blob.put<uint8_t>(at + 58, uint8_t(o.uvSets));
        blob.put<uint8_t>(at + 59, 2);
        // Position and normal indices use the same width code.
        uint32_t flags = uint32_t(o.meshIndexWidth) | (uint32_t(o.meshIndexWidth) << kMeshNormIndexShift);
        if (o.uvU16) flags |= kMeshUvU16;
        if (o.sharedColour) flags |= kMeshSharedColour;
        if (o.toonBits) flags |= kMeshToonBits;
        blob.put<uint32_t>(at + 60, flags);
        blob.put<int32_t>(at + 64, int(m.vertices.size()));
        blob.put<int32_t>(at + 68, int(m.indices.size() / 3));
        faces += m.indices.size() / 3;
        Bytes d;
        if (o.sharedColour) {
            d.put<uint32_t>(m.vertices.empty() ? 0xFFFFFFFF : m.vertices[0].diffuse);
            d.put<uint32_t>(m.vertices.empty() ? 0 : m.vertices[0].specular);
        }
        // Writes position indices and then normal indices; they are identical because each vertex
        // owns position and normal slot firstPosition + k.
        for (size_t k = 0; k < m.vertices.size(); ++k) d.index(uint32_t(meshes[mi].firstPosition + k), o.meshIndexWidth, false);
        for (size_t k = 0; k < m.vertices.size(); ++k) d.index(uint32_t(meshes[mi].firstPosition + k), o.meshIndexWidth, false);
        if (!o.sharedColour)
            for (const Vertex& v : m.vertices) d.put(v.diffuse), d.put(v.specular);
        for (const Vertex& v : m.vertices)
            for (int s = 0; s < o.uvSets; ++s)
                for (int k = 0; k < 2; ++k) {
                    // 16-bit UVs are clamped to 0..1 first; e.g. 0.25 becomes 16384.
                    if (o.uvU16) d.put<uint16_t>(uint16_t(std::lround(std::clamp(v.uv[k], 0.0f, 1.0f) * 65535.0f)));
                    else d.put(v.uv[k]);
                }
        if (o.toonBits)
            for (size_t k = 0; k < m.vertices.size(); k += 8) {
                uint8_t bits = 0;
                for (size_t j = 0; j < 8 && k + j < m.vertices.size(); ++j)
                    if (!m.vertices[k + j].outline) bits |= uint8_t(1u << j);
                d.put(bits);
            }
        if (!d.v.empty()) blob.put<uint32_t>(at + 72, blob.append(d.v));
    }

    // Triangle lists.
    for (int li = 0; li < L; ++li) {
        const ListPlan& l = lists[li];
        const uint32_t at = listOff(li);
        const Frame& fr = model.frames[meshes[l.mesh].frame];
        const int B = fr.useBones.empty() ? 0 : fr.maxBones;
        // The list type follows the frame's bone count: none, up to 4, up to 8, or more.
        const int type = B == 0 ? kListRigid : B <= 4 ? kList4Bones : B <= 8 ? kList8Bones : kListFreeBones;
        blob.put<uint32_t>(at + 4, li + 1 < L ? listOff(li + 1) : 0);
        blob.put<int32_t>(at + 8, li);
        blob.put<uint32_t>(at + 12, meshOff(l.mesh));
        blob.put<uint16_t>(at + 16, uint16_t(type));
        blob.put<uint16_t>(at + 18, uint16_t(o.listIndexWidth | (o.polygonIndexWidth << 2)));
        blob.put<uint16_t>(at + 20, uint16_t(l.vertices.size()));
        blob.put<uint16_t>(at + 22, uint16_t(l.polygons.size()));
        Bytes d;
        if (type == kList4Bones || type == kList8Bones) {
            d.put<uint16_t>(uint16_t(fr.useBones.size()));
            // The bone table maps slot k straight to entry k of the frame's use list.
            for (size_t k = 0; k < fr.useBones.size(); ++k) d.put<uint16_t>(uint16_t(k));
        } else if (type == kListFreeBones) {
            d.put<uint16_t>(uint16_t(B));
        }
        for (uint32_t v : l.vertices) d.index(v, o.listIndexWidth, true);
        for (uint16_t p : l.polygons) d.index(p, o.polygonIndexWidth, true);
        blob.put<uint32_t>(at + 24, blob.append(d.v));
        // Types below 3 count vertices; the free-bone type counts bytes, (B + 4) * 8 rounded up to
        // 16 per vertex; e.g. B=9 gives 104, rounded to 112.
        if (type < 3) totals[type] += l.vertices.size();
        else type3Bytes += int64_t(l.vertices.size()) * ((((B + 4) * 8 + 15) / 16) * 16);
        listIndices += l.vertices.size();
        polyIndices += l.polygons.size();
    }

    // Materials and textures.
    for (int i = 0; i < MA; ++i) {
        const Material& m = model.materials[i];
        const uint32_t at = matOff(i);
        blob.put<uint32_t>(at + 4, i + 1 < MA ? matOff(i + 1) : 0);
        blob.put<uint32_t>(at + 8, strings.add(m.name));
        blob.put<int32_t>(at + 12, i);
        for (int k = 0; k < 4; ++k) blob.put<float>(at + 16 + 4 * k, m.diffuse[k]);
        // A texture count of 1 and its index are written only when a texture is set.
        if (m.texture >= 0) {
            blob.put<int32_t>(at + 88, 1);
            blob.put<int32_t>(at + 92, m.texture);
        }
        blob.put<int32_t>(at + 688, m.blendMode);
        blob.put<int32_t>(at + 692, m.blendParam);
    }
    for (int i = 0; i < T; ++i) {
        const Texture& t = model.textures[i];
        const uint32_t at = texOff(i);
        blob.put<uint32_t>(at + 4, i + 1 < T ? texOff(i + 1) : 0);
        blob.put<uint32_t>(at + 8, strings.add(t.name));
        blob.put<int32_t>(at + 12, i);
        // Empty paths leave offset 0, which the string table keeps for the empty name.
        if (!t.colourPath.empty()) blob.put<uint32_t>(at + 16, strings.add(t.colourPath));
        if (!t.alphaPath.empty()) blob.put<uint32_t>(at + 20, strings.add(t.alphaPath));
        blob.put<int32_t>(at + 24, t.bump);
        blob.put<float>(at + 28, t.bumpScale);
        blob.put<uint32_t>(at + 52, t.flags);
        blob.put<float>(at + 56, 1.0f);
        blob.put<float>(at + 60, 1.0f);
    }
    for (int i = 0; i < SB; ++i) {
        const SkinBone& s = model.skinBones[i];
        const uint32_t at = boneOff(i);
        blob.put<uint32_t>(at + 4, i + 1 < SB ? boneOff(i + 1) : 0);
        blob.put<int32_t>(at + 8, i);
        for (int k = 0; k < 12; ++k) blob.put<float>(at + 16 + 4 * k, s.matrix[k]);
        blob.put<int32_t>(at + 64, s.translationOnly);
    }

    // Strings are appended last because every name and path has been added by this point.
    const uint32_t stringAt = blob.append(strings.bytes());

    // Header.
    blob.put<int32_t>(kDrawFillSize, int32_t(drawFill.v.size()));
    blob.put<int32_t>(kMatrixFillSize, int32_t(matrixFill.v.size()));
    blob.put<uint32_t>(kDrawFill, drawFillAt);
    blob.put<uint32_t>(kMatrixFill, matrixFillAt);
    blob.put<int32_t>(kFrameCount, F);
    blob.put<uint32_t>(kFirstFrame, F ? frameOff(0) : 0);
    blob.put<int32_t>(kTopFrameCount, topCount);
    // With no top frame, firstTop and lastTop stay -1, so both links become 0.
    blob.put<uint32_t>(kFirstTopFrame, frameOff(firstTop));
    blob.put<uint32_t>(kLastTopFrame, frameOff(lastTop));
    blob.put<int32_t>(kSkinRefCount, refCount);
    blob.put<uint32_t>(kSkinRefTable, refTableAt);
    blob.put<int32_t>(kMaterialCount, MA);
    blob.put<uint32_t>(kFirstMaterial, MA ? matOff(0) : 0);
    blob.put<int32_t>(kTextureCount, T);
    blob.put<uint32_t>(kFirstTexture, T ? texOff(0) : 0);
    blob.put<int32_t>(kMeshCount, M);
    blob.put<uint32_t>(kFirstMesh, M ? meshOff(0) : 0);
    blob.put<int32_t>(kSkinBoneCount, SB);
    blob.put<uint32_t>(kFirstSkinBone, SB ? boneOff(0) : 0);
    blob.put<int32_t>(kTriListCount, L);
    blob.put<uint32_t>(kFirstTriList, L ? listOff(0) : 0);
    blob.put<int32_t>(kTotalType0Vertices, int32_t(totals[0]));
    blob.put<int32_t>(kTotalType1Vertices, int32_t(totals[1]));
    blob.put<int32_t>(kTotalType2Vertices, int32_t(totals[2]));
    blob.put<int32_t>(kTotalType3Bytes, int32_t(type3Bytes));
    blob.put<int32_t>(kTotalPositionBytes, int32_t(positionBytes));
    blob.put<int32_t>(kTotalNormals, int32_t(normals));
    blob.put<int32_t>(kTotalFaces, int32_t(faces));
    blob.put<int32_t>(kTotalListVertexIndices, int32_t(listIndices));
    blob.put<int32_t>(kTotalPolygonIndices, int32_t(polyIndices));
    blob.put<int32_t>(kStringTableSize, int32_t(strings.bytes().size()));
    blob.put<uint32_t>(kStringTable, stringAt);
    blob.put<int32_t>(kKeySetStride, int32_t(kKeySetSize));
    blob.put<int32_t>(kAnimStride, int32_t(kAnimSize));
    blob.put<uint8_t>(kMaterialOrder, o.materialOrder ? 1 : 0);
    blob.put<uint8_t>(kUtf8Flag, o.utf8 ? 1 : 0);
    return std::move(blob.bytes());
}

std::vector<uint8_t> writeFile(const Model& model) {
    const std::vector<uint8_t> body = writeBody(model);
    std::vector<uint8_t> file(kMagic, kMagic + 4);
    // The image's first 4 bytes are the zeroed magic slot; the file puts kMagic there raw and
    // LZ-codes only the rest.
    const std::vector<uint8_t> packed = lzEncode(body.data() + 4, body.size() - 4);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

bool writeFileTo(const Model& model, const std::string& path) {
    const std::vector<uint8_t> bytes = writeFile(model);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // True only if the stream is still good after the write, which also covers a failed open.
    return bool(out);
}

Model quadModel(float size, const std::string& texturePath) {
    Model m;
    Texture t;
    t.name = "quad";
    t.colourPath = texturePath;
    m.textures.push_back(t);
    Material mat;
    mat.name = "quad";
    mat.texture = 0;
    m.materials.push_back(mat);
    Frame fr;
    fr.name = "quad";
    Mesh mesh;
    const float h = size / 2;
    const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    // V runs opposite to z, so the -z edge gets v = 1.
    const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        Vertex v;
        v.pos[0] = corners[k][0];
        // The square lies flat in x/z at y = 0, centred on the origin with side size.
        v.pos[2] = corners[k][1];
        v.uv[0] = uvs[k][0];
        v.uv[1] = uvs[k][1];
        mesh.vertices.push_back(v);
    }
    // Two triangles, 0-2-1 and 0-3-2, cover the four corners.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    fr.meshes.push_back(mesh);
    m.frames.push_back(fr);
    return m;
}

Model roomModel(float size, float height, int cells) {
    Model m;
    m.materials.push_back(Material{});
    m.materials[0].name = "room";
    Frame fr;
    fr.name = "room";
    // e.g. size 10 and cells 2 give h 5 and step 5, so the grid runs -5, 0, 5 on both axes.
    const float h = size / 2, step = size / static_cast<float>(cells);
    Mesh floor;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            Vertex v;
            v.pos[0] = -h + static_cast<float>(x) * step;
            v.pos[2] = -h + static_cast<float>(z) * step;
            v.uv[0] = float(x) / float(cells);
            v.uv[1] = float(z) / float(cells);
            floor.vertices.push_back(v);
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // a and b lie on row z, c and d on row z + 1; e.g. cells 2, x=1, z=0 gives a=1, b=2,
            // c=4, d=5.
            const uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            floor.indices.insert(floor.indices.end(), {a, c, b, b, c, d});
        }
    Mesh walls;
    // Each row gives the start x, z and end x, z of one wall along the floor's edge, going round
    // the square.
    const float ends[4][4] = {{-h, -h, h, -h}, {h, -h, h, h}, {h, h, -h, h}, {-h, h, -h, -h}};
    for (const auto& e : ends) {
        const uint32_t base = uint32_t(walls.vertices.size());
        // The two bottom corners sit at y = 0 and the two top corners at height, in the order the
        // two triangles below expect.
        const float xz[4][3] = {{e[0], 0, e[1]}, {e[2], 0, e[3]}, {e[2], height, e[3]}, {e[0], height, e[1]}};
        for (const auto& p : xz) {
            Vertex v;
            v.pos[0] = p[0];
            v.pos[1] = p[1];
            v.pos[2] = p[2];
            walls.vertices.push_back(v);
        }
        walls.indices.insert(walls.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});  // facing in
    }
    fr.meshes.push_back(floor);
    fr.meshes.push_back(walls);
    m.frames.push_back(fr);
    return m;
}

}  // namespace tools::mv1w
