#include "library/LibHelper/DrawBatch.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/GlProgram.h"

namespace LibHelper::gfx {

namespace {

constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColour;
uniform mat4 uMatrix;
out vec2 vUV;
out vec4 vColour;
void main() {
    // Row-vector matrices with y up and z in 0..w; the targets store the top row first.
    vec4 c = uMatrix * vec4(aPos, 1.0);
    gl_Position = vec4(c.x, -c.y, 2.0 * c.z - c.w, c.w);
    vUV = aUV;
    vColour = aColour;
}
)";

constexpr const char* kFragmentSource = R"(#version 330 core
uniform sampler2D uTexture;
uniform bool uTextureAlpha;
in vec2 vUV;
in vec4 vColour;
out vec4 fragColour;
void main() {
    vec4 t = texture(uTexture, vUV);
    if (!uTextureAlpha) t.a = 1.0;
    vec4 c = t * vColour;
    if (c.a <= 0.0) discard;  // fully clear texels never touch colour or depth
    fragColour = c;
}
)";

struct Renderer {
    bool ready = false;
    bool failed = false;
    GLuint program = 0, vao = 0, vbo = 0, white = 0;
    GLuint samplers[3] = {0, 0, 0};
    GLint uMatrix = -1, uTexture = -1, uTextureAlpha = -1;

    std::vector<Vertex> vertices;
    Key key;

    int blend = 0;
    int filterMode = 0;
    unsigned framebuffer = 0;
    int width = platform::kBackWidth, height = platform::kBackHeight;
    int clip[4] = {0, 0, platform::kBackWidth, platform::kBackHeight};
    bool depthOn = false;
    float world[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    uint64_t drawCalls = 0;
};

Renderer& r() {
    static Renderer s;
    return s;
}

void flushHook() { flush(); }

bool init() {
    Renderer& s = r();
    if (s.ready) return true;
    if (s.failed || !isLibraryStarted()) return false;
    s.program = gl::buildProgram(kVertexSource, kFragmentSource, "2D batch");
    if (!s.program) {
        s.failed = true;
        return false;
    }
    s.uMatrix = glGetUniformLocation(s.program, "uMatrix");
    s.uTexture = glGetUniformLocation(s.program, "uTexture");
    s.uTextureAlpha = glGetUniformLocation(s.program, "uTextureAlpha");

    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);

    glGenSamplers(3, s.samplers);
    const GLint filters[3] = {GL_NEAREST, GL_LINEAR, GL_LINEAR};
    for (int i = 0; i < 3; ++i) {
        glSamplerParameteri(s.samplers[i], GL_TEXTURE_MIN_FILTER, filters[i]);
        glSamplerParameteri(s.samplers[i], GL_TEXTURE_MAG_FILTER, filters[i]);
        glSamplerParameteri(s.samplers[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(s.samplers[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        GLfloat most = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        glSamplerParameterf(s.samplers[2], GL_TEXTURE_MAX_ANISOTROPY_EXT, most < 16.0f ? most : 16.0f);
    }
    platform::setBeforeFlip(flushHook);
    s.ready = true;
    return true;
}

void bindTarget() {
    Renderer& s = r();
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer ? s.framebuffer : platform::backScreenFramebuffer());
    glViewport(0, 0, s.width, s.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.clip[0], s.clip[1], s.clip[2] - s.clip[0], s.clip[3] - s.clip[1]);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    if (s.blend == 2)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
}

void bindDepth(Space space) {
    if (space == Space::World && r().depthOn) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
}

void screenMatrix(float* m, int width, int height) {
    // Pixels to clip space: x right, y down, z fixed mid-range.
    const float values[16] = {2.0f / static_cast<float>(width), 0, 0, 0, 0, -2.0f / static_cast<float>(height), 0, 0,
                              0, 0, 0, 0, -1, 1, 0.5f, 1};
    std::memcpy(m, values, sizeof values);
}

}  // namespace

void shutDown() { release(); }

bool available() { return init(); }

void add(const Key& key, const Vertex* vertices, size_t count) {
    if (count == 0 || !init()) return;
    Renderer& s = r();
    if (!s.vertices.empty() && !(key == s.key)) flush();
    s.key = key;
    s.vertices.insert(s.vertices.end(), vertices, vertices + count);
}

void flush() {
    Renderer& s = r();
    if (s.vertices.empty() || !s.ready) {
        s.vertices.clear();
        return;
    }
    bindTarget();
    bindDepth(s.key.space);
    glUseProgram(s.program);
    float m[16];
    if (s.key.space == Space::World)
        std::memcpy(m, s.world, sizeof m);
    else
        screenMatrix(m, s.width, s.height);
    glUniformMatrix4fv(s.uMatrix, 1, GL_FALSE, m);
    glUniform1i(s.uTexture, 0);
    glUniform1i(s.uTextureAlpha, s.key.textureAlpha ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.key.texture ? s.key.texture : s.white);
    glBindSampler(0, s.samplers[s.filterMode]);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vertices.size() * sizeof(Vertex)), s.vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(s.key.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, 0,
                 static_cast<GLsizei>(s.vertices.size()));
    glBindVertexArray(0);
    glBindSampler(0, 0);
    ++s.drawCalls;
    s.vertices.clear();
}

void setBlendMode(int mode) {
    if (mode == r().blend) return;
    flush();
    r().blend = mode;
}
int blendMode() { return r().blend; }

void setFilter(int mode) {
    if (mode < 0 || mode > 2) mode = 0;
    if (mode == r().filterMode) return;
    flush();
    r().filterMode = mode;
}
int filter() { return r().filterMode; }

void setTarget(unsigned framebuffer, int width, int height) {
    Renderer& s = r();
    flush();
    s.framebuffer = framebuffer;
    s.width = width;
    s.height = height;
    s.clip[0] = s.clip[1] = 0;
    s.clip[2] = width;
    s.clip[3] = height;
}
unsigned targetFramebuffer() { return r().framebuffer; }
int targetWidth() { return r().width; }
int targetHeight() { return r().height; }

void setClip(int x1, int y1, int x2, int y2) {
    Renderer& s = r();
    auto clampTo = [](int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); };
    x1 = clampTo(x1, s.width);
    x2 = clampTo(x2, s.width);
    y1 = clampTo(y1, s.height);
    y2 = clampTo(y2, s.height);
    if (x2 < x1) x2 = x1;
    if (y2 < y1) y2 = y1;
    const int c[4] = {x1, y1, x2, y2};
    if (std::memcmp(c, s.clip, sizeof c) == 0) return;
    flush();
    std::memcpy(s.clip, c, sizeof c);
}

void setDepth(bool on) {
    if (on == r().depthOn) return;
    flush();
    r().depthOn = on;
}
bool depth() { return r().depthOn; }

void setWorldMatrix(const float* viewProjection) {
    Renderer& s = r();
    if (std::memcmp(viewProjection, s.world, sizeof s.world) == 0) return;
    if (!s.vertices.empty() && s.key.space == Space::World) flush();
    std::memcpy(s.world, viewProjection, sizeof s.world);
}

void applyState(Space space) {
    flush();
    if (!init()) return;
    bindTarget();
    bindDepth(space);
}

void countDrawCall() { ++r().drawCalls; }
unsigned sampler() { return init() ? r().samplers[r().filterMode] : 0; }
uint64_t drawCallCount() { return r().drawCalls; }

void release() {
    Renderer& s = r();
    if (s.ready) {
        glDeleteProgram(s.program);
        glDeleteVertexArrays(1, &s.vao);
        glDeleteBuffers(1, &s.vbo);
        glDeleteTextures(1, &s.white);
        glDeleteSamplers(3, s.samplers);
    }
    const uint64_t calls = s.drawCalls;
    s = Renderer{};
    s.drawCalls = calls;
}

}  // namespace LibHelper::gfx
