/*
 * Keeps the process-wide tables of shared model bases and model instances, loads model files into
 * them and keeps each instance's frame matrices and settings up to date on demand. A load runs in
 * two halves: loadBody reads the file and builds a ModelBase, which may happen on a loading
 * thread. attachBase then gives the base a handle, uploads it through the host and calls makeModel
 * to fill the instance from the base's file data. Instances share one base through its useCount
 * and instances list, and the base is released when the last instance is deleted. Setters return 0
 * without work when the value is unchanged. Otherwise they mark dirty bits and call the host flush
 * before changing state that drawing reads.
 */
#include "Model/ModelRuntime.h"

#include <algorithm>
#include <cstring>

#include "Common/Log.h"
#include "Formats/MV1/MV1Format.h"
#include "Model/HandleTable.h"
#include "Model/ModelCollision.h"
#include "Model/ModelDraw.h"
#include "Model/ModelHost.h"
#include "Model/ModelLoader.h"
#include "Model/ModelPhysics.h"

namespace mv1 {

Model::~Model() = default;

namespace {

// The single runtime, reached only through rt(). Bases and instances live in separate handle
// tables, and useUserShader is one flag for every model.
struct Runtime {
    HandleTable<ModelBase> bases{13, "ModelBase"};
    HandleTable<Model> models{14, "Model"};
    bool useUserShader = false;
};

// The function-local static is built on the first call, so nothing needs to be set up before the
// first load.
Runtime& rt() {
    static Runtime r;
    return r;
}

// The handle is released first. The host then frees the base's uploaded data, but only if a base
// was still registered under that handle.
void deleteBaseHandle(int baseHandle) {
    std::shared_ptr<ModelBase> base = rt().bases.release(baseHandle);
    if (base && MV1Host().releaseBase) MV1Host().releaseBase(*base);
}

// The part of a load that runs on a loading thread: read the file, build the base.
std::shared_ptr<ModelBase> loadBody(const MV1LoadParams& params, const std::string& path, const std::string& folder,
                                    const std::string& name, int maxTextureSize) {
    std::vector<uint8_t> bytes;
    // A missing file yields a null base, which attachBase treats as a failed load.
    if (!MV1HostReadFile(path, bytes)) {
        kwlog::write(kwlog::Level::Error, kwlog::Area::Model, "Model File Open Error : " + path);
        return nullptr;
    }
    BaseRequest req;
    req.path = path;
    req.folder = folder;
    req.name = name;
    // The int flags become bools: any nonzero value turns the option on.
    req.options.ignoreScale = params.ignoreScale != 0;
    req.options.recomputeNormals = params.recomputeNormals != 0;
    req.options.physicsMode = params.physicsMode;
    req.maxTextureSize = maxTextureSize;
    return buildModelBase(bytes, req);  // the MV1 reader is the only reader here
}

// Declared ahead because attachBase, defined next, builds the instance through it.
int makeModel(int handle, int baseHandle);

// The main-thread part: the base gets its handle and GPU data, the model is made.
bool attachBase(int handle, const std::shared_ptr<ModelBase>& base) {
    if (!base) return false;
    std::string error;
    // On failure the table reports why in error; no base handle exists yet, so there is nothing to
    // undo.
    const int baseHandle = rt().bases.create(base, &error);
    if (baseHandle < 0) {
        kwlog::write(kwlog::Level::Error, kwlog::Area::Model, error);
        return false;
    }
    // The base is uploaded before the instance is built, so the instance never sees a base without
    // its GPU data.
    if (MV1Host().uploadBase) MV1Host().uploadBase(*base);
    if (makeModel(handle, baseHandle) != 0) {
        kwlog::write(kwlog::Level::Error, kwlog::Area::Model, "MV1MakeModel Error : " + base->path);
        // Releasing the new base handle keeps a failed instance from leaving an orphan base
        // behind.
        deleteBaseHandle(baseHandle);
        return false;
    }
    return true;
}

void fillOnes(std::vector<uint32_t>& words) { std::fill(words.begin(), words.end(), 0xFFFFFFFFu); }

int makeModel(int handle, int baseHandle) {
    Model* m = rt().models.get(handle, true);
    std::shared_ptr<ModelBase> base = rt().bases.shared(baseHandle);
    if (!m || !base) return -1;
    const FileData& f = base->file;
    m->baseHandle = baseHandle;
    m->base = base;
    // Registers the instance on the base; MV1DeleteModel undoes both steps and frees the base when
    // useCount reaches 0.
    base->instances.push_back(handle);
    ++base->useCount;

    // One bit for the model's own transform (bit 0 of word 0) plus one per frame, rounded up to
    // whole words; 40 frames give (40 + 32) / 32 = 2 words.
    m->matrixDirty.assign((f.frames.size() + 32) / 32, 0);
    // Covers frames and meshes together, with the same extra bit; 10 frames and 5 meshes give (15
    // + 32) / 32 = 1 word.
    m->drawDirty.assign((f.frames.size() + f.meshes.size() + 32) / 32, 0);
    // Every bit starts set, so the first matrix update below computes the model transform and
    // every frame.
    fillOnes(m->matrixDirty);
    fillOnes(m->drawDirty);
    m->matricesUpToDate = false;
    m->frames.clear();
    m->frames.resize(f.frames.size());
    m->meshes.clear();
    m->meshes.resize(f.meshes.size());
    m->materials.assign(f.materials.size(), ModelMaterial{});
    for (size_t i = 0; i < f.materials.size(); ++i) {
        m->materials[i].blendMode = f.materials[i].blendMode;
        m->materials[i].blendParam = f.materials[i].blendParam;
        std::memcpy(m->materials[i].diffuse, f.materials[i].diffuse, sizeof m->materials[i].diffuse);
    }
    for (size_t i = 0; i < f.meshes.size(); ++i) m->meshes[i].own.visible = f.meshes[i].visible;
    for (size_t i = 0; i < f.frames.size(); ++i) {
        ModelFrame& fr = m->frames[i];
        fr.drawCopy = f.frames[i].flags & 1;
        // A frame with a parent index goes into that parent's children, and a root goes into
        // topFrames. positionAmongSiblings is its index in that row, in file order; m->frames is
        // already full size, so any parent index in range is valid here.
        std::vector<int>& row = f.frames[i].parent >= 0 ? m->frames[f.frames[i].parent].children : m->topFrames;
        fr.positionAmongSiblings = int(row.size());
        row.push_back(int(i));
    }
    m->skinMatrices.assign(f.skinBones.size(), Matrix43{});
    MV1UpdateFrameMatrices(*m);
    MV1ComputeBaseBounds(*m);
    // A physics world is made only when the file has rigid bodies; otherwise m->physics is left as
    // it was.
    if (!f.rigidBodies.empty()) m->physics = PhysicsWorld::create(*base, *m);
    return 0;
}

// Null for a bad handle; every public call below checks it and reports failure instead of
// crashing.
Model* resolve(int handle) { return rt().models.get(handle); }

// Lets the host finish pending drawing before state it reads is changed.
void flush() {
    if (MV1Host().flush) MV1Host().flush();
}

}  // namespace

MV1LoadParams MV1DefaultLoadParams() { return MV1LoadParams{}; }

// Cuts at the last '/', '\' or ':'. For "data\chara\a.mv1" this gives folder "data\chara\" and
// name "a". For "C:a.mv1" it gives folder "C:", and the later step makes it "C:/".
void MV1SplitPath(const std::string& path, std::string& folder, std::string& name) {
    size_t cut = std::string::npos;  // index of the last separator
    for (size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '/' || c == '\\' || c == ':') cut = i;
    }
    if (cut == std::string::npos) {
        folder = "";  // the current directory
        name = path;
    } else {
        folder = path.substr(0, cut + 1);
        if (path[cut] == ':') folder = path.substr(0, cut + 1);
        name = path.substr(cut + 1);
    }
    // A folder ending in ':' gets "/" added, and an empty folder stays empty.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += "/";
    const size_t dot = name.rfind('.');
    // Only the last extension is removed: "a.tar.gz" gives "a.tar".
    if (dot != std::string::npos) name.resize(dot);
}

// Uses the default parameters and the host's own choice of asynchronous loading.
int MV1LoadModelFile(const std::string& path, std::function<void(int)> onAsyncFailure) {
    return MV1StartModelLoad(MV1DefaultLoadParams(), path, MV1HostAsync(), std::move(onAsyncFailure));
}

int MV1StartModelLoad(const MV1LoadParams& params, const std::string& path, bool async,
                      std::function<void(int)> onAsyncFailure) {
    std::string folder, name;
    MV1SplitPath(path, folder, name);
    std::string error;
    // The instance record exists before the file is read, so an asynchronous load can hand back
    // its handle at once.
    auto record = std::make_shared<Model>();
    const int handle = rt().models.create(record, &error);
    if (handle < 0) {
        kwlog::write(kwlog::Level::Error, kwlog::Area::Model, error);
        return -1;
    }
    const int maxTexture = MV1HostMaxTextureSize();
    if (async) {
        rt().models.setLoading(handle, true);
        // The holder is copied into both callbacks, so the built base passes from the
        // loading-thread half to the main-thread half.
        auto result = std::make_shared<std::shared_ptr<ModelBase>>();
        // A weak pointer keeps a pending load from holding a deleted model alive.
        std::weak_ptr<Model> weak = record;
        MV1HostSubmit([=] { *result = loadBody(params, path, folder, name, maxTexture); },
                      [=] {
                          // The handle may have been deleted (and its slot reused) meanwhile.
                          if (weak.expired() || rt().models.get(handle, true) != weak.lock().get()) return;
                          rt().models.setLoading(handle, false);
                          // A failed attach removes the handle, and only then is the caller's
                          // callback told which handle failed.
                          if (!attachBase(handle, *result)) {
                              flush();
                              MV1DeleteModel(handle);
                              if (onAsyncFailure) onAsyncFailure(handle);
                          }
                      });
        return handle;
    }
    // A synchronous load runs both halves at once and returns -1 on failure after removing the
    // handle.
    if (attachBase(handle, loadBody(params, path, folder, name, maxTexture))) return handle;
    flush();
    MV1DeleteModel(handle);
    return -1;
}

int MV1DeleteModel(int handle) {
    // release gives back the record, or null for a handle that is not in use.
    std::shared_ptr<Model> m = rt().models.release(handle);
    if (!m) return -1;
    if (m->base) {
        auto& inst = m->base->instances;
        inst.erase(std::remove(inst.begin(), inst.end(), handle), inst.end());
        // The last instance of a base releases the base handle too.
        if (--m->base->useCount <= 0) deleteBaseHandle(m->baseHandle);
    }
    return 0;
}

int MV1DeleteAllModels() {
    for (int h : rt().models.handles()) MV1DeleteModel(h);
    return 0;
}

void MV1TerminateModelRuntime() {
    MV1DeleteAllModels();
    // Bases that no instance holds any more are released here as well.
    for (int h : rt().bases.handles()) deleteBaseHandle(h);
    rt().useUserShader = false;
    MV1FreeCollisionScratch();
}

Model* MV1GetModel(int handle) { return resolve(handle); }
ModelBase* MV1GetModelBase(int handle) {
    Model* m = resolve(handle);
    return m ? m->base.get() : nullptr;
}
int MV1ModelCount() { return rt().models.count(); }
int MV1ModelBaseCount() { return rt().bases.count(); }
bool MV1IsLoading(int handle) { return rt().models.isLoading(handle); }

// When fillCount is 0 only checkBit in targetWord is set. Otherwise fillCount words of fill,
// starting at fillStart, are ORed into words from targetWord on. The early exit relies on the
// entry's bit being set only together with its fill.
void MV1SetChangeBits(const ChangeInfo& c, std::vector<uint32_t>& words, const std::vector<uint32_t>& fill) {
    if (words[c.targetWord] & c.checkBit) return;  // its descendants are marked too
    if (c.fillCount == 0) {
        words[c.targetWord] |= c.checkBit;
        return;
    }
    for (int k = 0; k < c.fillCount; ++k) words[c.targetWord + k] |= fill[c.fillStart + k];
}

// Clears the same bits that MV1SetChangeBits sets, but without the early exit, so it always
// clears.
void MV1ClearChangeBits(const ChangeInfo& c, std::vector<uint32_t>& words, const std::vector<uint32_t>& fill) {
    if (c.fillCount == 0) {
        words[c.targetWord] &= ~c.checkBit;
        return;
    }
    for (int k = 0; k < c.fillCount; ++k) words[c.targetWord + k] &= ~fill[c.fillStart + k];
}

// Does nothing while matricesUpToDate is set; markMoved and makeModel clear that flag.
void MV1UpdateFrameMatrices(Model& m) {
    if (m.matricesUpToDate) return;
    const ModelBase& base = *m.base;
    const FileData& f = base.file;
    // The model's reference slots 2 and 3 are marked stale on every recompute. staleWorldLists
    // does the same for a frame's slots and for slot 1 of each of the frame's meshes.
    m.ref[2].upToDate = m.ref[3].upToDate = false;
    auto staleWorldLists = [&](int frame) {
        m.frames[frame].ref[2].upToDate = m.frames[frame].ref[3].upToDate = false;
        for (int k = 0; k < f.frames[frame].meshCount; ++k) m.meshes[f.frames[frame].firstMesh + k].ref[1].upToDate = false;
    };
    // The model transform is rebuilt only when bit 0 is set: scale first, then translation.
    if (m.matrixDirty[0] & 1) {
        const Float3 s{m.scale[0], m.scale[1], m.scale[2]};
        const Float3 t{float(m.translate[0]), float(m.translate[1]), float(m.translate[2])};
        m.localToWorld = toCompact(multiply(scaleMatrix(s), translationMatrix(t)));
        m.worldHasScale = (s.x != 1.0f || s.y != 1.0f || s.z != 1.0f) ? 1 : 0;
    }
    // Frames run in index order and read their parent's world matrix, so a dirty parent must come
    // before its children in the list.
    for (size_t i = 0; i < f.frames.size(); ++i) {
        const FrameBase& fb = f.frames[i];
        const ChangeInfo& c = fb.matrixChange;
        if (!(m.matrixDirty[c.targetWord] & c.checkBit)) continue;
        staleWorldLists(int(i));
        ModelFrame& fr = m.frames[i];
        // Root frames and frames flagged to ignore their parent build on the model transform.
        const bool fromModel = fb.parent < 0 || (fb.flags & fmt::kFrameIgnoreParent);
        const Matrix43& parent = fromModel ? m.localToWorld : m.frames[fb.parent].world;
        const uint8_t parentScale = fromModel ? m.worldHasScale : m.frames[fb.parent].worldHasScale;
        fr.world = multiply(base.frames[i].local, parent);
        // A frame counts as scaled when its own local matrix or its parent's chain is scaled.
        fr.worldHasScale = base.frames[i].scaleNotOne | parentScale;
        for (int b = 0; b < fb.skinBoneCount; ++b) {
            const SkinBoneBase& bone = f.skinBones[fb.firstSkinBone + b];
            Matrix43 own;
            std::memcpy(own.m, bone.matrix, sizeof own.m);
            // A translation-only bone uses just the translation column of its matrix on top of the
            // frame's world matrix.
            m.skinMatrices[fb.firstSkinBone + b] =
                bone.translationOnly ? translateThenParent({own.m[0][3], own.m[1][3], own.m[2][3]}, fr.world)
                                     : multiply(own, fr.world);
            // Frames that use this bone get stale world lists, because the bone's skinning matrix
            // has changed.
            for (const UseFrame& u : bone.useFrames) staleWorldLists(u.frame);
        }
    }
    // All dirty bits are cleared together once every marked frame has been processed.
    std::fill(m.matrixDirty.begin(), m.matrixDirty.end(), 0u);
    m.matricesUpToDate = true;
}

namespace {

// Bit 0 is set only together with every other bit, so when it is already set the whole array is
// already filled.
void markMoved(Model& m) {
    m.matricesUpToDate = false;
    if (!(m.matrixDirty[0] & 1)) fillOnes(m.matrixDirty);
}

}  // namespace

int MV1SetModelPosition(int handle, const Float3& p) {
    Model* m = resolve(handle);
    if (!m) return -1;
    // The stored translation is compared as double, and an unchanged position costs nothing.
    if (m->translate[0] == double(p.x) && m->translate[1] == double(p.y) && m->translate[2] == double(p.z)) return 0;
    m->translate[0] = p.x;
    m->translate[1] = p.y;
    m->translate[2] = p.z;
    markMoved(*m);
    return 0;
}

int MV1SetModelScale(int handle, const Float3& s) {
    Model* m = resolve(handle);
    if (!m) return -1;
    const float v[3] = {s.x, s.y, s.z};
    // The compare is bitwise, so -0.0f and 0.0f count as different and the model is marked moved.
    if (std::memcmp(v, m->scale, sizeof v) == 0) return 0;
    std::memcpy(m->scale, v, sizeof v);
    markMoved(*m);
    return 0;
}

Float3 MV1GetModelScale(int handle) {
    Model* m = resolve(handle);
    // A bad handle gives a zero scale.
    if (!m) return {0, 0, 0};
    return {m->scale[0], m->scale[1], m->scale[2]};
}

Matrix4 MV1GetModelWorldMatrix(int handle) {
    Model* m = resolve(handle);
    if (!m) return Matrix4{};
    // Brings the matrices up to date first, so the result reflects the latest position and scale.
    MV1UpdateFrameMatrices(*m);
    return toFull(m->localToWorld);
}

bool MV1GetFrameWorldMatrix(int handle, int frame, Matrix43& out) {
    Model* m = resolve(handle);
    // A bad handle or a frame index out of range gives false, and out is left untouched.
    if (!m || frame < 0 || frame >= int(m->frames.size())) return false;
    MV1UpdateFrameMatrices(*m);
    out = m->frames[frame].world;
    return true;
}

int MV1GetMeshCount(int handle) {
    Model* m = resolve(handle);
    return m ? int(m->meshes.size()) : -1;
}

int MV1GetFrameCount(int handle) {
    Model* m = resolve(handle);
    return m ? int(m->frames.size()) : -1;
}

int MV1GetMaterialCount(int handle) {
    Model* m = resolve(handle);
    return m ? int(m->materials.size()) : -1;
}

void MV1GetMeshColorScale(int handle, int mesh, float out[4]) {
    Model* m = resolve(handle);
    if (!m || mesh < 0 || mesh >= int(m->meshes.size())) {
        out[0] = out[1] = out[2] = out[3] = -1;
        return;
    }
    std::memcpy(out, m->meshes[mesh].own.colourScale, 4 * sizeof(float));
}

int MV1SetMeshCullMode(int handle, int mesh, int mode) {
    Model* m = resolve(handle);
    if (!m || mesh < 0 || mesh >= int(m->meshes.size())) return -1;
    // The cull mode lives on the shared base, so changing it affects every instance of the file.
    MeshBase& mb = m->base->file.meshes[mesh];  // shared by every instance of the file
    if (mb.cullMode == uint8_t(mode)) return 0;
    // Pending drawing is flushed before the shared value changes.
    flush();
    mb.cullMode = uint8_t(mode);
    return 0;
}

int MV1SetMaterialBlendMode(int handle, int material, int mode) {
    Model* m = resolve(handle);
    if (!m || material < 0 || material >= int(m->materials.size())) return -1;
    if (m->materials[material].blendMode == mode) return 0;
    flush();
    m->materials[material].blendMode = mode;
    const FileData& f = m->base->file;
    for (size_t i = 0; i < f.meshes.size(); ++i) {
        if (f.meshes[i].material != material) continue;
        // Every mesh using this material has its semiDecided reset and its draw bits marked for
        // re-evaluation.
        m->meshes[i].semiDecided = 0;
        MV1SetChangeBits(f.meshes[i].drawChange, m->drawDirty, f.drawFill);
    }
    return 0;
}

int MV1SetMeshVisibleFlag(int handle, int mesh, int flag) {
    Model* m = resolve(handle);
    if (!m || mesh < 0 || mesh >= int(m->meshes.size())) return -1;
    if (m->meshes[mesh].own.visible == uint8_t(flag)) return 0;
    m->meshes[mesh].own.visible = uint8_t(flag);
    // Here the draw bits are set before the flush, unlike the blend and cull setters.
    MV1SetChangeBits(m->base->file.meshes[mesh].drawChange, m->drawDirty, m->base->file.drawFill);
    flush();
    return 0;
}

int MV1SetUseUserShader(int flag) {
    // The flag is compared as a bool, so any nonzero value counts as on.
    if (rt().useUserShader == (flag != 0)) return 0;
    flush();
    rt().useUserShader = flag != 0;
    return 0;
}

bool MV1GetUseUserShader() { return rt().useUserShader; }

}  // namespace mv1
