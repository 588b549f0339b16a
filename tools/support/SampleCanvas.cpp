/*
 * Wraps a cairo ARGB32 image surface and its drawing context in a copyable Canvas, with colour
 * helpers (HSV conversion, blending, alpha) that turn 8-bit Colour values into cairo sources.
 * Shape and text methods build a path on the shared context, set the source and fill or stroke it,
 * putting back any line cap or fill rule they change so later calls start from cairo's defaults.
 * Text uses one FreeType-backed typeface, opened lazily and shared by every canvas. pixels() turns
 * cairo's premultiplied native-endian words into straight-alpha RGBA bytes, which writeCanvas
 * hands to libpng.
 */
#include "SampleCanvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "SampleFonts.h"

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979;

// Linear interpolation of one channel, rounded; a = 0 keeps dst and a = 1 gives src.
uint8_t blendChannel(uint8_t dst, uint8_t src, float a) {
    return static_cast<uint8_t>(std::lround(dst + (src - dst) * a));
}

// The sample fonts' typeface, opened once and kept for the life of the program
// (cairo's font caches refer to it).
cairo_font_face_t* sampleFace() {
    // Built on first call by a static initialiser, so every canvas shares one face; if FreeType or
    // the font file fails it stays null and ensureFont leaves cairo's default font in place.
    static cairo_font_face_t* face = [] {
        FT_Library library = nullptr;
        FT_Face ft = nullptr;
        if (FT_Init_FreeType(&library) || FT_New_Face(library, kSampleFontSource, 0, &ft)) return (cairo_font_face_t*)nullptr;
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

}  // namespace

Colour hsv(float hue, float s, float v, uint8_t alpha) {
    // Wraps any hue into [0, 360) and then into six sectors, e.g. -30 gives fmod -30, +360 is 330,
    // /60 is 5.5, so sector i = 5 with f = 0.5.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const int i = static_cast<int>(hue);
    const float f = hue - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // These starting values are sector 0 (red rising to yellow), which the default case keeps.
    float r = v, g = t, b = p;
    switch (i) {
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        case 5: r = v, g = p, b = q; break;
        default: break;
    }
    // Rounds and clamps each 0-1 component to a byte, so values slightly outside range still give
    // 0 or 255.
    auto byte = [](float x) { return static_cast<uint8_t>(std::clamp(std::lround(x * 255.0f), 0L, 255L)); };
    return {byte(r), byte(g), byte(b), alpha};
}

Colour mix(Colour a, Colour b, float t) {
    return {blendChannel(a.r, b.r, t), blendChannel(a.g, b.g, t), blendChannel(a.b, b.b, t), blendChannel(a.a, b.a, t)};
}

Colour withAlpha(Colour c, uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

void addStop(cairo_pattern_t* p, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

Canvas::Canvas(int width, int height, Colour bg)
    : w_(width), h_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // A new image surface starts fully transparent, so a background with zero alpha needs no
    // paint; SOURCE replaces pixels rather than blending over them.
    if (bg.a) {
        cairo_save(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        setColour(cr_, bg);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Delegates to the main constructor for a transparent surface of the same size, then copies the
// source pixels with SOURCE so alpha is carried over exactly.
Canvas::Canvas(const Canvas& o) : Canvas(o.w_, o.h_) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, o.surface_, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

Canvas& Canvas::operator=(const Canvas& o) {
    if (this == &o) return *this;
    // Copy-and-swap: the temporary takes the old surface and context and frees them when it goes
    // out of scope; rgba_ is not swapped because pixels() rebuilds it on every call.
    Canvas copy(o);
    std::swap(w_, copy.w_);
    std::swap(h_, copy.h_);
    std::swap(surface_, copy.surface_);
    std::swap(cr_, copy.cr_);
    return *this;
}

const std::vector<uint8_t>& Canvas::pixels() const {
    // Flush so drawing still pending in cairo reaches the memory read below.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    rgba_.resize(static_cast<size_t>(w_) * h_ * 4);
    for (int y = 0; y < h_; ++y) {
        // Rows are stride bytes apart, which can exceed width * 4, so each row is addressed from
        // the stride.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* out = &rgba_[static_cast<size_t>(y) * w_ * 4];
        for (int x = 0; x < w_; ++x, out += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            out[3] = static_cast<uint8_t>(a);
            // A fully transparent pixel has no recoverable colour; writing zeros also avoids
            // dividing by zero.
            if (!a) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                // Shifts 16, 8 and 0 pick red, green and blue out of the native-endian ARGB word.
                const uint32_t v = (p >> (16 - 8 * k)) & 255;
                // Undoes premultiplication with rounding, e.g. stored 64 at alpha 128 gives (16320
                // + 64) / 128 = 128; the min guards rounding past 255.
                out[k] = static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
            }
        }
    }
    return rgba_;
}

void Canvas::set(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    auto* p = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface_)) + x;
    // Premultiplies for cairo's storage, e.g. red 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100.
    auto pre = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
    *p = static_cast<uint32_t>(c.a) << 24 | pre(c.r) << 16 | pre(c.g) << 8 | pre(c.b);
    // Tells cairo the pixel was changed behind its back so later drawing and reads see it.
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}

void Canvas::fillRect(double x, double y, double w, double h, Colour c) {
    cairo_rectangle(cr_, x, y, w, h);
    setColour(cr_, c);
    cairo_fill(cr_);
}

void Canvas::frameRect(double x, double y, double w, double h, double t, Colour c) {
    // Insets the path by half the thickness so the stroke stays inside the box, e.g. x 0, w 10, t
    // 2 strokes along 1..9 and covers 0..10.
    cairo_rectangle(cr_, x + t / 2, y + t / 2, w - t, h - t);
    cairo_set_line_width(cr_, t);
    setColour(cr_, c);
    cairo_stroke(cr_);
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Colour c) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    // The arc is built in the scaled space; restoring before the fill leaves the path as an
    // ellipse while later drawing is unscaled.
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr_);
    setColour(cr_, c);
    cairo_fill(cr_);
}

void Canvas::fillCircle(double cx, double cy, double r, Colour c) { fillEllipse(cx, cy, r, r, c); }

void Canvas::ring(double cx, double cy, double r, double t, Colour c) {
    // The stroke runs from r - t to r, so when r is at most half the thickness there is no inner
    // edge and nothing is drawn.
    if (r <= t / 2) return;
    // Starts a fresh sub-path so no line joins the current point to the arc's start.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r - t / 2, 0, 2 * kPi);
    cairo_set_line_width(cr_, t);
    setColour(cr_, c);
    cairo_stroke(cr_);
}

void Canvas::line(double x0, double y0, double x1, double y1, double t, Colour c) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_set_line_width(cr_, t);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    setColour(cr_, c);
    cairo_stroke(cr_);
    // Puts back cairo's default cap so frameRect, ring and the other strokes on this context keep
    // square ends.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Canvas::fillPolygon(const std::vector<float>& xy, Colour c) {
    // xy holds x, y pairs; fewer than three points cannot enclose an area.
    if (xy.size() < 6) return;
    cairo_move_to(cr_, xy[0], xy[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr_, xy[i], xy[i + 1]);
    cairo_close_path(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr_, c);
    cairo_fill(cr_);
    // Back to cairo's default so later fills on this context are not affected.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

void Canvas::ensureFont() const {
    if (cairo_font_face_t* face = sampleFace()) cairo_set_font_face(cr_, face);
}

double Canvas::textWidth(const std::string& s, double px) const {
    ensureFont();
    cairo_set_font_size(cr_, px);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    return e.x_advance;
}

double Canvas::fitText(const std::string& s, double width, double maxPx) const {
    const double w = textWidth(s, maxPx);
    // Assumes advance grows in proportion to size: text 200 wide at maxPx 40 into width 150 gives
    // 40 * 150 / 200 = 30; empty or zero-width text keeps maxPx.
    return w <= width || w <= 0 ? maxPx : maxPx * width / w;
}

void Canvas::text(double cx, double cy, const std::string& s, double px, Colour fill, Colour outline, double outlineWidth) {
    ensureFont();
    cairo_set_font_size(cr_, px);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    // Centred on the advance and on the typeface's cap band, so lines of one size align.
    const double x = cx - e.x_advance / 2, y = cy + (fe.ascent - fe.descent) / 2 - px * 0.06;
    cairo_move_to(cr_, x, y);
    cairo_text_path(cr_, s.c_str());
    if (outlineWidth > 0) {
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked at twice its width under the fill, so the fill hides the inner
        // half and outlineWidth shows outside the glyphs; stroke_preserve keeps the path for that
        // fill.
        cairo_set_line_width(cr_, outlineWidth * 2);
        setColour(cr_, outline);
        cairo_stroke_preserve(cr_);
    }
    setColour(cr_, fill);
    cairo_fill(cr_);
}

void Canvas::fade(double amount) {
    cairo_save(cr_);
    // DEST_IN keeps the destination scaled by the source alpha, so every premultiplied channel is
    // multiplied by amount.
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(cr_, 0, 0, 0, amount);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

bool writeCanvas(const std::string& path, const Canvas& c) {
    const std::filesystem::path p(path);
    // Missing folders are created first; create_directories throws if that fails.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(c.width());
    image.height = static_cast<png_uint_32>(c.height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Row stride 0 lets libpng compute it from the width; pixels() supplies the straight-alpha
    // rows PNG_FORMAT_RGBA expects, and a nonzero return means success.
    return png_image_write_to_file(&image, path.c_str(), 0, c.pixels().data(), 0, nullptr) != 0;
}

}  // namespace tools
