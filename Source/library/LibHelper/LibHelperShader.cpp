/*
 * Keeps user vertex shaders, pixel shaders and constant buffers under handles in one table and
 * compiles GLSL read from data files. Each vertex and pixel shader pair is linked on demand, with
 * its uniform blocks and samplers bound by name through shaders::uniformSlot, and the program is
 * cached by pair. The selected vertex and pixel handles and 16 texture stages are shared state
 * that the renderer reads through the shaders:: functions. drawFullScreenShaderQuad pairs the
 * selected pixel shader with a built-in vertex shader over two triangles. Buffer updates and binds
 * flush batched drawing first, so draws already queued keep the old values.
 */
#include <epoxy/gl.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "Common/Log.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/GlProgram.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/ShaderTable.h"
#include "library/LibHelper/ShaderText.h"

namespace LibHelper {

namespace {

// The number of texture stages; it also bounds the sampler units bindByName assigns.
constexpr int kStages = 16;

// Maps pixels to clip space; for example, x from 0 to the target width goes from -1 to 1.
constexpr const char* kQuadVertexSource = R"(#version 330 core
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aDif;
layout(location = 2) in vec4 aSpc;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec2 aSUV;
uniform vec2 uTargetSize;
out vec4 vDif;
out vec4 vSpc;
out vec2 vUV;
out vec2 vSUV;
void main() {
    // Pixels, y down; the targets store the top row first.
    gl_Position = vec4(aPos.x / uTargetSize.x * 2.0 - 1.0, aPos.y / uTargetSize.y * 2.0 - 1.0, aPos.z, 1.0);
    vDif = aDif;
    vSpc = aSpc;
    vUV = aUV;
    vSUV = aSUV;
}
)";

// The field order matches attribute locations 0 to 4 set up in quadReady.
struct QuadVertex {
    float x, y, z, rhw;
    uint8_t dif[4];
    uint8_t spc[4];
    float u, v, su, sv;
};

enum class Kind { Vertex, Pixel, Buffer };

// object is a shader name for Vertex and Pixel and a buffer name for Buffer; memory is used only
// by Buffer.
struct Entry {
    Kind kind = Kind::Vertex;
    GLuint object = 0;          // shader or uniform buffer
    std::vector<float> memory;  // constant buffers: the CPU side
};

struct Table {
    std::unordered_map<int, Entry> entries;
    // Next handle to give out; it only grows, even across releaseShaders.
    int next = 0x40001;
    // Selected shader handles; 0 means none.
    int vertex = 0, pixel = 0;
    // Image handle per texture stage; 0 means empty.
    int stages[kStages] = {};
    // Link cache keyed by (vertex, pixel) shader objects; a value of 0 records a failed link.
    std::map<std::pair<GLuint, GLuint>, GLuint> programs;
    GLuint quadShader = 0, quadVao = 0, quadVbo = 0;
    GLuint stageSamplers[3] = {};  // by filter mode, made on first use
};

Table& table() {
    static Table t;
    return t;
}

// When set, note appends every noted call to this vector.
std::vector<ShaderCall>* callRecord = nullptr;

Entry* find(int handle) {
    auto it = table().entries.find(handle);
    return it == table().entries.end() ? nullptr : &it->second;
}

bool isSampler(GLenum type) {
    switch (type) {
        case GL_SAMPLER_1D: case GL_SAMPLER_2D: case GL_SAMPLER_3D: case GL_SAMPLER_CUBE:
        case GL_SAMPLER_2D_SHADOW: case GL_SAMPLER_2D_ARRAY: case GL_INT_SAMPLER_2D: case GL_UNSIGNED_INT_SAMPLER_2D:
            return true;
        default:
            return false;
    }
}

// A uniform block whose name has a slot below kFirstFreeBinding goes to that binding point. A
// sampler uniform whose slot is below 16 reads that texture unit. Names without a slot keep their
// defaults. glUniform1i acts on the current program, hence the use and reset around the loop.
void bindByName(GLuint program) {
    GLint blocks = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_BLOCKS, &blocks);
    for (GLint i = 0; i < blocks; ++i) {
        char name[256];
        glGetActiveUniformBlockName(program, static_cast<GLuint>(i), sizeof name, nullptr, name);
        const int n = shaders::uniformSlot(name);
        if (n >= 0 && n < shaders::kFirstFreeBinding) glUniformBlockBinding(program, static_cast<GLuint>(i), n);
    }
    GLint uniforms = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    glUseProgram(program);
    for (GLint i = 0; i < uniforms; ++i) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        const int n = shaders::uniformSlot(name);
        if (isSampler(type) && n >= 0 && n < kStages) glUniform1i(glGetUniformLocation(program, name), n);
    }
    glUseProgram(0);
}

int loadShader(const std::string& path, Kind kind) {
    if (!isLibraryStarted()) return -1;
    std::vector<uint8_t> bytes;
    if (!datafiles::read(resourcePath(path), bytes)) {
        if (!datafiles::archiveBroken())
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "shader %s: cannot read", path.c_str());
        return -1;
    }
    std::string source, error;
    // Turns the file's bytes into GLSL source, or gives an error message.
    if (!shaders::shaderSource(bytes, source, error)) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "shader %s: %s", path.c_str(), error.c_str());
        return -1;
    }
    const GLuint object =
        gl::compileShader(kind == Kind::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER, source, path);
    // A failed compile takes no handle.
    if (!object) return -1;
    const int handle = table().next++;
    table().entries[handle] = Entry{kind, object, {}};
    return handle;
}

// Deleted GL names can be handed out again, so every cached program using this shader on either
// side goes before the shader itself.
void forgetPrograms(GLuint shader) {
    auto& programs = table().programs;
    for (auto it = programs.begin(); it != programs.end();) {
        if (it->first.first == shader || it->first.second == shader) {
            glDeleteProgram(it->second);
            it = programs.erase(it);
        } else {
            ++it;
        }
    }
}

bool quadReady() {
    Table& t = table();
    // The VAO marks the quad as built; a failed compile returns false and is retried on the next
    // call.
    if (t.quadVao) return true;
    t.quadShader = gl::compileShader(GL_VERTEX_SHADER, kQuadVertexSource, "full-screen quad");
    if (!t.quadShader) return false;
    glGenVertexArrays(1, &t.quadVao);
    glGenBuffers(1, &t.quadVbo);
    glBindVertexArray(t.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, t.quadVbo);
    // Two triangles over the back screen, stored once; the diffuse colour carries
    // the corner's texture coordinates.
    constexpr float W = platform::kBackWidth, H = platform::kBackHeight;
    // Covers 0..W × 0..H. Red holds u and green holds v, and the normalised bytes reach the shader
    // as 0.0 or 1.0.
    const QuadVertex quad[6] = {
        {0, 0, 0, 1, {0, 0, 0, 255}, {}, 0, 0, 0, 0},   {W, 0, 0, 1, {255, 0, 0, 255}, {}, 1, 0, 0, 0},
        {0, H, 0, 1, {0, 255, 0, 255}, {}, 0, 1, 0, 0}, {W, 0, 0, 1, {255, 0, 0, 255}, {}, 1, 0, 0, 0},
        {W, H, 0, 1, {255, 255, 0, 255}, {}, 1, 1, 0, 0}, {0, H, 0, 1, {0, 255, 0, 255}, {}, 0, 1, 0, 0},
    };
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, dif)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, spc)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, su)));
    glBindVertexArray(0);
    return true;
}

void releaseShaders() {
    Table& t = table();
    // GL objects are deleted only while the library is started; otherwise they are just forgotten.
    if (isLibraryStarted()) {
        for (auto& [pair, program] : t.programs) glDeleteProgram(program);
        for (auto& [handle, e] : t.entries) {
            if (e.kind == Kind::Buffer)
                glDeleteBuffers(1, &e.object);
            else
                glDeleteShader(e.object);
        }
        if (t.quadShader) glDeleteShader(t.quadShader);
        if (t.quadVao) glDeleteVertexArrays(1, &t.quadVao);
        if (t.quadVbo) glDeleteBuffers(1, &t.quadVbo);
        for (GLuint sampler : t.stageSamplers)
            if (sampler) glDeleteSamplers(1, &sampler);
    }
    const int next = t.next;
    // Everything is reset except next, so a handle from before cannot match a new entry.
    t = Table{};
    t.next = next;
}

// The stages of the user shaders repeat their textures (the post effect tiles its
// paper and noise over the screen several times), with the current filter.
GLuint stageSampler() {
    // Filter 0 gives nearest, 1 gives linear, and anything else gives linear with anisotropy. One
    // sampler per mode is built once and kept.
    const int mode = gfx::filter() == 0 ? 0 : gfx::filter() == 1 ? 1 : 2;
    GLuint& sampler = table().stageSamplers[mode];
    if (sampler) return sampler;
    glGenSamplers(1, &sampler);
    const GLint filter = mode == 0 ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (mode == 2 && (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                      epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))) {
        GLfloat most = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        // Anisotropy is set to the driver's maximum or 16, whichever is lower.
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, most < 16.0f ? most : 16.0f);
    }
    return sampler;
}

}  // namespace

namespace shaders {

int selectedVertex() { return table().vertex; }
int selectedPixel() { return table().pixel; }

unsigned glShader(int handle) {
    const Entry* e = find(handle);
    // Buffers give 0, so program() refuses them.
    return e && e->kind != Kind::Buffer ? e->object : 0;
}

unsigned program(unsigned vertexShader, unsigned pixelShader) {
    // A missing shader on either side gives 0 without linking.
    if (!vertexShader || !pixelShader) return 0;
    auto& programs = table().programs;
    const auto key = std::make_pair(vertexShader, pixelShader);
    if (auto it = programs.find(key); it != programs.end()) return it->second;
    // A failed pair is remembered as 0, so it is not linked again every frame.
    const GLuint p = gl::linkProgram(vertexShader, pixelShader, "user");
    if (p) bindByName(p);
    programs[key] = p;
    return p;
}

void bindStageTextures() {
    const GLuint sampler = stageSampler();
    for (int stage = 0; stage < kStages; ++stage) {
        images::View v;
        // Empty stages, and images that no longer exist, are skipped and keep whatever that unit
        // already had bound.
        if (!table().stages[stage] || !images::view(table().stages[stage], v)) continue;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(stage));
        glBindTexture(GL_TEXTURE_2D, v.texture);
        glBindSampler(static_cast<GLuint>(stage), sampler);
    }
    // Unit 0 is made active again so later texture binds land on it.
    glActiveTexture(GL_TEXTURE0);
}

void shutDown() { releaseShaders(); }

void note(const char* name, int a, int b, int c) {
    if (callRecord) callRecord->push_back({name, a, b, c});
}

}  // namespace shaders

// The shader path needs working GLSL: the renderer's own programs built.
int getDirect3DVersion() { return gfx::available() ? 3 : 0; }

int getShaderVersion() { return gfx::available() ? 500 : 0; }

int loadVertexShader(const std::string& path) { return loadShader(path, Kind::Vertex); }

int loadPixelShader(const std::string& path) { return loadShader(path, Kind::Pixel); }

int createConstantBuffer(int size) {
    // size is in bytes, from 1 to 65536.
    if (!isLibraryStarted() || size <= 0 || size > 65536) return -1;
    Entry e;
    e.kind = Kind::Buffer;
    // Rounded up to whole 16-byte rows of 4 floats. For example, 20 bytes gives 2 rows, 8 floats,
    // 32 bytes.
    e.memory.assign(static_cast<size_t>((size + 15) / 16 * 4), 0.0f);
    glGenBuffers(1, &e.object);
    glBindBuffer(GL_UNIFORM_BUFFER, e.object);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(e.memory.size() * sizeof(float)), e.memory.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    const int handle = table().next++;
    table().entries[handle] = std::move(e);
    return handle;
}

// The memory is never resized, so the pointer holds until the handle is deleted or the shaders are
// released.
void* getConstantBufferMemory(int handle) {
    Entry* e = find(handle);
    return e && e->kind == Kind::Buffer ? e->memory.data() : nullptr;
}

int updateConstantBuffer(int handle) {
    shaders::note("updateConstantBuffer", handle);
    Entry* e = find(handle);
    if (!e || e->kind != Kind::Buffer) return -1;
    // Flushing first keeps draws already queued on the buffer's old contents.
    gfx::flush();
    glBindBuffer(GL_UNIFORM_BUFFER, e->object);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(e->memory.size() * sizeof(float)),
                    e->memory.data());
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    return 0;
}

int bindConstantBuffer(int handle, int shaderKind, int slot) {
    shaders::note("bindConstantBuffer", handle, shaderKind, slot);
    Entry* e = find(handle);
    // shaderKind must be 0 or 1 but is otherwise unused; both kinds share the same binding points.
    if (!e || e->kind != Kind::Buffer || (shaderKind != 0 && shaderKind != 1) || slot < 0 ||
        slot >= shaders::kFirstFreeBinding)
        return -1;
    gfx::flush();
    glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(slot), e->object);
    return 0;
}

int setVertexShader(int handle) {
    shaders::note("setVertexShader", handle);
    // Any handle below 1 clears the selection.
    if (handle < 1) {
        table().vertex = 0;
        return 0;
    }
    const Entry* e = find(handle);
    if (!e || e->kind != Kind::Vertex) return -1;
    table().vertex = handle;
    return 0;
}

int setPixelShader(int handle) {
    shaders::note("setPixelShader", handle);
    if (handle < 1) {
        table().pixel = 0;
        return 0;
    }
    const Entry* e = find(handle);
    if (!e || e->kind != Kind::Pixel) return -1;
    table().pixel = handle;
    return 0;
}

int setShaderTexture(int stage, int handle) {
    shaders::note("setShaderTexture", stage, handle);
    if (stage < 0 || stage >= kStages) return -1;
    // -1 empties the stage; any other handle must be a live image.
    if (handle == -1) {
        table().stages[stage] = 0;
        return 0;
    }
    if (!images::exists(handle)) return -1;
    table().stages[stage] = handle;
    return 0;
}

int deleteShaderHandle(int handle) {
    Entry* e = find(handle);
    if (!e) return -1;
    // Flushed first so queued draws do not use an object deleted below.
    gfx::flush();
    if (e->kind == Kind::Buffer) {
        glDeleteBuffers(1, &e->object);
    } else {
        forgetPrograms(e->object);
        glDeleteShader(e->object);
    }
    Table& t = table();
    // Deleting the selected shader leaves nothing selected.
    if (t.vertex == handle) t.vertex = 0;
    if (t.pixel == handle) t.pixel = 0;
    t.entries.erase(handle);
    return 0;
}

int deleteShaderHandleAndClear(int* handle) {
    if (!handle) return -1;
    const int result = deleteShaderHandle(*handle);
    *handle = 0;
    return result;
}

void drawFullScreenShaderQuad() {
    shaders::note("drawFullScreenShaderQuad");
    Table& t = table();
    if (!t.pixel || !gfx::available() || !quadReady()) return;
    // The pair is linked once and then served from the program cache.
    const GLuint program = shaders::program(t.quadShader, shaders::glShader(t.pixel));
    if (!program) return;
    // Screen state is applied before this program replaces the renderer's own.
    gfx::applyState(gfx::Space::Screen);
    glUseProgram(program);
    if (const GLint size = glGetUniformLocation(program, "uTargetSize"); size >= 0)
        glUniform2f(size, static_cast<float>(gfx::targetWidth()), static_cast<float>(gfx::targetHeight()));
    shaders::bindStageTextures();
    glBindVertexArray(t.quadVao);
    // On the default framebuffer the quad covers the whole back screen, so the platform is told.
    if (gfx::targetFramebuffer() == 0) platform::backScreenDrawnWhole();
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Fill counts as the target's area; for example, 1280 × 720 gives 921,600.
    gfx::countFill(gfx::FillLayer::Shader, double(gfx::targetWidth()) * double(gfx::targetHeight()));
    glBindVertexArray(0);
    glUseProgram(0);
    // Stage samplers are unbound so later texture drawing uses each texture's own parameters.
    for (int stage = 0; stage < kStages; ++stage) glBindSampler(static_cast<GLuint>(stage), 0);
    gfx::countDrawCall();
}

// Pass null to stop recording; the vector must outlive the recording.
void recordShaderCallsForTesting(std::vector<ShaderCall>* record) { callRecord = record; }

}  // namespace LibHelper
