#include "SampleMovie.h"

#include <algorithm>
#include <cmath>

#include "MovieWriter.h"
#include "SampleCanvas.h"
#include "SampleFigures.h"
#include "SampleStyle.h"

namespace tools {


namespace {

constexpr double kPi = 3.14159265358979323846;
// Painted at a quarter of the screen and scaled up four times, which keeps the tree quick to make.
constexpr int kScale = 4;
constexpr double kW = kSampleMovieWidth / kScale, kH = kSampleMovieHeight / kScale;

struct Credit {
    const char* text;
    double from, to;  // the part of the movie it shows in
};
constexpr Credit kCredits[] = {{"Karuveni Nadoro", 0.05, 0.45}, {"Mira   Azuma   Shizuku   Miyako", 0.4, 0.75},
                               {"Thank you for playing", 0.7, 1.01}};

double smooth(double a, double b, double t) {
    const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// A ridge of hills: its height at x for a layer that drifts by `shift`.
double ridge(double x, double base, double amplitude, double shift) {
    return base - amplitude * (0.6 * std::sin((x + shift) * 0.021) + 0.4 * std::sin((x + shift) * 0.047 + 1.3));
}

void fillRidge(cairo_t* cr, double base, double amplitude, double shift, Colour colour) {
    cairo_move_to(cr, 0, kH);
    for (double x = 0; x <= kW; x += 4) cairo_line_to(cr, x, ridge(x, base, amplitude, shift));
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

// The last night of the journey turning into morning: the two heroines walk along a
// ridge under a sky that lightens, the moon sets and the sun comes up, while the
// credit lines fade in and out above them. The gold plate stays at the top left.
void paintEnding(double t, std::vector<uint8_t>& rgba) {
    Canvas c(static_cast<int>(kW), static_cast<int>(kH));
    cairo_t* cr = c.cr();
    const double dawn = smooth(0.15, 0.9, t);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kH * 0.8);
    addStop(sky, 0, mix({14, 16, 40, 255}, {70, 110, 180, 255}, static_cast<float>(dawn)));
    addStop(sky, 0.7, mix({40, 36, 80, 255}, {240, 170, 130, 255}, static_cast<float>(dawn)));
    addStop(sky, 1, mix({62, 48, 86, 255}, {255, 220, 160, 255}, static_cast<float>(dawn)));
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Stars fade as the sky lightens.
    unsigned seed = 7;
    for (int i = 0; i < 70; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double sx = (seed >> 8) % static_cast<unsigned>(kW);
        seed = seed * 1664525u + 1013904223u;
        const double sy = (seed >> 8) % static_cast<unsigned>(kH * 0.55);
        const double twinkle = 0.6 + 0.4 * std::sin(t * 20 + i);
        c.fillCircle(sx, sy, 0.7, {240, 240, 255, static_cast<uint8_t>(200 * (1 - dawn) * twinkle)});
    }
    // The moon sinks on the left, the sun rises on the right.
    c.fillCircle(90, 40 + 120 * t, 14, {250, 245, 220, static_cast<uint8_t>(255 * (1 - 0.7 * dawn))});
    style::glow(c, 370, 200 - 120 * dawn, 60, {255, 220, 140, static_cast<uint8_t>(200 * dawn)});
    c.fillCircle(370, 200 - 120 * dawn, 18, {255, 236, 170, 255});
    // Far hills drift slowly, nearer ones faster; the walkers' ridge is the nearest.
    fillRidge(cr, 190, 18, t * 30, mix({40, 40, 80, 255}, {150, 120, 150, 255}, static_cast<float>(dawn)));
    fillRidge(cr, 215, 12, 100 + t * 70, mix({30, 30, 60, 255}, {90, 90, 110, 255}, static_cast<float>(dawn)));
    // The near ridge is one flat colour, so the corner under it stays still.
    const Colour ground = mix({22, 24, 44, 255}, {60, 70, 70, 255}, static_cast<float>(dawn));
    cairo_move_to(cr, 0, kH);
    cairo_line_to(cr, 0, 232);
    cairo_curve_to(cr, 120, 205, 260, 205, kW, 214);
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    setColour(cr, ground);
    cairo_fill(cr);
    // Mira and Azuma walk side by side towards the sunrise.
    const double x = 150 + 70 * t;
    Pose pose;
    pose.facing = 0;
    pose.stride = 0.8;
    pose.phase = std::fmod(t * 6, 1.0);
    const double feet = 211;
    drawFigure(c, figureOf("Azuma"), x - 20, feet + 1, 36, pose);
    pose.phase = std::fmod(t * 6 + 0.5, 1.0);
    drawFigure(c, figureOf("Mira"), x + 12, feet, 34, pose);
    // Credit lines, one after the other in the sky above the walkers.
    for (const Credit& credit : kCredits) {
        const double alpha = smooth(credit.from, credit.from + 0.1, t) * (1 - smooth(credit.to - 0.1, credit.to, t));
        if (alpha <= 0) continue;
        Canvas line(static_cast<int>(kW), 40);
        line.text(kW / 2, 20, credit.text, &credit == kCredits ? 30 : 18, {255, 250, 235, 255}, {30, 24, 50, 255}, 2);
        line.fade(alpha);
        cairo_set_source_surface(cr, cairo_get_target(line.cr()), 0, 80);
        cairo_paint(cr);
    }
    // The gold plate.
    style::roundRect(cr, kSampleMovieCornerX / kScale, kSampleMovieCornerY / kScale, 100, 30, 4);
    setColour(cr, {230, 180, 40, 255});
    cairo_fill(cr);
    c.text(kSampleMovieCornerX / kScale + 50, kSampleMovieCornerY / kScale + 15, "ENDING", 16, {70, 40, 10, 255});
    rgba = c.pixels();
}

}  // namespace

bool writeSampleMovie(const std::string& file) {
    MovieContent movie;
    movie.width = kSampleMovieWidth;
    movie.height = kSampleMovieHeight;
    movie.paintWidth = kSampleMovieWidth / kScale;
    movie.paintHeight = kSampleMovieHeight / kScale;
    movie.fps = 15;
    movie.frameCount = kSampleMovieSeconds * movie.fps;
    movie.paintFrame = [&](int f, std::vector<uint8_t>& rgba) {
        paintEnding(static_cast<double>(f) / movie.frameCount, rgba);
    };
    // A rising arpeggio over a held chord, fading out at the end.
    const int samples = kSampleMovieSeconds * 48000;
    constexpr double kNotes[] = {262, 330, 392, 523, 392, 330, 440, 523};
    for (int i = 0; i < samples; ++i) {
        const double s = i / 48000.0;
        const double chord = 0.08 * (std::sin(2 * kPi * 131 * s) + std::sin(2 * kPi * 196 * s));
        const int note = static_cast<int>(s * 4) % 8;
        const double inNote = std::fmod(s * 4, 1.0);
        const double bell = 0.18 * std::sin(2 * kPi * kNotes[note] * s) * std::exp(-4 * inNote);
        const double fade = std::min(1.0, 2.0 * (1.0 - s / kSampleMovieSeconds));
        const auto v = static_cast<float>((chord + bell) * fade);
        movie.sound.push_back(v);
        movie.sound.push_back(v);
    }
    return writeMp4(file, movie);
}

}  // namespace tools
