#pragma once
// The one drawn style of the sample pictures: dark translucent panels with a
// gold rim, soft shadows and glows, spheres lit from the upper left.
#include "SampleCanvas.h"

namespace tools {

namespace style {

inline constexpr Colour kInk{16, 18, 32, 255};
inline constexpr Colour kNight{24, 28, 52, 255};
inline constexpr Colour kGold{226, 192, 116, 255};
inline constexpr Colour kPaper{238, 232, 214, 255};
inline constexpr Colour kWhite{255, 255, 255, 255};
inline constexpr double kPi = 3.14159265358979;

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A soft shadow under a rounded box.
void shadow(Canvas& c, double x, double y, double w, double h, double r, double spread, uint8_t alpha = 120);
// A dark translucent panel with a gold rim and a faint inner line.
void panel(Canvas& c, double x, double y, double w, double h, uint8_t alpha = 225, Colour tint = kNight,
           Colour rim = kGold);
// A light card (for dark text) with the same rim.
void card(Canvas& c, double x, double y, double w, double h);
// A radial glow fading from the colour at the centre to nothing at r.
void glow(Canvas& c, double cx, double cy, double r, Colour col);
// A lit sphere: light upper left, dark rim.
void sphere(Canvas& c, double cx, double cy, double r, Colour col);
// A vertical gradient over the whole canvas.
void verticalGradient(Canvas& c, Colour top, Colour bottom);
// A star with the given points, outer radius and inner ratio.
void starPath(cairo_t* cr, double cx, double cy, double r, int points, double inner, double turn);
// Calm, dark night-sky backdrop with faint hills; deterministic specks of stars.
void nightBackdrop(Canvas& c, double x, double y, double w, double h, unsigned seed);
// A small ornament: a diamond with a gold rim.
void diamond(Canvas& c, double cx, double cy, double r, Colour fill);

}  // namespace style

}  // namespace tools
