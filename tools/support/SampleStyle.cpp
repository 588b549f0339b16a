/*
 * Draws the sample pictures' shared decorations with cairo on a Canvas: rounded boxes, shadows,
 * panels, cards, glows, spheres, gradients, stars, a night backdrop and diamonds. roundRect and
 * starPath only add a path to the context and leave the fill or stroke to the caller, while the
 * others fill or stroke what they build. Each gradient pattern is created, set as the source for
 * one fill and then destroyed. nightBackdrop alone brackets its work in save and restore, so its
 * clip ends with it.
 */
#include "SampleStyle.h"

#include <cmath>

namespace tools::style {

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side so opposite arcs cannot overlap, e.g. w=40, h=20,
    // r=15 gives r=10.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Four quarter arcs run clockwise from the top right corner, and cairo joins each arc to the
    // previous one with a straight edge.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void shadow(Canvas& c, double x, double y, double w, double h, double r, double spread, uint8_t alpha) {
    cairo_t* cr = c.cr();
    const int steps = 6;
    // Six boxes are filled from the widest to the narrowest, each at alpha/steps, so the darkness
    // builds up toward the box; with alpha 120 each layer adds 20.
    for (int i = steps; i >= 1; --i) {
        const double s = spread * i / steps;
        // Every layer is shifted down by a third of the spread, so the shadow falls below the box.
        roundRect(cr, x - s, y - s + spread / 3, w + 2 * s, h + 2 * s, r + s);
        setColour(cr, {0, 0, 0, static_cast<uint8_t>(alpha / steps)});
        cairo_fill(cr);
    }
}

void panel(Canvas& c, double x, double y, double w, double h, uint8_t alpha, Colour tint, Colour rim) {
    cairo_t* cr = c.cr();
    // The corner radius is at most 18 or a quarter of the shorter side.
    const double r = std::min(18.0, std::min(w, h) / 4);
    shadow(c, x, y, w, h, r, std::min(16.0, std::min(w, h) / 6));
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(g, 0, withAlpha(mix(tint, kWhite, 0.08f), alpha));
    addStop(g, 1, withAlpha(mix(tint, kInk, 0.5f), alpha));
    roundRect(cr, x, y, w, h, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The rim is 2 to 4 units thick, e.g. a 90 high panel gives 3; it is inset by t/2 because
    // cairo centres strokes on the path.
    const double t = std::max(2.0, std::min(4.0, std::min(w, h) / 30));
    roundRect(cr, x + t / 2, y + t / 2, w - t, h - t, r - t / 2);
    cairo_set_line_width(cr, t);
    setColour(cr, rim);
    cairo_stroke(cr);
    // The faint inner line is drawn only when the box leaves room for its 2.5t inset on both
    // sides.
    if (w > 4 * t + 8 && h > 4 * t + 8) {
        roundRect(cr, x + 2.5 * t, y + 2.5 * t, w - 5 * t, h - 5 * t, std::max(1.0, r - 2.5 * t));
        cairo_set_line_width(cr, 1);
        setColour(cr, withAlpha(rim, 90));
        cairo_stroke(cr);
    }
}

void card(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    const double r = std::min(14.0, std::min(w, h) / 4);
    shadow(c, x, y, w, h, r, 12);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(g, 0, kPaper);
    addStop(g, 1, mix(kPaper, {200, 186, 150, 255}, 0.6f));
    roundRect(cr, x, y, w, h, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The 1.5 inset is half the line width, so the 3 wide rim stays inside the card.
    roundRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r);
    cairo_set_line_width(cr, 3);
    setColour(cr, mix(kGold, kInk, 0.25f));
    cairo_stroke(cr);
}

void glow(Canvas& c, double cx, double cy, double r, Colour col) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(g, 0, col);
    addStop(g, 0.4, withAlpha(col, static_cast<uint8_t>(col.a / 2)));
    addStop(g, 1, withAlpha(col, 0));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sphere(Canvas& c, double cx, double cy, double r, Colour col) {
    cairo_t* cr = c.cr();
    // The inner circle sits up and left of the centre, which places the highlight there.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
    addStop(g, 0, mix(col, kWhite, 0.75f));
    addStop(g, 0.45, col);
    addStop(g, 1, mix(col, kInk, 0.55f));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void verticalGradient(Canvas& c, Colour top, Colour bottom) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.height());
    addStop(g, 0, top);
    addStop(g, 1, bottom);
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void starPath(cairo_t* cr, double cx, double cy, double r, int points, double inner, double turn) {
    for (int i = 0; i < points * 2; ++i) {
        // Vertices start at the top, turned by turn, and alternate outer and inner radius every
        // pi/points, e.g. 10 vertices 36 degrees apart for 5 points.
        const double a = turn - kPi / 2 + i * kPi / points;
        const double rr = i % 2 ? r * inner : r;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

void nightBackdrop(Canvas& c, double x, double y, double w, double h, unsigned seed) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(g, 0, {14, 16, 38, 255});
    addStop(g, 0.65, {38, 36, 78, 255});
    addStop(g, 1, {62, 48, 86, 255});
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The star count grows with the area, e.g. 900 by 600 gives 60 stars.
    for (int i = 0; i < static_cast<int>(w * h / 9000); ++i) {
        // A linear congruential step, and dropping the low 8 bits keeps the positions from
        // repeating in short cycles; stars fall only in the top 60 percent.
        seed = seed * 1664525u + 1013904223u;
        const double sx = x + (seed >> 8) % static_cast<unsigned>(w);
        seed = seed * 1664525u + 1013904223u;
        const double sy = y + (seed >> 8) % static_cast<unsigned>(h * 0.6);
        // Gives radii from 0.6 to 1.5 and, below, alpha from 90 to 209.
        const double r = 0.6 + ((seed >> 4) % 10) / 10.0;
        c.fillCircle(sx, sy, r, {230, 230, 255, static_cast<uint8_t>(90 + (seed >> 20) % 120)});
    }
    // Two layers of soft hills along the bottom.
    for (int layer = 0; layer < 2; ++layer) {
        // The back hills sit at 78 percent of the height, and the front ones at 86 percent are
        // drawn later and darker over them.
        const double base = y + h * (layer ? 0.86 : 0.78);
        cairo_move_to(cr, x, y + h);
        // The outline is sampled every 8 units from two sine waves, and seed%7 shifts the phase
        // per seed.
        for (double px = 0; px <= w; px += 8)
            cairo_line_to(cr, x + px,
                          base - h * 0.05 * std::sin(px / w * 7 + layer * 2 + seed % 7) - h * 0.03 * std::sin(px / w * 17 + layer));
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        setColour(cr, layer ? Colour{18, 18, 36, 255} : Colour{30, 28, 58, 255});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void diamond(Canvas& c, double cx, double cy, double r, Colour fill) {
    // A gold diamond, then the fill colour at 0.6 of its size on top, leaving a gold rim.
    c.fillPolygon({float(cx), float(cy - r), float(cx + r), float(cy), float(cx), float(cy + r), float(cx - r), float(cy)},
                  kGold);
    c.fillPolygon({float(cx), float(cy - r * 0.6), float(cx + r * 0.6), float(cy), float(cx), float(cy + r * 0.6),
                   float(cx - r * 0.6), float(cy)},
                  fill);
}

}  // namespace tools::style
