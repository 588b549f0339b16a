#include "SampleCanvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tools {

namespace {

// 5x7 glyphs, one byte per row, bit 4 the leftmost column.
struct Glyph {
    char c;
    uint8_t rows[7];
};

constexpr Glyph kGlyphs[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},     {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {31, 2, 4, 2, 1, 17, 14}},     {'4', {2, 6, 10, 18, 31, 2, 2}},    {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},      {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},     {'K', {17, 18, 20, 24, 20, 18, 17}},
    {'L', {16, 16, 16, 16, 16, 16, 31}}, {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}},
    {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},  {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}}, {'W', {17, 17, 17, 21, 21, 21, 10}},
    {'X', {17, 17, 10, 4, 10, 17, 17}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},    {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'_', {0, 0, 0, 0, 0, 0, 31}},       {'-', {0, 0, 0, 31, 0, 0, 0}},      {'.', {0, 0, 0, 0, 0, 12, 12}},
    {'/', {1, 1, 2, 4, 8, 16, 16}},      {':', {0, 12, 12, 0, 12, 12, 0}},   {'!', {4, 4, 4, 4, 4, 0, 4}},
    {'?', {14, 17, 1, 2, 4, 0, 4}},      {'+', {0, 4, 4, 31, 4, 4, 0}},      {'%', {24, 25, 2, 4, 8, 19, 3}},
    {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},       {'#', {10, 10, 31, 10, 31, 10, 10}},
    {'=', {0, 0, 31, 0, 31, 0, 0}},      {'>', {8, 4, 2, 1, 2, 4, 8}},       {'<', {2, 4, 8, 16, 8, 4, 2}},
};

const Glyph* glyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;  // drawn as a space
}

uint8_t blendChannel(uint8_t dst, uint8_t src, float a) {
    return static_cast<uint8_t>(std::lround(dst + (src - dst) * a));
}

}  // namespace

Colour hsv(float hue, float s, float v, uint8_t alpha) {
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const int i = static_cast<int>(hue);
    const float f = hue - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r = v, g = t, b = p;
    switch (i) {
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        case 5: r = v, g = p, b = q; break;
        default: break;
    }
    auto byte = [](float x) { return static_cast<uint8_t>(std::clamp(std::lround(x * 255.0f), 0L, 255L)); };
    return {byte(r), byte(g), byte(b), alpha};
}

Colour mix(Colour a, Colour b, float t) {
    return {blendChannel(a.r, b.r, t), blendChannel(a.g, b.g, t), blendChannel(a.b, b.b, t), blendChannel(a.a, b.a, t)};
}

Canvas::Canvas(int width, int height, Colour bg) : w_(width), h_(height), rgba_(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = bg.r;
        rgba_[i + 1] = bg.g;
        rgba_[i + 2] = bg.b;
        rgba_[i + 3] = bg.a;
    }
}

// Source-over blending, so translucent shapes layer naturally.
void Canvas::set(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a == 0) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * w_ + x) * 4];
    if (c.a == 255 || p[3] == 0) {
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        return;
    }
    const float a = c.a / 255.0f;
    p[0] = blendChannel(p[0], c.r, a);
    p[1] = blendChannel(p[1], c.g, a);
    p[2] = blendChannel(p[2], c.b, a);
    p[3] = static_cast<uint8_t>(std::min(255L, std::lround(c.a + p[3] * (1 - a))));
}

void Canvas::fillRect(int x, int y, int w, int h, Colour c) {
    const int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(w_, x + w), y1 = std::min(h_, y + h);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) set(i, j, c);
}

void Canvas::frameRect(int x, int y, int w, int h, int t, Colour c) {
    fillRect(x, y, w, t, c);
    fillRect(x, y + h - t, w, t, c);
    fillRect(x, y + t, t, h - 2 * t, c);
    fillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Colour c) {
    if (rx <= 0 || ry <= 0) return;
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        if (dy * dy > 1) continue;
        const float dx = rx * std::sqrt(1 - dy * dy);
        const int xa = static_cast<int>(std::lround(cx - dx)), xb = static_cast<int>(std::lround(cx + dx));
        for (int x = std::max(0, xa); x < std::min(w_, xb); ++x) set(x, y, c);
    }
}

void Canvas::fillCircle(float cx, float cy, float r, Colour c) { fillEllipse(cx, cy, r, r, c); }

void Canvas::ring(float cx, float cy, float r, float t, Colour c) {
    const int y0 = static_cast<int>(cy - r - 1), y1 = static_cast<int>(cy + r + 1);
    const int x0 = static_cast<int>(cx - r - 1), x1 = static_cast<int>(cx + r + 1);
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            if (d <= r && d >= r - t) set(x, y, c);
        }
}

void Canvas::line(float x0, float y0, float x1, float y1, float t, Colour c) {
    const float len = std::hypot(x1 - x0, y1 - y0);
    if (len < 1e-3f) {
        fillCircle(x0, y0, t / 2, c);
        return;
    }
    const float nx = -(y1 - y0) / len * t / 2, ny = (x1 - x0) / len * t / 2;
    fillPolygon({x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny}, c);
}

void Canvas::fillPolygon(const std::vector<float>& xy, Colour c) {
    const size_t n = xy.size() / 2;
    if (n < 3) return;
    float minY = xy[1], maxY = xy[1];
    for (size_t i = 0; i < n; ++i) minY = std::min(minY, xy[2 * i + 1]), maxY = std::max(maxY, xy[2 * i + 1]);
    std::vector<float> xs;
    for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(h_ - 1, static_cast<int>(maxY)); ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            const float ax = xy[2 * i], ay = xy[2 * i + 1];
            const float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            if ((ay <= sy) != (by <= sy)) xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = std::max(0, static_cast<int>(std::lround(xs[k])));
                 x < std::min(w_, static_cast<int>(std::lround(xs[k + 1]))); ++x)
                set(x, y, c);
    }
}

int Canvas::textWidth(const std::string& s, int scale) {
    return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
}

int Canvas::fitScale(const std::string& s, int width, int maxScale) {
    int scale = maxScale;
    while (scale > 1 && textWidth(s, scale) > width) --scale;
    return scale;
}

void Canvas::text(int x, int y, const std::string& s, int scale, Colour c) {
    for (size_t k = 0; k < s.size(); ++k) {
        const Glyph* g = glyph(s[k]);
        if (!g) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row] & (16 >> col))
                    fillRect(x + static_cast<int>(k) * 6 * scale + col * scale, y + row * scale, scale, scale, c);
    }
}

void Canvas::label(float cx, float cy, const std::string& s, int scale, Colour c) {
    const int x = static_cast<int>(cx) - textWidth(s, scale) / 2, y = static_cast<int>(cy) - 7 * scale / 2;
    const Colour shadow{0, 0, 0, 200};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) text(x + dx * std::max(1, scale / 2), y + dy * std::max(1, scale / 2), s, scale, shadow);
    text(x, y, s, scale, c);
}

bool writeCanvas(const std::string& path, const Canvas& c) {
    const std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(c.width());
    image.height = static_cast<png_uint_32>(c.height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&image, path.c_str(), 0, c.pixels().data(), 0, nullptr) != 0;
}

}  // namespace tools
