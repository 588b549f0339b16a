#pragma once
// A small RGBA raster for the sample pictures: shapes, outlines and labels in a
// built-in 5x7 pixel font.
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

class Canvas {
public:
    Canvas(int width, int height, Colour background = {0, 0, 0, 0});
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }

    void set(int x, int y, Colour c);
    void fillRect(int x, int y, int w, int h, Colour c);
    void frameRect(int x, int y, int w, int h, int thickness, Colour c);
    void fillCircle(float cx, float cy, float r, Colour c);
    void ring(float cx, float cy, float r, float thickness, Colour c);
    void fillEllipse(float cx, float cy, float rx, float ry, Colour c);
    void line(float x0, float y0, float x1, float y1, float thickness, Colour c);
    // A filled convex or concave polygon (even-odd rule).
    void fillPolygon(const std::vector<float>& xy, Colour c);
    // Text in the 5x7 font at the given pixel scale, top-left at (x, y);
    // lower-case letters are drawn as capitals.
    void text(int x, int y, const std::string& s, int scale, Colour c);
    // The largest scale (at least 1) at which the text fits the width.
    static int fitScale(const std::string& s, int width, int maxScale);
    static int textWidth(const std::string& s, int scale);
    // Text centred on (cx, cy) with a one-pixel dark outline.
    void label(float cx, float cy, const std::string& s, int scale, Colour c);

private:
    int w_, h_;
    std::vector<uint8_t> rgba_;
};

// Writes the canvas as a PNG file (one fast pass), creating its folder.
bool writeCanvas(const std::string& path, const Canvas& c);

}  // namespace tools
