/*
 * Collects drawing into one batch per Key and sends each batch to GL with one shader program.
 * Callers add free vertices through add() or reserve quads through addQuads(), whose fast path
 * writes straight into the batch through g_quadWindow until closeWindow() folds the window back
 * into the counts. Any change of key, blend, filter, target, clip, depth or world matrix flushes
 * the pending batch first. A flush streams vertices and indices into GL buffers, or uses one
 * shared quad index pattern. With depth on, textured world pictures draw their opaque texels at
 * once and keep their translucent texels until something else draws, the target changes, or
 * finish() runs before the flip.
 */
#include "library/LibHelper/DrawBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>
#include <vector>

#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/GlProgram.h"

namespace LibHelper::gfx {

namespace {

// The matrix maps z to 0..w and the shader maps that to -w..w. For screen drawing, screenMatrix
// gives c = (2x/width - 1, 1 - 2y/height, 0.5, 1), so negating y puts pixel row 0 at clip y -1.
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

// uTexels takes the value of static_cast<int>(Texels), so its 0, 1 and 2 follow the order of that
// enum. The opaque/translucent split tests the texture's alpha alone, so vertex colour alpha never
// moves a texel between the two draws.
constexpr const char* kFragmentSource = R"(#version 330 core
const float kOpaque = 0.999;
uniform sampler2D uTexture;
uniform bool uTextureAlpha;
uniform bool uPremultiplied;
uniform int uTexels;  // 0 all, 1 opaque only, 2 translucent only
in vec2 vUV;
in vec4 vColour;
out vec4 fragColour;
void main() {
    vec4 t = texture(uTexture, vUV);
    if (!uTextureAlpha) t.a = 1.0;
    vec4 c = t * vColour;
    // Fully clear texels never touch colour or depth; premultiplied ones with colour add it.
    if (c.a <= 0.0 && (!uPremultiplied || c.r + c.g + c.b <= 0.0)) discard;
    if (uTexels == 1 && t.a < kOpaque) discard;
    if (uTexels == 2 && t.a >= kOpaque) discard;
    fragColour = c;
}
)";

// The order must stay All, Opaque, Translucent, because drawCollected passes the enumerator's
// number to the shader's uTexels.
enum class Texels { All, Opaque, Translucent };

// A batch's translucent texels, kept with the state they draw with.
struct Deferred {
    Key key;
    int blend = 0, filterMode = 0;
    unsigned framebuffer = 0;
    int width = 0, height = 0;
    int clip[4] = {};
    float world[16] = {};
    // Offsets into deferredVertices and deferredIndices. Index values stay relative to the batch's
    // first vertex, because drawCollected passes the vertex offset as the base vertex. A
    // quads-only entry copies no indices, but indexCount still gives how many the quad pattern
    // draws.
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool quadsOnly = true;
};

// Reached only through r(). It holds the GL objects, the batch being collected and the state the
// next flush draws with.
struct Renderer {
    bool ready = false;
    bool failed = false;
    // white is a 1x1 opaque white texture, bound when the key has no texture, so the vertex colour
    // shows unchanged. samplers is indexed by filterMode: 0 nearest, 1 linear, 2 linear with
    // anisotropy when available.
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0, quadIbo = 0, white = 0;
    GLuint samplers[3] = {0, 0, 0};
    GLint uMatrix = -1, uTexture = -1, uTextureAlpha = -1, uPremultiplied = -1, uTexels = -1;

    // The batch: vertices and the indices of its triangles or lines. Sized by hand
    // so that adding a quad is a few stores.
    std::vector<Vertex> vertices;
    // The vectors only grow; vertexCount and indexCount mark the part in use. In a quads-only
    // batch indexCount is kept at quads times 6, although those indices are not written.
    std::vector<uint32_t> indices;
    size_t vertexCount = 0, indexCount = 0;
    // A batch of quads alone needs no indices of its own: it draws with the fixed
    // quad pattern (0 1 2 0 2 3, then the same 4 further on) in quadIbo.
    bool quadsOnly = true;
    size_t quadPatternQuads = 0;  // quads quadIbo holds
    Key key;
    // The GL buffers are filled front to back across flushes and renewed only when full.
    size_t vertexCapacity = 0, indexCapacity = 0;  // in elements
    // Elements written into the current GL buffer storage since it was last renewed; stream()
    // appends past them.
    size_t vertexUsed = 0, indexUsed = 0;

    // Translucent texels of pictures in 3D wait until something other than such
    // pictures draws (the stage model, a 2D picture, another target, the flip),
    // so what lies behind them is in first. Cleared, not freed, each time.
    std::vector<Deferred> deferred;
    std::vector<Vertex> deferredVertices;
    std::vector<uint32_t> deferredIndices;

    // 2 adds the source, kBlendPremultiplied uses premultiplied alpha, and any other value blends
    // by source alpha (see bindTarget).
    int blend = 0;
    int filterMode = 0;
    unsigned framebuffer = 0;
    int width = platform::kBackWidth, height = platform::kBackHeight;
    // Corners x1, y1, x2, y2 in target pixels, with y1 <= y2 and x1 <= x2 kept by setClip;
    // bindTarget turns them into a scissor origin and size.
    int clip[4] = {0, 0, platform::kBackWidth, platform::kBackHeight};
    bool depthOn = false;
    // Column-major, as glUniformMatrix4fv reads it without transposing; toTarget indexes it the
    // same way.
    float world[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    uint64_t drawCalls = 0;
    // Starts at 1 and goes up on every sent batch and every release, so pendingBatch() changes
    // whenever the collected batch is replaced.
    uint64_t batches = 1;
};

Renderer& r() {
    static Renderer s;
    return s;
}

}  // namespace

// While end is set, the vertices up to next belong to the batch, although vertexCount does not
// count them yet.
QuadWindow g_quadWindow;

namespace {

bool g_fillCounting = false;
double g_fill[static_cast<int>(FillLayer::Count)] = {};

struct Point2 {
    double x, y;
};

// Area of a triangle after clipping it to the rectangle (Sutherland-Hodgman).
double clippedArea(const Point2* triangle, double x1, double y1, double x2, double y2) {
    Point2 a[9], b[9];
    int n = 3;
    std::copy(triangle, triangle + 3, a);
    auto clip = [&](auto inside, auto cross) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Point2 &p = a[i], &q = a[(i + 1) % n];
            const bool pin = inside(p), qin = inside(q);
            if (pin) b[m++] = p;
            if (pin != qin) b[m++] = cross(p, q);
        }
        n = m;
        std::copy(b, b + m, a);
    };
    auto atX = [](double x) {
        return [x](const Point2& p, const Point2& q) { return Point2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    auto atY = [](double y) {
        return [y](const Point2& p, const Point2& q) { return Point2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    clip([&](const Point2& p) { return p.x >= x1; }, atX(x1));
    clip([&](const Point2& p) { return p.x <= x2; }, atX(x2));
    clip([&](const Point2& p) { return p.y >= y1; }, atY(y1));
    clip([&](const Point2& p) { return p.y <= y2; }, atY(y2));
    double area = 0;
    for (int i = 0; i < n; ++i) area += a[i].x * a[(i + 1) % n].y - a[(i + 1) % n].x * a[i].y;
    return std::abs(area) * 0.5;
}

// Takes the quads written through the window into the batch's counts and closes it.
inline void closeWindow(Renderer& s) {
    // With no window open this leaves the counts alone. The window only exists in a quads-only
    // batch, so the index count follows from the quads: 40 vertices give 60.
    QuadWindow& w = g_quadWindow;
    if (!w.end) return;
    s.vertexCount = static_cast<size_t>(w.next - s.vertices.data());
    s.indexCount = s.vertexCount / 4 * 6;
    w = QuadWindow{};
}

void drawDeferred(Renderer& s);

// Registered as the before-flip hook, so the pending batch and any kept translucent texels reach
// the back screen before it is shown.
void flushHook() { finish(); }

// Lazy set-up. A failed shader build sets failed, so later calls return false at once instead of
// rebuilding. Before the library is started it returns false without setting failed.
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
    s.uPremultiplied = glGetUniformLocation(s.program, "uPremultiplied");
    s.uTexels = glGetUniformLocation(s.program, "uTexels");

    // The VAO records the three attributes at locations 0 to 2 as the vertex shader declares them.
    // Colour is four unsigned bytes normalised to 0..1.
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glGenBuffers(1, &s.quadIbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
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
    // Only the third sampler gets anisotropy, at most 16 or the driver's maximum if that is lower.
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

// A framebuffer of 0 stands for the platform's back screen. The scissor origin is clip[0],
// clip[1], and its size is the clip width and height. Culling is off, so quads draw whatever their
// winding.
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
    else if (s.blend == kBlendPremultiplied)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
}

// Only world drawing with depth on tests depth, and LEQUAL lets a surface drawn again at the same
// depth pass. Every other drawing neither tests nor writes depth.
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

// Pictures in 3D with their own transparency, drawn with depth: their opaque
// texels draw at once, their translucent ones after what is drawn behind them.
bool splitsTranslucentTexels(const Renderer& s) {
    return s.key.space == Space::World && s.depthOn && s.key.primitive == Primitive::Triangles && s.key.texture != 0 &&
           s.key.textureAlpha;
}

// Example with width 640: pixel x 0 gives -1 and x 640 gives 1. z is 0.5 for every vertex, which
// the vertex shader turns into clip z 0.
void screenMatrix(float* m, int width, int height) {
    // Pixels to clip space: x right, y down, z fixed mid-range.
    const float values[16] = {2.0f / static_cast<float>(width), 0, 0, 0, 0, -2.0f / static_cast<float>(height), 0, 0,
                              0, 0, 0, 0, -1, 1, 0.5f, 1};
    std::memcpy(m, values, sizeof values);
}

}  // namespace

void shutDown() { release(); }

bool available() { return init(); }

namespace {

// Room for `count` more vertices and `indices` more indices in the batch.
void growBatch(Renderer& s, size_t count, size_t indices) {
    s.vertices.resize(std::max(s.vertices.size() * 2, s.vertexCount + count));
    s.indices.resize(std::max(s.indices.size() * 2, s.indexCount + indices));
}

inline void reserveBatch(Renderer& s, size_t count, size_t indices) {
    if (s.vertexCount + count > s.vertices.size() || s.indexCount + indices > s.indices.size()) [[unlikely]]
        growBatch(s, count, indices);
}

// Starts a batch for the key, flushing one with another key.
bool begin(Renderer& s, const Key& key) {
    closeWindow(s);
    if (!s.ready && !init()) return false;
    if (s.vertexCount != 0 && !(key == s.key)) flush();
    s.key = key;
    return true;
}

// Copies `bytes` into the stream buffer bound at `target` past what earlier flushes
// used; renews the buffer only when it is full. Returns the byte offset.
size_t stream(GLenum target, size_t& capacity, size_t& used, size_t count, size_t size, const void* data) {
    if (used + count > capacity) {
        capacity = std::max(capacity, std::max<size_t>(count, size_t(1) << 16));
        while (capacity < count) capacity *= 2;
        glBufferData(target, static_cast<GLsizeiptr>(capacity * size), nullptr, GL_STREAM_DRAW);
        used = 0;
    }
    const size_t offset = used * size;
    void* to = glMapBufferRange(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(count * size),
                                GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (to) {
        std::memcpy(to, data, count * size);
        glUnmapBuffer(target);
    } else {
        glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(count * size), data);
    }
    used += count;
    return offset;
}

}  // namespace

// The fixed pattern for the quads written so far, when the batch stops being quads only.
void writeQuadIndices(Renderer& s) {
    for (uint32_t q = 0; q < s.vertexCount / 4; ++q) {
        uint32_t* index = &s.indices[q * 6];
        const uint32_t first = q * 4;
        index[0] = first, index[1] = first + 1, index[2] = first + 2;
        index[3] = first, index[4] = first + 2, index[5] = first + 3;
    }
    s.quadsOnly = false;
}

// The vertices form a plain triangle or line list in the key's primitive, indexed one to one. A
// count of 0 returns before any flush. Any add leaves the batch mixed until the next flush.
void add(const Key& key, const Vertex* vertices, size_t count) {
    Renderer& s = r();
    if (count == 0 || !begin(s, key)) return;
    reserveBatch(s, count, count);
    if (s.quadsOnly) writeQuadIndices(s);
    const uint32_t first = static_cast<uint32_t>(s.vertexCount);
    std::memcpy(&s.vertices[s.vertexCount], vertices, count * sizeof(Vertex));
    for (size_t i = 0; i < count; ++i) s.indices[s.indexCount + i] = first + static_cast<uint32_t>(i);
    s.vertexCount += count;
    s.indexCount += count;
}

namespace {

// Returns room for count quads whose corners 0 1 2 3 draw as triangles 0 1 2 and 0 2 3, or nullptr
// if the renderer cannot start. In a quads-only batch it also opens the window over the rest of
// the reserved room, so that later addQuads calls with this key need no function call beyond the
// check.
Vertex* addQuadsSlow(const Key& key, size_t count) {
    Renderer& s = r();
    if (!begin(s, key)) return nullptr;
    reserveBatch(s, count * 4, count * 6);
    const uint32_t first = static_cast<uint32_t>(s.vertexCount);
    if (s.quadsOnly) {
        // Room for the indices of every quad the window may take, should the batch
        // stop being quads only (writeQuadIndices fills them).
        const size_t quads = std::min(s.vertices.size() / 4, s.indices.size() / 6);
        g_quadWindow = {s.vertices.data() + first + count * 4, s.vertices.data() + quads * 4, s.key};
        s.vertexCount += count * 4;  // closeWindow sets the counts from the window
        s.indexCount += count * 6;
        return &s.vertices[first];
    }
    // A mixed batch writes the quad indices at once and opens no window, so each later addQuads
    // goes through this path until the batch is flushed.
    for (uint32_t q = 0; q < count; ++q) {
        uint32_t* index = &s.indices[s.indexCount + q * 6];
        const uint32_t corner = first + q * 4;
        index[0] = corner, index[1] = corner + 1, index[2] = corner + 2;
        index[3] = corner, index[4] = corner + 2, index[5] = corner + 3;
    }
    s.vertexCount += count * 4;
    s.indexCount += count * 6;
    return &s.vertices[first];
}

}  // namespace

Vertex* addQuadSlow(const Key& key) { return addQuadsSlow(key, 1); }

// On the fast path only the window pointer moves; closeWindow() later turns it into counts. With
// the window closed, next and end are equal, so the check fails for any count above 0. The
// returned vertices must be written before any call that may grow or flush the batch, because that
// can move the storage.
Vertex* addQuads(const Key& key, size_t count) {
    if (count == 0) return nullptr;
    QuadWindow& w = g_quadWindow;
    if (static_cast<size_t>(w.end - w.next) >= count * 4 && key == w.key) {
        Vertex* quads = w.next;
        w.next += count * 4;
        return quads;
    }
    return addQuadsSlow(key, count);
}

namespace {

// Where a batch vertex lands in target pixels; false behind the eye.
bool toTarget(const Renderer& s, const Vertex& v, Point2& out) {
    if (s.key.space == Space::Screen) {
        out = {v.x, v.y};
        return true;
    }
    const float* m = s.world;
    const double x = v.x * m[0] + v.y * m[4] + v.z * m[8] + m[12];
    const double y = v.x * m[1] + v.y * m[5] + v.z * m[9] + m[13];
    const double w = v.x * m[3] + v.y * m[7] + v.z * m[11] + m[15];
    if (w <= 1e-6) return false;
    out = {(x / w + 1.0) * 0.5 * s.width, (1.0 - y / w) * 0.5 * s.height};
    return true;
}

// Overdraw adds up, since every triangle counts its clipped area. For a quads-only batch, triangle
// t uses quad t / 2 and half t % 2. Example: t = 3 gives kQuad[3..5] = 0 2 3, so vertices 4 6 7.
void countBatchFill(const Renderer& s) {
    double pixels = 0;
    const size_t triangles = s.quadsOnly ? s.vertexCount / 4 * 2 : s.indexCount / 3;
    for (size_t t = 0; t < triangles; ++t) {
        Point2 p[3];
        bool seen = true;
        for (int k = 0; k < 3; ++k) {
            static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
            const size_t index = s.quadsOnly ? t / 2 * 4 + kQuad[t % 2 * 3 + k] : s.indices[t * 3 + k];
            seen = seen && toTarget(s, s.vertices[index], p[k]);
        }
        if (seen) pixels += clippedArea(p, s.clip[0], s.clip[1], s.clip[2], s.clip[3]);
    }
    countFill(s.key.space == Space::Screen ? FillLayer::Screen : FillLayer::World, pixels);
}

// Notes the part of the back screen the vertices can reach.
void noteDrawn(const Renderer& s, const Vertex* vertices, size_t vertexCount) {
    if (s.framebuffer != 0 || vertexCount == 0 || platform::backScreenAllDrawn()) return;
    if (s.key.space != Space::Screen) {
        platform::backScreenDrawnWhole();
        return;
    }
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (size_t i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].x), x1 = std::max(x1, vertices[i].x);
        y0 = std::min(y0, vertices[i].y), y1 = std::max(y1, vertices[i].y);
    }
    // A pixel beyond each side for lines and rounding; NaN or huge corners count as everything.
    auto toPixel = [](float v, float margin) {
        const float p = v + margin;
        return p > -1e6f && p < 1e6f ? static_cast<int>(std::floor(p)) : (margin < 0 ? -1000000 : 1000000);
    };
    platform::backScreenDrawn(std::max(toPixel(x0, -1.0f), s.clip[0]), std::max(toPixel(y0, -1.0f), s.clip[1]),
                              std::min(toPixel(x1, 2.0f), s.clip[2]), std::min(toPixel(y1, 2.0f), s.clip[3]));
}

// Sends vertices with the renderer's current state; texels picks which of the
// picture's texels draw (the translucent ones without depth writes).
void drawCollected(Renderer& s, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                   size_t indexCount, bool quadsOnly, Texels texels) {
    noteDrawn(s, vertices, vertexCount);
    bindTarget();
    bindDepth(s.key.space);
    if (texels == Texels::Translucent) glDepthMask(GL_FALSE);
    glUseProgram(s.program);
    float m[16];
    if (s.key.space == Space::World)
        std::memcpy(m, s.world, sizeof m);
    else
        screenMatrix(m, s.width, s.height);
    glUniformMatrix4fv(s.uMatrix, 1, GL_FALSE, m);
    glUniform1i(s.uTexture, 0);
    glUniform1i(s.uTextureAlpha, s.key.textureAlpha ? 1 : 0);
    glUniform1i(s.uPremultiplied, s.blend == kBlendPremultiplied ? 1 : 0);
    glUniform1i(s.uTexels, static_cast<int>(texels));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.key.texture ? s.key.texture : s.white);
    glBindSampler(0, s.samplers[s.filterMode]);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const size_t vertexOffset =
        stream(GL_ARRAY_BUFFER, s.vertexCapacity, s.vertexUsed, vertexCount, sizeof(Vertex), vertices);
    size_t indexOffset = 0;
    if (quadsOnly) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.quadIbo);
        if (s.quadPatternQuads < vertexCount / 4) {
            size_t quads = std::max<size_t>(s.quadPatternQuads * 2, 4096);
            while (quads < vertexCount / 4) quads *= 2;
            std::vector<uint32_t> pattern(quads * 6);
            for (uint32_t q = 0; q < quads; ++q) {
                const uint32_t first = q * 4;
                const uint32_t six[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
                std::memcpy(&pattern[size_t(q) * 6], six, sizeof six);
            }
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pattern.size() * sizeof(uint32_t)),
                         pattern.data(), GL_STATIC_DRAW);
            s.quadPatternQuads = quads;
        }
    } else {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
        indexOffset = stream(GL_ELEMENT_ARRAY_BUFFER, s.indexCapacity, s.indexUsed, indexCount, sizeof(uint32_t),
                             indices);
    }
    glDrawElementsBaseVertex(s.key.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES,
                             static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(indexOffset), static_cast<GLint>(vertexOffset / sizeof(Vertex)));
    glBindVertexArray(0);
    glBindSampler(0, 0);
    ++s.drawCalls;
}

// Keeps the batch's translucent texels for after the opaque world.
void defer(Renderer& s) {
    Deferred d;
    d.key = s.key;
    d.blend = s.blend;
    d.filterMode = s.filterMode;
    d.framebuffer = s.framebuffer;
    d.width = s.width, d.height = s.height;
    std::memcpy(d.clip, s.clip, sizeof d.clip);
    std::memcpy(d.world, s.world, sizeof d.world);
    d.firstVertex = s.deferredVertices.size();
    d.vertexCount = s.vertexCount;
    d.firstIndex = s.deferredIndices.size();
    d.indexCount = s.indexCount;
    d.quadsOnly = s.quadsOnly;
    s.deferredVertices.insert(s.deferredVertices.end(), s.vertices.begin(),
                              s.vertices.begin() + static_cast<std::ptrdiff_t>(s.vertexCount));
    if (!s.quadsOnly)
        s.deferredIndices.insert(s.deferredIndices.end(), s.indices.begin(),
                                 s.indices.begin() + static_cast<std::ptrdiff_t>(s.indexCount));
    s.deferred.push_back(d);
}

// Draws the kept translucent texels in the order they came, each with the state
// it was drawn with, then restores the renderer's own.
void drawDeferred(Renderer& s) {
    if (s.deferred.empty()) return;
    const Key key = s.key;
    const int blend = s.blend, filterMode = s.filterMode, width = s.width, height = s.height;
    const unsigned framebuffer = s.framebuffer;
    const bool depthOn = s.depthOn;
    int clip[4];
    float world[16];
    std::memcpy(clip, s.clip, sizeof clip);
    std::memcpy(world, s.world, sizeof world);
    for (const Deferred& d : s.deferred) {
        s.key = d.key;
        s.blend = d.blend;
        s.filterMode = d.filterMode;
        s.framebuffer = d.framebuffer;
        s.width = d.width, s.height = d.height;
        s.depthOn = true;
        std::memcpy(s.clip, d.clip, sizeof d.clip);
        std::memcpy(s.world, d.world, sizeof d.world);
        drawCollected(s, s.deferredVertices.data() + d.firstVertex, d.vertexCount,
                      s.deferredIndices.data() + d.firstIndex, d.indexCount, d.quadsOnly, Texels::Translucent);
    }
    s.deferred.clear();
    s.deferredVertices.clear();
    s.deferredIndices.clear();
    s.key = key;
    s.blend = blend, s.filterMode = filterMode, s.framebuffer = framebuffer;
    s.width = width, s.height = height;
    s.depthOn = depthOn;
    std::memcpy(s.clip, clip, sizeof clip);
    std::memcpy(s.world, world, sizeof world);
}

}  // namespace

// An empty batch, or one collected while the renderer is not ready, is dropped and kept
// translucent texels stay waiting. A split batch leaves the kept texels in place, so translucent
// parts of consecutive world pictures pile up. Any other batch draws them first, so they lie under
// it. Fill is counted once, before drawing.
void flush() {
    Renderer& s = r();
    closeWindow(s);
    if (s.vertexCount == 0 || !s.ready) {
        s.vertexCount = s.indexCount = 0;
        s.quadsOnly = true;
        return;
    }
    const bool split = splitsTranslucentTexels(s);
    // Anything else drawn goes over the world: its translucent texels first.
    if (!split) drawDeferred(s);
    if (g_fillCounting && s.key.primitive == Primitive::Triangles) countBatchFill(s);
    drawCollected(s, s.vertices.data(), s.vertexCount, s.indices.data(), s.indexCount, s.quadsOnly,
                  split ? Texels::Opaque : Texels::All);
    if (split) defer(s);
    ++s.batches;
    s.vertexCount = s.indexCount = 0;
    s.quadsOnly = true;
}

// Only the pending batch changes, and only if it uses `from`; kept translucent texels do not.
// Example: uScale 0.5 turns u = 1.0 into 0.5. The key now names `to`, so a later add with the old
// key flushes this batch.
void retexture(unsigned from, unsigned to, float uScale, float vScale) {
    Renderer& s = r();
    closeWindow(s);
    if (s.vertexCount == 0 || s.key.texture != from) return;
    for (size_t i = 0; i < s.vertexCount; ++i) {
        s.vertices[i].u *= uScale;
        s.vertices[i].v *= vScale;
    }
    s.key.texture = to;
}

// flush() alone keeps deferred texels after a split batch, so this also draws them.
void finish() {
    flush();
    if (r().ready) drawDeferred(r());
}

// Blend is not part of Key, so a change flushes with the old mode first; setting the same mode
// does nothing.
void setBlendMode(int mode) {
    if (mode == r().blend) return;
    flush();
    r().blend = mode;
}
int blendMode() { return r().blend; }

// Values outside 0..2 fall back to 0, nearest.
void setFilter(int mode) {
    if (mode < 0 || mode > 2) mode = 0;
    if (mode == r().filterMode) return;
    flush();
    r().filterMode = mode;
}
int filter() { return r().filterMode; }

// Always flushes and draws the kept texels onto the old target, then resets the clip to the whole
// new target.
void setTarget(unsigned framebuffer, int width, int height) {
    Renderer& s = r();
    flush();
    drawDeferred(s);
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

// Corners are clamped to the target, and an inverted range becomes empty: x1 = 50, x2 = 20 gives a
// clip 0 pixels wide. Only a real change flushes.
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

// Only a pending world batch uses the matrix, so a pending screen batch keeps collecting across
// the change.
void setWorldMatrix(const float* viewProjection) {
    Renderer& s = r();
    if (std::memcmp(viewProjection, s.world, sizeof s.world) == 0) return;
    closeWindow(s);
    if (s.vertexCount != 0 && s.key.space == Space::World) flush();
    std::memcpy(s.world, viewProjection, sizeof s.world);
}

// Prepares GL for drawing done outside the batch in the given space. World drawing leaves kept
// translucent texels waiting so they later cover it; any other space draws them first.
void applyState(Space space) {
    flush();
    if (!init()) return;
    // Models are the world the pictures stand in; anything else draws over it.
    if (space != Space::World) drawDeferred(r());
    bindTarget();
    bindDepth(space);
}

// For draws made outside this batcher, so drawCallCount() covers them too.
void countDrawCall() { ++r().drawCalls; }

// Every call zeroes the totals, whether counting is turned on or off.
void setFillCounting(bool on) {
    g_fillCounting = on;
    std::fill(std::begin(g_fill), std::end(g_fill), 0.0);
}
bool fillCounting() { return g_fillCounting; }
void countFill(FillLayer layer, double pixels) {
    if (g_fillCounting) g_fill[static_cast<int>(layer)] += pixels;
}
const double* fillCounts() { return g_fill; }
// Gives 0 when the renderer cannot start.
unsigned sampler() { return init() ? r().samplers[r().filterMode] : 0; }
uint64_t drawCallCount() { return r().drawCalls; }
uint64_t pendingBatch() { return r().batches; }

// GL objects are deleted only if they were created. All state, including kept texels and a failed
// flag, returns to its defaults, so a later init() tries again. The window is cleared because it
// points into the vectors just freed. drawCalls carries over and batches goes up by one.
void release() {
    Renderer& s = r();
    if (s.ready) {
        glDeleteProgram(s.program);
        glDeleteVertexArrays(1, &s.vao);
        glDeleteBuffers(1, &s.vbo);
        glDeleteBuffers(1, &s.ibo);
        glDeleteBuffers(1, &s.quadIbo);
        glDeleteTextures(1, &s.white);
        glDeleteSamplers(3, s.samplers);
    }
    g_quadWindow = QuadWindow{};
    const uint64_t calls = s.drawCalls, batches = s.batches;
    s = Renderer{};
    s.drawCalls = calls;
    s.batches = batches + 1;
}

}  // namespace LibHelper::gfx
