/*
 * Implements the 2D drawing wrappers on top of the gfx batch and the image table. An image handle
 * resolves to a texture region through a 256-slot cache that empties whenever images::viewChanges
 * moves, and each sprite becomes a quad written straight into gfx::addQuad. Brightness, blend mode
 * and its parameter live in one settings record and are folded into imageColour whenever they
 * change, so each quad reads one packed colour. Pictures that list their filled parts draw only
 * those parts when drawn transparent onto a parallelogram. Loading, layer composition into
 * premultiplied images, render targets, clearing and presenting pass through to the image table,
 * GL and the platform.
 */
#include "library/LibHelper/LibHelperDraw.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/DrawState.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelperMovie.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/ShaderTable.h"

namespace LibHelper {

namespace {

// Every setter that changes these recomputes imageColour after storing blendMode, because alpha()
// reads it.
struct DrawSettings {
    int bright[3] = {255, 255, 255};
    int blendMode = 0;
    int blendParam = 255;
    uint32_t imageColour = 0xffffffffu;  // the vertex colour of an image, kept with the settings
};

DrawSettings& settings() {
    static DrawSettings s;
    return s;
}

// True for 0 and −1 only: −1 + 1 = 0 and 0 + 1 = 1 pass, while −2 wraps to a huge unsigned value
// and fails.
bool isNoHandle(int handle) { return static_cast<unsigned>(handle + 1) <= 1u; }

// Texture coordinates of an image's region.
struct Region {
    unsigned texture;
    float u0, v0, u1, v1;
    float w, h;
    const std::vector<images::Rect>* parts;  // null: the whole region is drawn
};

// The regions drawn lately, by handle: sprites come from few images, drawn thousands
// of times a frame. Valid while the image table's views stay as they were.
struct RegionCache {
    struct Entry {
        int handle = 0;
        Region region{};
    };
    // The slot is handle & 255, so handles 5 and 261 evict each other; a slot holding handle 0 is
    // empty, and region never takes it as a hit.
    Entry entries[256];
    // The change count the entries were filled under; any other count makes every entry stale.
    uint64_t changes = ~uint64_t{0};
};

RegionCache& regionCache() {
    static RegionCache cache;
    return cache;
}

// A handle not in the cache: asks the image table and remembers the answer.
[[gnu::noinline]] bool regionSlow(int handle, Region& out) {
    RegionCache& cache = regionCache();
    // A moved change count empties every slot before this lookup fills one.
    if (cache.changes != images::viewChanges()) {
        for (auto& e : cache.entries) e.handle = 0;
        cache.changes = images::viewChanges();
    }
    images::View v;
    // A handle that is not live is not cached, so each draw of it comes back here and fails.
    if (!images::view(handle, v)) return false;
    const float tw = static_cast<float>(v.textureWidth), th = static_cast<float>(v.textureHeight);
    out = {v.texture,
           static_cast<float>(v.x) / tw,
           static_cast<float>(v.y) / th,
           static_cast<float>(v.x + v.w) / tw,
           static_cast<float>(v.y + v.h) / th,
           static_cast<float>(v.w),
           static_cast<float>(v.h),
           v.parts};
    // view may have uploaded the texture just now: remember the region as of the new count.
    if (cache.changes != images::viewChanges()) {
        for (auto& other : cache.entries) other.handle = 0;
        cache.changes = images::viewChanges();
    }
    // Stored under the current count, so the next draw of this handle hits in region without
    // calling view.
    cache.entries[static_cast<unsigned>(handle) & 255u] = {handle, out};
    return true;
}

// The fast path: a slot whose handle and change count both match returns its region without asking
// the image table.
inline bool region(int handle, Region& out) {
    const RegionCache& cache = regionCache();
    const RegionCache::Entry& e = cache.entries[static_cast<unsigned>(handle) & 255u];
    if (e.handle == handle && handle != 0 && cache.changes == images::viewChanges()) [[likely]] {
        out = e.region;
        return true;
    }
    return regionSlow(handle, out);
}

// Corners top-left, top-right, bottom-right, bottom-left.
void emitQuad(unsigned texture, bool textureAlpha, const float* x, const float* y, float u0, float v0, float u1,
              float v1, uint32_t colour) {
    gfx::Key key;
    key.texture = texture;
    key.textureAlpha = textureAlpha;
    gfx::Vertex* quad = gfx::addQuad(key);
    // A null from addQuad drops the quad without an error.
    if (!quad) return;
    quad[0] = {x[0], y[0], 0, u0, v0, colour};
    quad[1] = {x[1], y[1], 0, u1, v0, colour};
    quad[2] = {x[2], y[2], 0, u1, v1, colour};
    quad[3] = {x[3], y[3], 0, u0, v1, colour};
}

// The parts of a picture that hold anything, for a quad that is a parallelogram (corners
// top-left, top-right, bottom-right, bottom-left): each part where the whole quad would
// put it, with the same texture coordinates there, all in the picture's one batch.
void emitParts(const Region& r, const float* x, const float* y, float u0, float v0, float u1, float v1,
               uint32_t colour) {
    gfx::Key key;
    key.texture = r.texture;
    // Each part corner is x[0] + a·e + b·f, a linear map that matches the quad's own two triangles
    // only for a parallelogram, which emitImage checks first.
    const float ex = x[1] - x[0], ey = y[1] - y[0];  // along the picture's rows
    const float fx = x[3] - x[0], fy = y[3] - y[0];  // down its columns
    for (const images::Rect& p : *r.parts) {
        // The part's span in the quad's own 0..1 coordinates (flipped pictures run backwards).
        float a0 = static_cast<float>(p.x) / r.w, a1 = static_cast<float>(p.x + p.w) / r.w;
        float b0 = static_cast<float>(p.y) / r.h, b1 = static_cast<float>(p.y + p.h) / r.h;
        // Mirrored spans keep texels in place: part x 10..30 of a 100-wide picture is 0.1..0.3,
        // flipped 0.9..0.7, and u0 + (u1 − u0)·0.9 with u0 and u1 swapped lands back on texel
        // column 10.
        if (u0 > u1) a0 = 1.0f - a0, a1 = 1.0f - a1;
        if (v0 > v1) b0 = 1.0f - b0, b1 = 1.0f - b1;
        gfx::Vertex* quad = gfx::addQuad(key);
        // When the batch refuses a quad, the parts after it are dropped as well.
        if (!quad) return;
        const float as[4] = {a0, a1, a1, a0}, bs[4] = {b0, b0, b1, b1};
        for (int k = 0; k < 4; ++k)
            quad[k] = {x[0] + ex * as[k] + fx * bs[k], y[0] + ey * as[k] + fy * bs[k], 0, u0 + (u1 - u0) * as[k],
                       v0 + (v1 - v0) * bs[k], colour};
    }
}

bool isParallelogram(const float* x, const float* y) {
    // Opposite corners share a midpoint (x0 + x2 = x1 + x3, likewise y) to within 0.001:
    // rectangles, rotated sprites and sheared quads pass, a trapezoid does not.
    return std::abs(x[0] + x[2] - x[1] - x[3]) < 1e-3f && std::abs(y[0] + y[2] - y[1] - y[3]) < 1e-3f;
}

void emitImage(const Region& r, bool transparent, const float* x, const float* y, bool flipX, bool flipY) {
    // Flipping swaps the region's edges, not the corners: u runs right to left on the same quad.
    const float u0 = flipX ? r.u1 : r.u0, u1 = flipX ? r.u0 : r.u1;
    const float v0 = flipY ? r.v1 : r.v0, v1 = flipY ? r.v0 : r.v1;
    // Drawn opaque, a clear texel is drawn too: only transparent drawing may leave parts out.
    if (r.parts && transparent && isParallelogram(x, y)) [[unlikely]] {
        emitParts(r, x, y, u0, v0, u1, v1, drawstate::imageColour());
        return;
    }
    emitQuad(r.texture, transparent, x, y, u0, v0, u1, v1, drawstate::imageColour());
}

void fillRect(float x1, float y1, float x2, float y2, uint32_t colour) {
    const float x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
    // Texture 0 with the shape colour: a plain filled rectangle, blended with its alpha.
    emitQuad(0, true, x, y, 0, 0, 1, 1, colour);
}

}  // namespace

namespace drawstate {

int alpha() {
    const DrawSettings& s = settings();
    // Only modes 1 and 2 turn the parameter into alpha; mode 0, premultiplied and any other mode
    // draw at full alpha.
    return s.blendMode == 1 || s.blendMode == 2 ? s.blendParam : 255;
}

uint32_t imageColour() { return settings().imageColour; }

// Shape colours take 0xRRGGBB as getColor builds it plus the blend alpha, but not the brightness.
uint32_t shapeColour(unsigned int colourValue) {
    return gfx::packColour(static_cast<int>(colourValue >> 16 & 255), static_cast<int>(colourValue >> 8 & 255),
                           static_cast<int>(colourValue & 255), alpha());
}

}  // namespace drawstate

// ---- images ----

namespace {

bool isMovieFile(const std::string& path) {
    // Case-insensitive match of the last four characters: "a.MP4" counts as a movie, a path
    // shorter than four never does.
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".mp4";
}

}  // namespace

void loadImage(const std::string& path, int* handle) {
    // Only an empty or failed handle (0 or −1) is filled; a live handle is left as it is and
    // nothing loads.
    if (!handle || !isNoHandle(*handle)) return;
    // A movie file opens as an image whose picture is the movie's current frame.
    if (isMovieFile(path)) {
        *handle = loadMovie(path);
        return;
    }
    *handle = images::load(path);
}

void loadSplitImage(const std::string& path, int count, int across, int down, int w, int h, int* handles) {
    if (!handles || count <= 0) return;
    // All or nothing: one live handle in the array stops the whole load.
    for (int i = 0; i < count; ++i)
        if (!isNoHandle(handles[i])) return;
    const std::vector<int> tiles = images::loadTiles(path, count, across, down, w, h);
    std::copy(tiles.begin(), tiles.end(), handles);
}

int makeScreen(float width, float height) {
    // Sizes are truncated: 640.9 becomes 640.
    return images::createTarget(static_cast<int>(width), static_cast<int>(height));
}

int getImageSize(int handle, int* width, int* height) {
    int w = 0, h = 0;
    // Either out pointer may be null; nothing is written on failure.
    if (!images::size(handle, w, h)) return -1;
    if (width) *width = w;
    if (height) *height = h;
    return 0;
}

void deleteImage(int* handle) {
    if (!handle) return;
    images::destroy(*handle);
    *handle = 0;
}

namespace {

// The layers over a clear picture, premultiplied, into `out` (w x h RGBA).
void composeLayers(const ImageLayer* layers, int count, int w, int h, std::vector<uint8_t>& out) {
    // Colour times alpha, in 0..1, as a screen would hold it after each layer.
    std::vector<float> colour(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0.0f);
    std::vector<uint8_t> layer;
    for (int i = 0; i < count; ++i) {
        int lw = 0, lh = 0;
        // A layer of another size, or one still loading or not live, is skipped and leaves the
        // picture as it was.
        if (!images::size(layers[i].handle, lw, lh) || lw != w || lh != h || !images::readPixels(layers[i].handle, layer))
            continue;
        // Mode 2 adds, scaled by its parameter clamped to 0..255; every other mode lays the layer
        // over what is there at full strength.
        const bool additive = layers[i].blendMode == 2;
        const float p = additive ? static_cast<float>(std::clamp(layers[i].parameter, 0, 255)) / 255.0f : 1.0f;
        for (size_t k = 0; k < colour.size(); k += 4) {
            // Over: colour = src·a + dst·(1 − a). A red texel at alpha 128 on clear gives red ≈
            // 0.502 and coverage 0.502, both 128 as bytes; an additive green texel at alpha 255
            // with parameter 128 then adds 0.502 to green and leaves coverage at 128.
            const float a = layer[k + 3] / 255.0f;
            for (size_t c = 0; c < 3; ++c) {
                const float added = layer[k + c] / 255.0f * a * p;
                colour[k + c] = std::min(1.0f, additive ? colour[k + c] + added : added + colour[k + c] * (1 - a));
            }
            // Additive layers leave the coverage as it was.
            if (!additive) colour[k + 3] = a + colour[k + 3] * (1 - a);
        }
    }
    out.resize(colour.size());
    // Rounded to the nearest byte; each channel was capped at 1 after every layer.
    for (size_t k = 0; k < out.size(); ++k) out[k] = static_cast<uint8_t>(std::lround(colour[k] * 255.0f));
}

}  // namespace

bool makePremultipliedImages(const ImageLayer* layers, int layersEach, int count, int* handles) {
    // layers holds count groups of layersEach; group i starts at layers[i · layersEach].
    if (!layers || !handles || layersEach <= 0 || count <= 0) return false;
    int w = 0, h = 0;
    for (int i = 0; i < count; ++i) {
        int pw = 0, ph = 0;
        // The first layer of each group sets the size and every group must match; on a mismatch
        // nothing is made and handles stay untouched.
        if (!images::size(layers[i * layersEach].handle, pw, ph) || (i > 0 && (pw != w || ph != h))) return false;
        w = pw, h = ph;
    }
    // The results share one texture, side by side, so they draw in one batch.
    const std::vector<int> made = images::createRow(w, h, count);
    // Failure gives −1 in every handle, so the first one tells for all.
    if (made.front() < 0) return false;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < count; ++i) {
        composeLayers(layers + i * layersEach, layersEach, w, h, pixels);
        images::update(made[static_cast<size_t>(i)], 0, 0, w, h, pixels.data());
        handles[i] = made[static_cast<size_t>(i)];
    }
    return true;
}

int deleteAllImages() {
    images::destroyAll();
    return 0;
}

int reloadAllImages() {
    images::reloadAll();
    return 0;
}

// ---- drawing ----

int drawRotaGraph(float x, float y, double scale, double angle, int handle, int transparent, int flipX, int flipY) {
    // The hot path of every sprite (bullets by the thousand): the quad is written
    // straight into the batch. The sine and cosine come first, in floats, so no
    // value of the quad waits across the call.
    float c = 1.0f, s = 0.0f;
    // angle 0 skips sin and cos and takes the axis-aligned path below.
    const bool turned = angle != 0.0;
    if (turned) {
        const float a = static_cast<float>(angle);
        c = std::cos(a);
        s = std::sin(a);
    }
    Region r;
    if (!region(handle, r)) return -1;
    // Parts need the general corner math, so the corners are built here and handed to emitImage,
    // which still checks the parallelogram.
    if (r.parts && transparent) [[unlikely]] {
        const double hw = r.w * scale * 0.5, hh = r.h * scale * 0.5;
        const double cx[4] = {-hw, hw, hw, -hw}, cy[4] = {-hh, -hh, hh, hh};
        float px[4], py[4];
        for (int k = 0; k < 4; ++k) {
            px[k] = static_cast<float>(x + cx[k] * c - cy[k] * s);
            py[k] = static_cast<float>(y + cx[k] * s + cy[k] * c);
        }
        emitImage(r, true, px, py, flipX != 0, flipY != 0);
        return 0;
    }
    gfx::Key key;
    key.texture = r.texture;
    key.textureAlpha = transparent != 0;
    gfx::Vertex* quad = gfx::addQuad(key);
    // A refused quad is dropped while still reporting success.
    if (!quad) return 0;
    const uint32_t colour = drawstate::imageColour();
    const float u0 = flipX ? r.u1 : r.u0, u1 = flipX ? r.u0 : r.u1;
    const float v0 = flipY ? r.v1 : r.v0, v1 = flipY ? r.v0 : r.v1;
    // Half-size scaled about the centre: a 32 x 16 image at scale 2 spans x ± 32 and y ± 16.
    const double hw = r.w * scale * 0.5, hh = r.h * scale * 0.5;
    if (!turned) {
        const float left = static_cast<float>(x - hw), right = static_cast<float>(x + hw);
        const float top = static_cast<float>(y - hh), bottom = static_cast<float>(y + hh);
        quad[0] = {left, top, 0, u0, v0, colour};
        quad[1] = {right, top, 0, u1, v0, colour};
        quad[2] = {right, bottom, 0, u1, v1, colour};
        quad[3] = {left, bottom, 0, u0, v1, colour};
        return 0;
    }
    // y grows downwards, so a positive angle turns clockwise on screen.
    const float w = static_cast<float>(hw), h = static_cast<float>(hh);
    // Each corner (cx, cy) goes to (x + cx·c − cy·s, y + cx·s + cy·c): at angle π/2 the top-right
    // (w, −h) lands at (x + h, y + w), below right of the centre.
    quad[0] = {x + -w * c - -h * s, y + -w * s + -h * c, 0, u0, v0, colour};
    quad[1] = {x + w * c - -h * s, y + w * s + -h * c, 0, u1, v0, colour};
    quad[2] = {x + w * c - h * s, y + w * s + h * c, 0, u1, v1, colour};
    quad[3] = {x + -w * c - h * s, y + -w * s + h * c, 0, u0, v1, colour};
    return 0;
}

int drawImage(int x, int y, int handle, int transparent) {
    int w = 0, h = 0;
    // x, y is the top-left corner: a 32 x 16 image at (100, 50) is centred at (116, 58).
    if (getImageSize(handle, &w, &h) != 0) return -1;
    return drawRotaGraph(static_cast<float>(x + w * 0.5), static_cast<float>(y + h * 0.5), 1.0, 0.0, handle,
                         transparent);
}

int drawStretched(float x, float y, float w, float h, int handle, int transparent) {
    // x, y is the centre here, and w, h the drawn size.
    return drawQuad(x - w / 2, y - h / 2, x + w / 2, y - h / 2, x + w / 2, y + h / 2, x - w / 2, y + h / 2, handle,
                    transparent);
}

int drawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int handle,
             int transparent) {
    Region r;
    // Corners 1 to 4 take the image's top-left, top-right, bottom-right and bottom-left.
    if (!region(handle, r)) return -1;
    const float px[4] = {x1, x2, x3, x4}, py[4] = {y1, y2, y3, y4};
    emitImage(r, transparent != 0, px, py, false, false);
    return 0;
}

int drawQuads(const float* corners, int count, int handle, int transparent) {
    Region r;
    // The handle is checked first: an invalid one gives −1 even for an empty list.
    if (!region(handle, r)) return -1;
    if (!corners || count <= 0) return 0;
    if (r.parts && transparent) [[unlikely]] {
        for (int i = 0; i < count; ++i) {
            // Eight floats a quad, corners in drawQuad's order.
            const float* c = corners + static_cast<std::ptrdiff_t>(i) * 8;
            const float px[4] = {c[0], c[2], c[4], c[6]}, py[4] = {c[1], c[3], c[5], c[7]};
            emitImage(r, true, px, py, false, false);
        }
        return 0;
    }
    gfx::Key key;
    key.texture = r.texture;
    key.textureAlpha = transparent != 0;
    // Room for every quad is taken at once and filled in place.
    gfx::Vertex* v = gfx::addQuads(key, static_cast<size_t>(count));
    if (!v) return 0;
    const uint32_t colour = drawstate::imageColour();
    for (int i = 0; i < count; ++i, v += 4, corners += 8) {
        v[0] = {corners[0], corners[1], 0, r.u0, r.v0, colour};
        v[1] = {corners[2], corners[3], 0, r.u1, r.v0, colour};
        v[2] = {corners[4], corners[5], 0, r.u1, r.v1, colour};
        v[3] = {corners[6], corners[7], 0, r.u0, r.v1, colour};
    }
    return 0;
}

int drawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill) {
    if (!gfx::available()) return -1;
    // Any two opposite corners will do.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const uint32_t c = drawstate::shapeColour(colour);
    const float l = static_cast<float>(x1), t = static_cast<float>(y1), r = static_cast<float>(x2),
                b = static_cast<float>(y2);
    // Boxes 2 pixels or less across are filled, as the ring would cover them anyway.
    if (fill || x2 - x1 <= 2 || y2 - y1 <= 2) {
        fillRect(l, t, r, b, c);
    } else {
        // A one-pixel ring on the inside of the box.
        fillRect(l, t, r, t + 1, c);
        // (10, 10)–(20, 15) gives rows y 10..11 and 14..15 across x 10..20, then columns x 10..11
        // and 19..20 over y 11..14, so no pixel is drawn twice.
        fillRect(l, b - 1, r, b, c);
        fillRect(l, t + 1, l + 1, b - 1, c);
        fillRect(r - 1, t + 1, r, b - 1, c);
    }
    return 0;
}

int drawBoxCentred(int x, int y, int w, int h, unsigned int colour, int fill) {
    // Integer halves: w 5 gives x − 2 to x + 2, four pixels wide.
    return drawBox(x - w / 2, y - h / 2, x + w / 2, y + h / 2, colour, fill);
}

int drawCircleGauge(int x, int y, double endPercent, int handle, double startPercent) {
    Region r;
    if (!region(handle, r)) return -1;
    // Nothing is drawn unless end is past start (NaN fails too); end is capped at start + 100, one
    // full turn.
    if (!(endPercent > startPercent)) return 0;
    constexpr double kTurn = 6.283185307179586;
    const double start = startPercent / 100.0 * kTurn;
    const double end = std::min(endPercent, startPercent + 100.0) / 100.0 * kTurn;
    // The fan reaches the image's rectangle, not a circle: a and b are its half sizes.
    const double a = r.w * 0.5, b = r.h * 0.5;
    // Angles run clockwise from twelve o'clock; with y down, direction (sin, -cos).
    auto edgePoint = [&](double angle, double& px, double& py) {
        const double dx = std::sin(angle), dy = -std::cos(angle);
        // The ray stops at the nearer of the vertical and horizontal edges: on a 100 x 100 image,
        // angle 0 gives (0, −50), and angle π/4 gives t ≈ 70.7, the corner (50, −50).
        const double tx = std::abs(dx) > 1e-12 ? a / std::abs(dx) : 1e300;
        const double ty = std::abs(dy) > 1e-12 ? b / std::abs(dy) : 1e300;
        const double t = std::min(tx, ty);
        px = dx * t;
        py = dy * t;
    };
    // Kept from call to call, so a gauge drawn every frame does not allocate.
    static thread_local std::vector<double> angles;
    static thread_local std::vector<gfx::Vertex> fan;
    angles.assign(1, start);
    // One corner direction per quadrant becomes a fan vertex so the edge follows the rectangle; k
    // starts a turn early so a start past one turn still finds every corner in range.
    const double corner = std::atan2(a, b);
    const double corners[4] = {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner};
    for (double k = std::floor(start / kTurn) - 1; k * kTurn <= end; ++k)
        for (double c : corners) {
            const double angle = c + k * kTurn;
            if (angle > start && angle < end) angles.push_back(angle);
        }
    angles.push_back(end);
    // Start and end stay first and last; only the corners between are sorted. A 0 to 25 gauge on a
    // square gives angles 0, π/4 and π/2, so two triangles.
    std::sort(angles.begin() + 1, angles.end() - 1);

    const float cx = static_cast<float>(x), cy = static_cast<float>(y);
    auto vertex = [&](double px, double py) {
        // Offsets from the centre map across the region: px −a gives u0, px a gives u1.
        const float u = r.u0 + static_cast<float>((px + a) / r.w) * (r.u1 - r.u0);
        const float v = r.v0 + static_cast<float>((py + b) / r.h) * (r.v1 - r.v0);
        return gfx::Vertex{cx + static_cast<float>(px), cy + static_cast<float>(py), 0, u, v,
                           drawstate::imageColour()};
    };
    fan.clear();
    double px0, py0;
    edgePoint(angles[0], px0, py0);
    for (size_t i = 1; i < angles.size(); ++i) {
        double px1, py1;
        edgePoint(angles[i], px1, py1);
        fan.push_back(vertex(0, 0));
        fan.push_back(vertex(px0, py0));
        fan.push_back(vertex(px1, py1));
        px0 = px1;
        py0 = py1;
    }
    gfx::Key key;
    key.texture = r.texture;
    // Plain triangles through gfx::add, each a centre, one edge point and the next.
    gfx::add(key, fan.data(), fan.size());
    return 0;
}

// ---- draw state ----

int setDrawArea(int x1, int y1, int x2, int y2) {
    gfx::setClip(x1, y1, x2, y2);
    return 0;
}

void setDrawBlendMode(int mode, int parameter) {
    DrawSettings& s = settings();
    parameter = std::clamp(parameter, 0, 255);
    // Premultiplied is set only through setDrawBlendPremultiplied; passed here it means mode 0.
    if (mode == gfx::kBlendPremultiplied) mode = 0;  // not one of the game's own modes
    // Unchanged settings return early and leave the batch's blend mode alone.
    if (mode == s.blendMode && parameter == s.blendParam) return;
    s.blendMode = mode;
    s.blendParam = parameter;
    // After blendMode is stored, since alpha() reads it.
    s.imageColour = gfx::packColour(s.bright[0], s.bright[1], s.bright[2], drawstate::alpha());
    // The batch only hears 0, 1 or 2; any other mode draws as 0 with full alpha.
    gfx::setBlendMode(mode == 1 || mode == 2 ? mode : 0);
}

void setDrawBlendPremultiplied() {
    DrawSettings& s = settings();
    if (s.blendMode == gfx::kBlendPremultiplied) return;
    s.blendMode = gfx::kBlendPremultiplied;
    // Parameter 255, so alpha() gives 255 in this mode.
    s.blendParam = 255;
    s.imageColour = gfx::packColour(s.bright[0], s.bright[1], s.bright[2], drawstate::alpha());
    gfx::setBlendMode(gfx::kBlendPremultiplied);
}

int setDrawBright(int red, int green, int blue) {
    DrawSettings& s = settings();
    s.bright[0] = std::clamp(red, 0, 255);
    s.bright[1] = std::clamp(green, 0, 255);
    s.bright[2] = std::clamp(blue, 0, 255);
    // Only the colour changes; the batch's blend mode stays.
    s.imageColour = gfx::packColour(s.bright[0], s.bright[1], s.bright[2], drawstate::alpha());
    return 0;
}

int setDrawMode(int mode) {
    gfx::setFilter(mode);
    return 0;
}

unsigned int getColor(int red, int green, int blue) {
    // Clamped channels as 0xRRGGBB: (300, −5, 128) gives 0xFF0080.
    return static_cast<unsigned>(std::clamp(red, 0, 255)) << 16 | static_cast<unsigned>(std::clamp(green, 0, 255)) << 8 |
           static_cast<unsigned>(std::clamp(blue, 0, 255));
}

int setDrawTarget(int target) {
    shaders::note("setDrawTarget", target);
    // Target 0 changes nothing; 1 is the back screen; any other value must be a render-target
    // image.
    if (target == 0) return 0;
    if (target == 1) {
        gfx::setTarget(0, platform::kBackWidth, platform::kBackHeight);
        return 0;
    }
    unsigned framebuffer = 0;
    int w = 0, h = 0;
    if (!images::target(target, framebuffer, w, h)) return -1;
    gfx::setTarget(framebuffer, w, h);
    return 0;
}

int setDrawTargetAndClear(int handle) {
    shaders::note("setDrawTargetAndClear", handle);
    // Nothing is cleared when the target can't be set.
    if (setDrawTarget(handle) != 0) return -1;
    clearScreen();
    return 0;
}

int clearScreen() {
    // Runs before the availability check and before any GL call below.
    gfx::finish();
    if (!gfx::available()) return -1;
    // 0 means the back screen, which lives in the platform's own framebuffer.
    const unsigned fb = gfx::targetFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, fb ? fb : platform::backScreenFramebuffer());
    // glClear honours the scissor and the depth write mask, so both are opened for a full clear.
    glDisable(GL_SCISSOR_TEST);
    // The back screen is opaque black; a render target becomes fully clear.
    glClearColor(0, 0, 0, fb ? 0.0f : 1.0f);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!fb) platform::backScreenCleared();
    // Counts the whole target's area, width times height, as cleared.
    gfx::countFill(gfx::FillLayer::Clear, double(gfx::targetWidth()) * double(gfx::targetHeight()));
    return 0;
}

int flipScreen() {
    if (!isLibraryStarted()) return -1;
    // Queued quads go out before the picture is shown.
    gfx::flush();
    platform::present();
    return 0;
}

std::vector<uint8_t> readBackScreenForTesting() {
    gfx::finish();
    if (!gfx::available()) return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(platform::kBackWidth) * platform::kBackHeight * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, platform::backScreenFramebuffer());
    // Packing 1 keeps rows tight, so the buffer is exactly width × height × 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Row 0 of the back screen is the top of the picture.
    glReadPixels(0, 0, platform::kBackWidth, platform::kBackHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace LibHelper

namespace LibHelper::images {

void drawRegion(int handle, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                uint32_t argb) {
    View v;
    if (!view(handle, v)) return;
    const float tw = static_cast<float>(v.textureWidth), th = static_cast<float>(v.textureHeight);
    const float left = static_cast<float>(v.x), top = static_cast<float>(v.y);
    // Source rectangle in image pixels, offset into the texture: sx 0 on a view starting at x 64
    // of a 256-wide texture gives u0 0.25.
    const float u0 = (left + sx) / tw, v0 = (top + sy) / th, u1 = (left + sx + sw) / tw, v1 = (top + sy + sh) / th;
    const DrawSettings& s = settings();
    // Each channel a·b/255: argb 0x80FFFFFF at full brightness and alpha 255 gives white at alpha
    // 128.
    auto mul = [](uint32_t a, int b) { return static_cast<int>(a * static_cast<uint32_t>(b) / 255u); };
    const uint32_t colour = gfx::packColour(mul(argb >> 16 & 255, s.bright[0]), mul(argb >> 8 & 255, s.bright[1]),
                                            mul(argb & 255, s.bright[2]), mul(argb >> 24, drawstate::alpha()));
    const float x[4] = {dx, dx + dw, dx + dw, dx}, y[4] = {dy, dy, dy + dh, dy + dh};
    // Always drawn with texture alpha, as one whole quad, ignoring the picture's parts.
    emitQuad(v.texture, true, x, y, u0, v0, u1, v1, colour);
}

}  // namespace LibHelper::images
