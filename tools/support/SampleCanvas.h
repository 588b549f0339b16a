#pragma once
// An RGBA picture for the sample data, drawn with cairo: anti-aliased shapes,
// gradients and text in the sample fonts' typeface. Pixels come out with
// straight (not premultiplied) alpha, ready for a PNG.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Hue 0-360, saturation and value 0-1.
Colour hsv(float hue, float saturation, float value, uint8_t alpha = 255);
Colour mix(Colour a, Colour b, float t);
Colour withAlpha(Colour c, uint8_t alpha);

// Sets the cairo source to the colour.
void setColour(cairo_t* cr, Colour c);
// Adds a colour stop to a gradient.
void addStop(cairo_pattern_t* p, double offset, Colour c);

class Canvas {
public:
    Canvas(int width, int height, Colour background = {0, 0, 0, 0});
    ~Canvas();
    Canvas(const Canvas& other);
    Canvas& operator=(const Canvas& other);

    int width() const { return w_; }
    int height() const { return h_; }
    // The drawing context, for free-form drawing; callers save and restore its state.
    cairo_t* cr() const { return cr_; }
    // Straight-alpha RGBA rows.
    const std::vector<uint8_t>& pixels() const;

    // Replaces one pixel (no blending).
    void set(int x, int y, Colour c);
    void fillRect(double x, double y, double w, double h, Colour c);
    void frameRect(double x, double y, double w, double h, double thickness, Colour c);
    void fillCircle(double cx, double cy, double r, Colour c);
    // A ring whose outer edge has radius r.
    void ring(double cx, double cy, double r, double thickness, Colour c);
    void fillEllipse(double cx, double cy, double rx, double ry, Colour c);
    void line(double x0, double y0, double x1, double y1, double thickness, Colour c);
    void fillPolygon(const std::vector<float>& xy, Colour c);
    // UTF-8 text centred on (cx, cy), px high, with an outline of the given width
    // drawn under it when that is above zero.
    void text(double cx, double cy, const std::string& s, double px, Colour fill, Colour outline = {0, 0, 0, 0},
              double outlineWidth = 0);
    // The text's advance width at px.
    double textWidth(const std::string& s, double px) const;
    // The largest size up to maxPx at which the text fits the width.
    double fitText(const std::string& s, double width, double maxPx) const;
    // Multiplies every pixel's alpha by the given amount (0-1).
    void fade(double amount);

private:
    void ensureFont() const;
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    mutable std::vector<uint8_t> rgba_;
};

// Writes the canvas as a PNG file (one fast pass), creating its folder.
bool writeCanvas(const std::string& path, const Canvas& c);

}  // namespace tools
