/*
 * Draws models for the model runtime with OpenGL. installModelHost gives the runtime callbacks for
 * file reads, PNG decoding, async loading and the GPU work below. uploadBase turns each triangle
 * list of a base into a vertex array, vertex buffer and 16-bit index buffer, and keeps a CPU copy
 * of skinned lists. releaseBase frees the textures and drops the buffer holder, whose destructor
 * deletes the GL objects. A draw is beginDraw, then drawMesh for each mesh, then endDraw;
 * beginDraw picks the program and caches its uniform locations in one static Renderer that
 * drawMesh reads.
 */
#include "library/LibHelper/Model/ModelRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "Model/ModelData.h"
#include "Model/ModelHost.h"
#include "Model/ModelRuntime.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/GlProgram.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/PngCodec.h"
#include "library/LibHelper/ShaderTable.h"

namespace LibHelper::modelgl {

namespace {

// The last line flips y and maps clip z from [0, w] to [-w, w]: with w = 1, c.z = 0 becomes -1 and
// c.z = 1 stays 1.
constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aDiffuse;
uniform mat4 uWorld;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec2 vUV;
out vec4 vDiffuse;
void main() {
    vec4 w = uWorld * vec4(aPos, 1.0);
    vec4 c = uViewProj * w;
    gl_Position = vec4(c.x, -c.y, 2.0 * c.z - c.w, c.w);
    vNormal = (uWorld * vec4(aNormal, 0.0)).xyz;
    vUV = aUV;
    vDiffuse = aDiffuse;
}
)";

// Lit fragments keep 35% of their colour when facing away from the light and all of it when facing
// it. Fragments whose alpha ends at zero or below are discarded, so they write no depth.
constexpr const char* kFragmentSource = R"(#version 330 core
uniform sampler2D uTexture0;
uniform vec4 uDiffuse;
uniform bool uVertexColour;
uniform bool uLighting;
uniform vec3 uLightDir;
in vec3 vNormal;
in vec2 vUV;
in vec4 vDiffuse;
out vec4 fragColour;
void main() {
    vec4 c = texture(uTexture0, vUV) * uDiffuse;
    if (uVertexColour) c *= vDiffuse;
    if (uLighting) {
        float d = max(dot(normalize(vNormal), -normalize(uLightDir)), 0.0);
        c.rgb *= 0.35 + 0.65 * d;
    }
    if (c.a <= 0.0) discard;
    fragColour = c;
}
)";

// setupAttributes finds the fields by offsetof, so only the attribute locations must match the
// shader inputs. diffuse is four bytes read as normalised unsigned bytes.
struct Vertex {
    float pos[3], normal[3], uv[2];
    uint32_t diffuse;
    float tangent[3], binormal[3];
};

// GL objects for one triangle list. indices is the element count passed to glDrawElements.
struct ListBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indices = 0;
    bool skinned = false;
    std::vector<Vertex> vertices;  // kept for skinned lists, moved on the CPU each draw
};

// Held through the shared pointer in base.gpu, so the GL objects go when its last owner drops it;
// without a context nothing is deleted.
struct BaseBuffers {
    std::vector<ListBuffers> lists;
    ~BaseBuffers() {
        if (!gfx::available()) return;
        for (auto& l : lists) {
            glDeleteBuffers(1, &l.vbo);
            glDeleteBuffers(1, &l.ibo);
            glDeleteVertexArrays(1, &l.vao);
        }
    }
};

// Single process-wide state. tried stops a failed program build from being retried until release
// resets it. The uniform locations belong to current and are fetched again on every beginDraw.
struct Renderer {
    bool tried = false;
    GLuint program = 0, white = 0;
    GLint uWorld = -1, uViewProj = -1, uDiffuse = -1, uVertexColour = -1, uLighting = -1, uLightDir = -1,
          uTexture0 = -1;
    GLuint current = 0;  // program of this draw
    int meshDraws = 0;
    std::vector<Vertex> moved;  // skinned vertices, kept from draw to draw
    GLuint samples = 0;         // query for counting the pixels filled
};

Renderer& r() {
    static Renderer s;
    return s;
}

// True once the built-in program exists. The 1x1 white texture stands in for a missing diffuse
// texture or normal map, so texture() * uDiffuse gives uDiffuse.
bool init() {
    Renderer& s = r();
    if (s.program) return true;
    if (s.tried || !gfx::available()) return false;
    s.tried = true;
    s.program = gl::buildProgram(kVertexSource, kFragmentSource, "model");
    if (!s.program) return false;
    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    return true;
}

// A uniform the program does not declare gets -1, and GL ignores glUniform calls at -1. A user
// shader can therefore omit any of these.
void setUniforms(GLuint program) {
    Renderer& s = r();
    s.uWorld = glGetUniformLocation(program, "uWorld");
    s.uViewProj = glGetUniformLocation(program, "uViewProj");
    s.uDiffuse = glGetUniformLocation(program, "uDiffuse");
    s.uVertexColour = glGetUniformLocation(program, "uVertexColour");
    s.uLighting = glGetUniformLocation(program, "uLighting");
    s.uLightDir = glGetUniformLocation(program, "uLightDir");
    s.uTexture0 = glGetUniformLocation(program, "uTexture0");
}

// Position and normal come from the caller, not from mv. UV is (0, 0) when the mesh vertex has
// fewer than two coordinates.
void fillVertex(Vertex& out, const mv1::Float3& p, const mv1::Float3& n, const mv1::MeshVertex& mv,
                const mv1::NormalRecord& rec) {
    std::memcpy(out.pos, &p, sizeof out.pos);
    std::memcpy(out.normal, &n, sizeof out.normal);
    out.uv[0] = mv.uv.size() >= 2 ? mv.uv[0] : 0.0f;
    out.uv[1] = mv.uv.size() >= 2 ? mv.uv[1] : 0.0f;
    out.diffuse = mv.diffuse;
    std::memcpy(out.tangent, &rec.tangent, sizeof out.tangent);
    std::memcpy(out.binormal, &rec.binormal, sizeof out.binormal);
}

// Must run while the list's VAO and vertex buffer are bound, since the VAO records these pointers.
// Attribute 3 is normalised, so a byte of 255 reads as 1.0.
void setupAttributes() {
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, diffuse)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, tangent)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, binormal)));
}

// Skips textures already on the GPU or with no pixels, so a second call uploads nothing twice.
// Each upload gets mipmaps, trilinear filtering and repeat wrapping.
void uploadTextures(mv1::ModelBase& base) {
    for (auto& t : base.textures) {
        if (t.gpuTexture || t.images.pixels.rgba.empty()) continue;
        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.images.pixels.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        t.gpuTexture = tex;
    }
}

// Resetting the whole Renderer also clears tried, so the next beginDraw builds the program again.
// meshDraws survives the reset.
void release() {
    Renderer& s = r();
    if (s.program) {
        glDeleteProgram(s.program);
        glDeleteTextures(1, &s.white);
    }
    const int draws = s.meshDraws;
    s = Renderer{};
    s.meshDraws = draws;
}

// On failure width, height and rgba are left untouched.
bool decodePng(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& rgba) {
    png::Picture picture;
    if (!png::decode(data, size, picture)) return false;
    width = picture.width;
    height = picture.height;
    rgba = std::move(picture.rgba);
    return true;
}

bool outsideView(const mv1::Float3& lo, const mv1::Float3& hi) {
    return isOutsideView(Vec3(lo.x, lo.y, lo.z), Vec3(hi.x, hi.y, hi.z));
}

}  // namespace

// Must run before the runtime loads or draws anything, since the runtime reaches this renderer
// only through these callbacks.
void installModelHost() {
    mv1::ModelHost host;
    host.readFile = [](const std::string& path, std::vector<uint8_t>& out) { return datafiles::read(path, out); };
    host.decodePng = decodePng;
    host.asyncEnabled = async::enabled;
    host.submit = async::submit;
    host.maxTextureSize = maxTextureSize;
    host.uploadBase = uploadBase;
    host.releaseBase = releaseBase;
    host.flush = flush;
    host.beginDraw = beginDraw;
    host.drawMesh = drawMesh;
    host.endDraw = endDraw;
    host.outsideView = outsideView;
    mv1::MV1SetHost(host);
}

void shutDown() { release(); }

bool available() { return gfx::available(); }

// Without a context this answers 16384 and does not cache it. The first query with a context is
// cached, and a non-positive result also falls back to 16384.
int maxTextureSize() {
    static int cached = 0;
    if (!available()) return 16384;
    if (cached == 0) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &cached);
    return cached > 0 ? cached : 16384;
}

// Each list goes from list to mesh to frame. Vertex k takes its position and normal from
// base.lists[li].vertices[k], UV and colour from the mesh vertex at vertexIndices[k], and tangent
// and binormal from that frame's normal record. Indices are 16-bit, so one list reaches at most
// 65536 vertices. A new holder replaces base.gpu.
void uploadBase(mv1::ModelBase& base) {
    if (!available()) return;
    uploadTextures(base);
    const mv1::FileData& f = base.file;
    auto buffers = std::make_shared<BaseBuffers>();
    buffers->lists.resize(f.triangleLists.size());
    for (size_t li = 0; li < f.triangleLists.size(); ++li) {
        const mv1::TriangleListBase& t = f.triangleLists[li];
        const mv1::MeshBase& mesh = f.meshes[t.mesh];
        const mv1::FrameBase& fr = f.frames[mesh.frame];
        ListBuffers& lb = buffers->lists[li];
        // Skinned lists use GL_STREAM_DRAW because drawMesh uploads them again on every draw.
        lb.skinned = base.lists[li].bonesPerVertex > 0;
        std::vector<Vertex> vertices(t.vertexIndices.size());
        for (size_t k = 0; k < vertices.size(); ++k) {
            const mv1::MeshVertex& mv = mesh.vertices[t.vertexIndices[k]];
            fillVertex(vertices[k], base.lists[li].vertices[k].position, base.lists[li].vertices[k].normal, mv,
                       fr.normals[mv.normalIndex]);
        }
        glGenVertexArrays(1, &lb.vao);
        glBindVertexArray(lb.vao);
        glGenBuffers(1, &lb.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, lb.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                     lb.skinned ? GL_STREAM_DRAW : GL_STATIC_DRAW);
        setupAttributes();
        glGenBuffers(1, &lb.ibo);
        // The element buffer binding is stored in the bound VAO.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lb.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(t.polygonIndices.size() * sizeof(uint16_t)),
                     t.polygonIndices.data(), GL_STATIC_DRAW);
        lb.indices = GLsizei(t.polygonIndices.size());
        // Unbinding keeps the next list's buffer binds out of this VAO.
        glBindVertexArray(0);
        // glBufferData has already copied the data, so moving the vector here is harmless.
        if (lb.skinned) lb.vertices = std::move(vertices);
    }
    base.gpu = buffers;
}

// Texture ids are zeroed even without a context, so a later uploadBase uploads them again.
void releaseBase(mv1::ModelBase& base) {
    for (auto& t : base.textures) {
        if (t.gpuTexture && available()) glDeleteTextures(1, &t.gpuTexture);
        t.gpuTexture = 0;
    }
    base.gpu.reset();
}

void flush() {
    if (available()) gfx::flush();
}

// The program is chosen and bound before its uniform locations are read. The user shader is used
// only when both stages resolve and link, otherwise the built-in one. Lighting needs it switched
// on and at least one direction, and only the first direction is used. Samplers 0 and 1 are
// unbound so each texture's own parameters apply.
bool beginDraw() {
    if (!init()) return false;
    gfx::applyState(gfx::Space::World);
    Renderer& s = r();
    s.current = s.program;
    if (mv1::MV1GetUseUserShader()) {
        const unsigned vs = shaders::glShader(shaders::selectedVertex());
        const unsigned ps = shaders::glShader(shaders::selectedPixel());
        if (vs && ps) {
            if (const unsigned p = shaders::program(vs, ps)) s.current = p;
        }
    }
    glUseProgram(s.current);
    setUniforms(s.current);
    if (s.current != s.program) shaders::bindStageTextures();
    glUniformMatrix4fv(s.uViewProj, 1, GL_FALSE, &camera::viewProjection().m[0][0]);
    if (s.uTexture0 >= 0) glUniform1i(s.uTexture0, 0);
    const std::vector<Vec3>& lights = camera::lightDirections();
    glUniform1i(s.uLighting, camera::lighting() && !lights.empty());
    if (!lights.empty()) glUniform3f(s.uLightDir, lights[0].x, lights[0].y, lights[0].z);
    glBindSampler(0, 0);
    glBindSampler(1, 0);
    return true;
}

// Relies on beginDraw having bound the program and cached its locations. A base that was never
// uploaded draws nothing.
void drawMesh(mv1::Model& m, int meshIndex) {
    Renderer& s = r();
    auto* buffers = static_cast<BaseBuffers*>(m.base->gpu.get());
    if (!buffers) return;
    const mv1::FileData& f = m.base->file;
    const mv1::MeshBase& mesh = f.meshes[meshIndex];
    const mv1::ModelMesh& mm = m.meshes[meshIndex];

    // Material colour, colour scale and opacity; blend and culling per mesh.
    float diffuse[4] = {1, 1, 1, 1};
    // Without a material: white colour, blend mode 0, full parameter. In blend mode 1 the
    // parameter scales alpha, so 128 with opacity 1 gives 128 / 255, about 0.50.
    int blend = 0, param = 255;
    GLuint texture = s.white, normalMap = 0;
    if (mesh.material >= 0) {
        const mv1::ModelMaterial& mat = m.materials[mesh.material];
        const mv1::MaterialBase& mb = f.materials[mesh.material];
        std::memcpy(diffuse, mat.diffuse, sizeof diffuse);
        blend = mat.blendMode;
        param = std::clamp(mat.blendParam, 0, 255);
        // Only the first entry of layer 0 is used, and only if it reached the GPU; otherwise the
        // white texture stays.
        if (!mb.layers[0].empty() && m.base->textures[mb.layers[0][0].texture].gpuTexture)
            texture = m.base->textures[mb.layers[0][0].texture].gpuTexture;
        if (!mb.layers[1].empty()) normalMap = m.base->textures[mb.layers[1][0].texture].gpuTexture;
    }
    if (mm.inherited.colourScaleSet)
        for (int k = 0; k < 4; ++k) diffuse[k] *= mm.inherited.colourScale[k];
    diffuse[3] *= mm.inherited.opacity;
    if (blend == 1) diffuse[3] *= float(param) / 255.0f;
    glUniform4fv(s.uDiffuse, 1, diffuse);
    glUniform1i(s.uVertexColour, mesh.useVertexDiffuse != 0);
    glEnable(GL_BLEND);
    // Mode 2 adds the source, scaled by its alpha, to the target. Other modes use ordinary alpha
    // blending.
    if (blend == 2) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Mode 0 disables culling, mode 2 culls front faces, and any other value culls back faces.
    if (mesh.cullMode == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(mesh.cullMode == 2 ? GL_FRONT : GL_BACK);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, normalMap ? normalMap : s.white);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);

    // Skinned vertices are already in world space, so they are drawn with this identity matrix.
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const mv1::Matrix4 world = mv1::toFull(m.frames[mesh.frame].world);
    // A mesh's triangle lists are contiguous, starting at firstTriList.
    for (int l = mesh.firstTriList; l < mesh.firstTriList + mesh.triListCount; ++l) {
        ListBuffers& lb = buffers->lists[l];
        glBindVertexArray(lb.vao);
        if (lb.skinned) {
            // Skinned vertices are moved on the CPU and drawn in world space.
            const mv1::ListVertices& lv = m.base->lists[l];
            const auto& use = f.frames[mesh.frame].useBones;
            std::vector<Vertex>& moved = s.moved;
            // Copying the uploaded vertices keeps UV, colour and tangents. Only position and
            // normal are replaced.
            moved.assign(lb.vertices.begin(), lb.vertices.end());
            for (size_t k = 0; k < moved.size(); ++k) {
                // Each vertex has bonesPerVertex weights, ended early by a negative bone. If the
                // first bone is negative, the frame's world matrix is used. Weights 0.7 on A and
                // 0.3 on B give 0.7A + 0.3B, built up from zero.
                const mv1::BoneWeight* w = &lv.bones[k * lv.bonesPerVertex];
                mv1::Matrix43 mat = m.frames[mesh.frame].world;
                if (w[0].bone >= 0) {
                    std::memset(mat.m, 0, sizeof mat.m);
                    for (int b = 0; b < lv.bonesPerVertex && w[b].bone >= 0; ++b)
                        mat = mv1::addScaled(mat, m.skinMatrices[use[w[b].bone]], w[b].weight);
                }
                const mv1::Float3 p = mv1::transformPoint(mat, lv.vertices[k].position);
                const mv1::Float3 n = mv1::transformDirection(mat, lv.vertices[k].normal);
                std::memcpy(moved[k].pos, &p, sizeof moved[k].pos);
                std::memcpy(moved[k].normal, &n, sizeof moved[k].normal);
            }
            glBindBuffer(GL_ARRAY_BUFFER, lb.vbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(moved.size() * sizeof(Vertex)), moved.data(), GL_STREAM_DRAW);
            glUniformMatrix4fv(s.uWorld, 1, GL_FALSE, identity);
        } else {
            glUniformMatrix4fv(s.uWorld, 1, GL_FALSE, &world.m[0][0]);
        }
        // GL_QUERY_RESULT waits for the GPU to finish this draw before the count is read.
        const bool counting = gfx::fillCounting();
        if (counting) {
            if (!s.samples) glGenQueries(1, &s.samples);
            glBeginQuery(GL_SAMPLES_PASSED, s.samples);
        }
        // A model draw is not tracked by rectangle, so drawing to framebuffer 0 marks the whole
        // back screen as drawn.
        if (gfx::targetFramebuffer() == 0) platform::backScreenDrawnWhole();
        glDrawElements(GL_TRIANGLES, lb.indices, GL_UNSIGNED_SHORT, nullptr);
        if (counting) {
            glEndQuery(GL_SAMPLES_PASSED);
            GLuint passed = 0;
            glGetQueryObjectuiv(s.samples, GL_QUERY_RESULT, &passed);
            gfx::countFill(gfx::FillLayer::Model, double(passed));
        }
        gfx::countDrawCall();
        // Counts triangle lists drawn, not meshes.
        ++s.meshDraws;
    }
    glBindVertexArray(0);
}

// Blending stays enabled. Only culling, the program and the active unit are reset.
void endDraw() {
    glDisable(GL_CULL_FACE);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
}

int meshDrawCount() { return r().meshDraws; }

}  // namespace LibHelper::modelgl
