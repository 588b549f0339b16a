/*
 * Paints the sample game's characters and props onto a Canvas in a unit space where the feet sit
 * at the origin and the height is about one, which drawFigure maps to pixels. figureOf turns a
 * character name into a Figure of colours, a kind and, for girls, hair and headwear choices;
 * drawFigure moves, rotates and scales the cairo context, mirrors left-facing poses, and hands the
 * figure to the painter for its kind. Each painter reads the Pose's phase as a fraction of a loop,
 * its facing as an angle in degrees and, for girls, stride and arm lift. The small helpers outline
 * and fill shapes in the shared ink colour, so every part gets the same border.
 */
#include "SampleFigures.h"

#include <cmath>

#include "SampleStyle.h"

namespace tools {

using style::kInk;
using style::kPi;
using style::kWhite;

namespace {

const Colour kSkin{252, 226, 206, 255};

// Fills the current path, keeps it, then strokes it in translucent ink; the path is consumed when
// this returns.
void outlineFill(cairo_t* cr, Colour fill, double lineWidth) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, lineWidth);
    setColour(cr, withAlpha(kInk, 210));
    cairo_stroke(cr);
}

// Scales only while the arc is built, so the ellipse's stroke width stays uniform when outlineFill
// draws it later.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Draws an ink stroke slightly wider than the limb and the colour stroke on top, so the limb has a
// thin border; the cap is set back to BUTT afterwards.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Colour col) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, w + 0.024);
    setColour(cr, withAlpha(kInk, 210));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w);
    setColour(cr, col);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A girl in unit space: feet at (0, 0), the head's top near (0, -1); a big
// head on a short body, so she reads at the size of a walking cell.
void girl(cairo_t* cr, const Figure& f, const Pose& p) {
    // cos gives the left-right part of facing and sin the depth: facing 0 is right profile, 90 is
    // seen from behind and 270 from the front, since sin of 90° is 1 and of 270° is -1.
    const double a = p.facing * kPi / 180;
    const double side = std::cos(a), depth = std::sin(a);  // depth > 0: seen from behind
    const bool back = depth > 0.55, front = depth < -0.55;
    // Over one phase loop swing goes from 0 up to stride and down to -stride; bob peaks at phases
    // 0 and 0.5 and lifts the whole body slightly, since negative y is up.
    const double swing = std::sin(p.phase * 2 * kPi) * p.stride;
    const double bob = std::abs(std::cos(p.phase * 2 * kPi)) * 0.02 * p.stride;
    const double lw = 0.016;
    const double headY = -0.76, headR = 0.18;
    cairo_translate(cr, 0, -bob);
    // Legs: apart in front or back views, one before the other from the side.
    const double spread = 0.06 * (1 - std::abs(side) * 0.5);
    const double stepX = swing * 0.13 * (std::abs(side) > 0.3 ? side : 0.3);
    // Face-on the walk shows as feet lifting in turn: the right foot (s > 0) rises when lift is
    // positive, the left when it is negative; e.g. swing 0.5 front-on raises the right foot by
    // 0.02.
    const double lift = swing * 0.04 * (1 - std::abs(side));
    for (double s : {-1.0, 1.0}) {
        const double footX = s * spread + s * stepX, footY = -0.03 - (s > 0 ? std::max(0.0, lift) : std::max(0.0, -lift));
        limb(cr, s * spread, -0.3, footX, footY, 0.065, f.legs);
        ellipsePath(cr, footX + side * 0.02, footY + 0.005, 0.05, 0.03);
        outlineFill(cr, mix(f.outfit, kInk, 0.55f), lw);
    }
    // Long hair and tails fall behind the body.
    auto hairBack = [&] {
        // Style 1 always has long hair reaching y -0.4; other styles except 4 get shorter back
        // hair down to -0.6 only when seen from behind.
        if (f.hairStyle == 1 || (back && f.hairStyle != 4)) {
            const double end = f.hairStyle == 1 ? -0.4 : -0.6;
            cairo_move_to(cr, -headR, headY);
            cairo_curve_to(cr, -headR - 0.04, headY + 0.15, -headR, end + 0.02, -0.12, end);
            cairo_line_to(cr, 0.12, end);
            cairo_curve_to(cr, headR, end + 0.02, headR + 0.04, headY + 0.15, headR, headY);
            cairo_close_path(cr);
            outlineFill(cr, mix(f.hair, kInk, 0.12f), lw);
        }
        if (f.hairStyle == 2)
            for (double s : {-1.0, 1.0}) {
                ellipsePath(cr, s * 0.22, headY + 0.08, 0.065, 0.15);
                outlineFill(cr, f.hair, lw);
            }
        // A single side tail, drawn on the far side from the facing and hidden in front views.
        if (f.hairStyle == 3 && !front) {
            ellipsePath(cr, -side * 0.19, headY + 0.02, 0.06, 0.14);
            outlineFill(cr, f.hair, lw);
        }
    };
    // Hair and arms are painted before the dress when they should appear behind it, and after the
    // head or dress otherwise, so drawing order stands in for depth.
    if (!back) hairBack();
    auto arms = [&] {
        for (double s : {-1.0, 1.0}) {
            // Pose.arms raises the hands from y -0.36 at 0 to -0.72 at 1 and spreads them; the
            // swing term moves them against the legs, damped to 0.3 face-on.
            const double handX = s * (0.17 + 0.1 * p.arms) - swing * 0.09 * s * (std::abs(side) > 0.3 ? 1 : 0.3);
            const double handY = -0.36 - 0.36 * p.arms;
            limb(cr, s * 0.1, -0.56, handX, handY, 0.05, mix(f.outfit, kWhite, 0.12f));
            cairo_arc(cr, handX, handY, 0.032, 0, 2 * kPi);
            outlineFill(cr, kSkin, lw * 0.8);
        }
    };
    if (back) arms();
    // Dress: a bodice and a flared skirt.
    cairo_move_to(cr, -0.1, -0.6);
    cairo_line_to(cr, 0.1, -0.6);
    cairo_line_to(cr, 0.11, -0.48);
    cairo_curve_to(cr, 0.18, -0.42, 0.22, -0.34, 0.23, -0.28);
    cairo_curve_to(cr, 0.1, -0.25, -0.1, -0.25, -0.23, -0.28);
    cairo_curve_to(cr, -0.22, -0.34, -0.18, -0.42, -0.11, -0.48);
    cairo_close_path(cr);
    {
        // Gradient endpoints are in unit space, running from the bodice's top left to the skirt's
        // bottom right.
        cairo_pattern_t* g = cairo_pattern_create_linear(-0.23, -0.6, 0.23, -0.28);
        addStop(g, 0, mix(f.outfit, kWhite, 0.25f));
        addStop(g, 1, mix(f.outfit, kInk, 0.3f));
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, lw);
        setColour(cr, withAlpha(kInk, 210));
        cairo_stroke(cr);
    }
    // Hem and belt in the accent colour.
    cairo_move_to(cr, -0.22, -0.3);
    cairo_curve_to(cr, -0.1, -0.275, 0.1, -0.275, 0.22, -0.3);
    cairo_set_line_width(cr, 0.028);
    setColour(cr, f.accent);
    cairo_stroke(cr);
    cairo_rectangle(cr, -0.11, -0.5, 0.22, 0.03);
    setColour(cr, f.accent);
    cairo_fill(cr);
    // The apron sits on the front, so it is skipped in back views.
    if (f.apron && !back) {
        style::roundRect(cr, -0.09, -0.47, 0.18, 0.17, 0.03);
        outlineFill(cr, {246, 244, 236, 255}, lw * 0.7);
    }
    if (!back) arms();
    // Head.
    const double hx = side * 0.02;
    cairo_arc(cr, hx, headY, headR, 0, 2 * kPi);
    outlineFill(cr, kSkin, lw);
    if (back) {
        cairo_arc(cr, hx, headY - 0.005, headR + 0.01, 0, 2 * kPi);
        outlineFill(cr, f.hair, lw);
        hairBack();
    } else {
        // Hair cap with a fringe of three locks.
        const double fx = hx + side * 0.05;
        cairo_arc(cr, hx, headY - 0.01, headR + 0.012, kPi * 0.95, kPi * 2.05);
        cairo_line_to(cr, fx + 0.15, headY - 0.02);
        cairo_line_to(cr, fx + 0.09, headY - 0.07);
        cairo_line_to(cr, fx + 0.05, headY - 0.02);
        cairo_line_to(cr, fx, headY - 0.08);
        cairo_line_to(cr, fx - 0.05, headY - 0.02);
        cairo_line_to(cr, fx - 0.09, headY - 0.07);
        cairo_line_to(cr, fx - 0.15, headY - 0.01);
        cairo_close_path(cr);
        outlineFill(cr, f.hair, lw);
        // Eyes: two towards the viewer, one from the side.
        const double ey = headY + 0.04;
        auto eye = [&](double x) {
            ellipsePath(cr, x, ey, 0.026, 0.038);
            setColour(cr, mix(f.accent, kInk, 0.5f));
            cairo_fill(cr);
            cairo_arc(cr, x + 0.008, ey - 0.014, 0.01, 0, 2 * kPi);
            setColour(cr, kWhite);
            cairo_fill(cr);
        };
        // Near profile (|side| ≥ 0.8) only the near eye shows, pushed towards the face's edge.
        if (std::abs(side) < 0.8) {
            eye(hx - 0.06 + side * 0.05);
            eye(hx + 0.06 + side * 0.05);
        } else {
            eye(hx + side * 0.09);
        }
        // Blush only face-on, when depth < -0.55.
        if (front)
            for (double s : {-1.0, 1.0}) {
                ellipsePath(cr, hx + s * 0.1, headY + 0.09, 0.025, 0.012);
                setColour(cr, {240, 140, 150, 130});
                cairo_fill(cr);
            }
    }
    // Headwear.
    const double top = headY - headR;
    switch (f.headwear) {
        case 1:  // ribbon
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, hx + 0.02 * s, top + 0.02);
                cairo_line_to(cr, hx + s * 0.12, top - 0.04);
                cairo_line_to(cr, hx + s * 0.12, top + 0.07);
                cairo_close_path(cr);
                outlineFill(cr, f.accent, lw * 0.8);
            }
            break;
        case 2:  // witch hat
            ellipsePath(cr, hx, top + 0.04, 0.27, 0.045);
            outlineFill(cr, mix(f.outfit, kInk, 0.35f), lw);
            cairo_move_to(cr, hx - 0.13, top + 0.04);
            cairo_curve_to(cr, hx - 0.08, top - 0.1, hx - 0.02, top - 0.2, hx + 0.1 - side * 0.06, top - 0.3);
            cairo_curve_to(cr, hx + 0.06, top - 0.15, hx + 0.1, top - 0.05, hx + 0.13, top + 0.04);
            cairo_close_path(cr);
            outlineFill(cr, mix(f.outfit, kInk, 0.35f), lw);
            cairo_rectangle(cr, hx - 0.125, top, 0.25, 0.035);
            setColour(cr, f.accent);
            cairo_fill(cr);
            break;
        case 3:  // cap
            cairo_arc(cr, hx, top + 0.09, headR * 0.95, kPi, 2 * kPi);
            cairo_close_path(cr);
            outlineFill(cr, f.accent, lw);
            ellipsePath(cr, hx + side * 0.12, top + 0.09, 0.12, 0.028);
            outlineFill(cr, mix(f.accent, kInk, 0.3f), lw * 0.7);
            break;
        case 4:  // horns
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, hx + s * 0.08, top + 0.03);
                cairo_curve_to(cr, hx + s * 0.14, top - 0.08, hx + s * 0.2, top - 0.1, hx + s * 0.23, top - 0.14);
                cairo_line_to(cr, hx + s * 0.15, top + 0.05);
                cairo_close_path(cr);
                outlineFill(cr, f.accent, lw);
            }
            break;
        case 5:  // flower
            for (int i = 0; i < 5; ++i) {
                const double t = i * 2 * kPi / 5;
                cairo_arc(cr, hx + 0.12 + std::cos(t) * 0.035, top + 0.05 + std::sin(t) * 0.035, 0.03, 0, 2 * kPi);
                outlineFill(cr, f.accent, lw * 0.5);
            }
            cairo_arc(cr, hx + 0.12, top + 0.05, 0.02, 0, 2 * kPi);
            setColour(cr, {255, 230, 120, 255});
            cairo_fill(cr);
            break;
        default: break;
    }
}

void frog(cairo_t* cr, const Figure& f, const Pose& p) {
    // The hop is |sin| of the phase, so the frog rises twice per loop and is never below its rest
    // line.
    const double hop = std::abs(std::sin(p.phase * 2 * kPi)) * 0.05;
    cairo_translate(cr, 0, -hop);
    ellipsePath(cr, 0, -0.28, 0.36, 0.27);
    outlineFill(cr, f.outfit, 0.02);
    ellipsePath(cr, 0, -0.2, 0.24, 0.15);
    outlineFill(cr, mix(f.outfit, kWhite, 0.6f), 0.015);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, s * 0.17, -0.55, 0.1, 0, 2 * kPi);
        outlineFill(cr, f.outfit, 0.02);
        cairo_arc(cr, s * 0.17, -0.56, 0.065, 0, 2 * kPi);
        setColour(cr, kWhite);
        cairo_fill(cr);
        // Only the pupils follow the facing, moving by up to 0.02 left or right.
        cairo_arc(cr, s * 0.17 + std::cos(p.facing * kPi / 180) * 0.02, -0.56, 0.035, 0, 2 * kPi);
        setColour(cr, kInk);
        cairo_fill(cr);
        ellipsePath(cr, s * 0.3, -0.04, 0.1, 0.04);
        outlineFill(cr, mix(f.outfit, kInk, 0.2f), 0.015);
    }
    cairo_move_to(cr, -0.12, -0.38);
    cairo_curve_to(cr, -0.05, -0.33, 0.05, -0.33, 0.12, -0.38);
    cairo_set_line_width(cr, 0.02);
    setColour(cr, kInk);
    cairo_stroke(cr);
    // A little crown: it changes the difficulty.
    cairo_move_to(cr, -0.09, -0.63);
    cairo_line_to(cr, -0.09, -0.73);
    cairo_line_to(cr, -0.045, -0.67);
    cairo_line_to(cr, 0, -0.75);
    cairo_line_to(cr, 0.045, -0.67);
    cairo_line_to(cr, 0.09, -0.73);
    cairo_line_to(cr, 0.09, -0.63);
    cairo_close_path(cr);
    outlineFill(cr, f.accent, 0.012);
}

void crystal(cairo_t* cr, const Figure& f, const Pose& p) {
    // The crystal floats up and down by 0.03 once per loop.
    const double lift = std::sin(p.phase * 2 * kPi) * 0.03;
    // Pedestal.
    ellipsePath(cr, 0, -0.06, 0.34, 0.08);
    outlineFill(cr, {120, 116, 140, 255}, 0.015);
    cairo_rectangle(cr, -0.3, -0.14, 0.6, 0.08);
    outlineFill(cr, {150, 146, 170, 255}, 0.015);
    ellipsePath(cr, 0, -0.14, 0.3, 0.06);
    outlineFill(cr, {180, 176, 200, 255}, 0.015);
    // Floating crystal ringed by sparkles; no soft glow, since the picture also
    // stands in 3D, where a half-clear halo would hide what lies behind it.
    const double cy = -0.55 + lift;
    for (int i = 0; i < 4; ++i) {
        // Four sparkles at quarter turns orbit on a flat ellipse as the phase goes on; alternate
        // ones are larger (0.03 and 0.045).
        const double a = p.phase * 2 * kPi + i * kPi / 2, r = 0.03 + 0.015 * (i % 2);
        const double sx = std::cos(a) * 0.3, sy = cy + std::sin(a) * 0.12;
        cairo_move_to(cr, sx, sy - r * 2);
        cairo_line_to(cr, sx + r, sy);
        cairo_line_to(cr, sx, sy + r * 2);
        cairo_line_to(cr, sx - r, sy);
        cairo_close_path(cr);
        setColour(cr, mix(f.accent, kWhite, 0.5f));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, cy - 0.3);
    cairo_line_to(cr, 0.14, cy);
    cairo_line_to(cr, 0, cy + 0.24);
    cairo_line_to(cr, -0.14, cy);
    cairo_close_path(cr);
    outlineFill(cr, f.outfit, 0.015);
    // The left facet, lit by a translucent white fill, gives the gem its highlight.
    cairo_move_to(cr, 0, cy - 0.3);
    cairo_line_to(cr, 0.04, cy);
    cairo_line_to(cr, 0, cy + 0.24);
    cairo_line_to(cr, -0.14, cy);
    cairo_close_path(cr);
    setColour(cr, withAlpha(kWhite, 110));
    cairo_fill(cr);
}

void wisp(cairo_t* cr, const Figure& f, const Pose& p) {
    // The sway bends only the lower tail points, the second one twice as far, so the head stays
    // still.
    const double sway = std::sin(p.phase * 2 * kPi) * 0.08;
    cairo_move_to(cr, -0.28, -0.55);
    cairo_curve_to(cr, -0.3, -0.95, 0.3, -0.95, 0.28, -0.55);
    cairo_curve_to(cr, 0.26, -0.3, 0.1 + sway, -0.2, 0.05 + sway * 2, 0.0);
    cairo_curve_to(cr, 0.0, -0.15, -0.1, -0.15, -0.12 + sway, -0.05);
    cairo_curve_to(cr, -0.15, -0.25, -0.27, -0.35, -0.28, -0.55);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -0.9, 0, 0);
    addStop(g, 0, mix(f.outfit, kWhite, 0.5f));
    // The gradient fades to partial alpha at the bottom, so the tail looks faint.
    addStop(g, 1, withAlpha(f.outfit, 120));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 0.018);
    setColour(cr, withAlpha(kInk, 200));
    cairo_stroke(cr);
    const double side = std::cos(p.facing * kPi / 180) * 0.06;
    // Eyes are drawn only when the wisp is not seen from behind.
    const bool back = std::sin(p.facing * kPi / 180) > 0.55;
    if (!back)
        for (double s : {-1.0, 1.0}) {
            ellipsePath(cr, side + s * 0.09, -0.62, 0.035, 0.06);
            setColour(cr, f.accent);
            cairo_fill(cr);
        }
}

void beast(cairo_t* cr, const Figure& f, const Pose& p) {
    const double a = p.facing * kPi / 180;
    const double side = std::cos(a);
    const bool back = std::sin(a) > 0.55;
    const double step = std::sin(p.phase * 2 * kPi) * 0.06;
    for (double s : {-1.0, 1.0}) {
        // Feet shift with the step only as far as the beast faces sideways; face-on side is near 0
        // and they stay put.
        ellipsePath(cr, s * 0.16 + step * s * side, -0.06, 0.09, 0.06);
        outlineFill(cr, mix(f.outfit, kInk, 0.35f), 0.016);
    }
    // Ears, body, belly.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 0.12, -0.6);
        cairo_line_to(cr, s * 0.26, -0.86);
        cairo_line_to(cr, s * 0.3, -0.52);
        cairo_close_path(cr);
        outlineFill(cr, f.outfit, 0.016);
    }
    ellipsePath(cr, 0, -0.36, 0.34, 0.32);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.1, -0.5, 0.02, 0, -0.36, 0.36);
    addStop(g, 0, mix(f.outfit, kWhite, 0.45f));
    addStop(g, 1, mix(f.outfit, kInk, 0.3f));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 0.018);
    setColour(cr, withAlpha(kInk, 220));
    cairo_stroke(cr);
    if (!back) {
        for (double s : {-1.0, 1.0}) {
            // In near profile the far eye (where s and side differ in sign) is skipped.
            if (std::abs(side) > 0.8 && s * side < 0) continue;
            ellipsePath(cr, side * 0.12 + s * 0.1, -0.44, 0.05, 0.065);
            setColour(cr, kWhite);
            cairo_fill(cr);
            cairo_arc(cr, side * 0.14 + s * 0.1, -0.44, 0.03, 0, 2 * kPi);
            setColour(cr, f.accent);
            cairo_fill(cr);
        }
        cairo_move_to(cr, side * 0.15 - 0.06, -0.3);
        cairo_line_to(cr, side * 0.15, -0.26);
        cairo_line_to(cr, side * 0.15 + 0.06, -0.3);
        cairo_set_line_width(cr, 0.02);
        setColour(cr, kInk);
        cairo_stroke(cr);
    }
}

void flame(cairo_t* cr, const Figure& f, const Pose& p) {
    const double t = p.phase * 2 * kPi;
    for (int layer = 0; layer < 3; ++layer) {
        // Three nested flames at scales 1, 0.72 and 0.44; only the outer one is outlined, so the
        // inner ones read as glowing cores.
        const double k = 1 - layer * 0.28;
        cairo_move_to(cr, 0, -0.05);
        cairo_curve_to(cr, -0.36 * k, -0.1, -0.3 * k, -0.5 * k, -0.1 * k + std::sin(t) * 0.03, -0.95 * k);
        cairo_curve_to(cr, -0.02, -0.7 * k, 0.1 * k, -0.8 * k, 0.18 * k + std::sin(t + 1) * 0.03, -0.9 * k);
        cairo_curve_to(cr, 0.32 * k, -0.5 * k, 0.36 * k, -0.1, 0, -0.05);
        cairo_close_path(cr);
        const Colour col = layer == 0 ? f.outfit : layer == 1 ? f.accent : Colour{255, 250, 210, 255};
        setColour(cr, col);
        if (layer == 0) {
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 0.016);
            setColour(cr, withAlpha(kInk, 180));
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
    for (double s : {-1.0, 1.0}) {
        ellipsePath(cr, s * 0.07 + std::cos(p.facing * kPi / 180) * 0.05, -0.3, 0.03, 0.05);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
}

void ring(cairo_t* cr, const Figure& f, const Pose& p) {
    const double turn = p.phase * 2 * kPi;
    cairo_save(cr);
    cairo_translate(cr, 0, -0.5);
    // The vertical squash breathes between 0.55 and 0.65 over a loop so the flat ring seems to
    // tilt; strokes made in this scaled space are squashed too.
    cairo_scale(cr, 1, 0.55 + 0.1 * std::sin(turn));
    for (double r : {0.42, 0.3}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_set_line_width(cr, 0.05);
        setColour(cr, withAlpha(kInk, 200));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.03);
        // The outer ring (radius 0.42) takes the outfit colour and the inner one the accent.
        setColour(cr, r > 0.4 ? f.outfit : f.accent);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double a = turn + i * kPi / 3;
        // Six four-pointed stars at sixth-turns, each rotated by its own angle, circle the ring
        // with the phase.
        style::starPath(cr, std::cos(a) * 0.36, std::sin(a) * 0.36, 0.06, 4, 0.4, a);
        setColour(cr, {255, 240, 200, 255});
        cairo_fill(cr);
    }
    // Restored before the centre gem so it is drawn as a true circle.
    cairo_restore(cr);
    cairo_arc(cr, 0, -0.5, 0.1, 0, 2 * kPi);
    outlineFill(cr, f.accent, 0.015);
}

}  // namespace

// Names are matched exactly and case-sensitively; a few spellings are aliases that call figureOf
// again, and any unknown name falls back to a plain grey girl.
Figure figureOf(const std::string& who) {
    // hairStyle and headwear are numbers read by girl(); 0 means no special hair or no headwear.
    auto girlOf = [](Colour hair, Colour outfit, Colour accent, int hairStyle, int headwear, bool apron = false) {
        Figure f;
        f.hair = hair, f.outfit = outfit, f.accent = accent, f.hairStyle = hairStyle, f.headwear = headwear, f.apron = apron;
        return f;
    };
    auto other = [](Figure::Kind kind, Colour outfit, Colour accent) {
        Figure f;
        f.kind = kind, f.outfit = outfit, f.accent = accent;
        return f;
    };
    // Players.
    if (who == "Mira" || who == "mira") return girlOf({246, 226, 150, 255}, {108, 72, 190, 255}, {250, 200, 80, 255}, 1, 2);
    if (who == "mira_level_1" || who == "mira_lv1")
        return girlOf({246, 226, 150, 255}, {210, 70, 110, 255}, {255, 230, 140, 255}, 1, 2);
    if (who == "Azuma" || who == "azuma" || who == "azuma_level_1")
        return girlOf({60, 56, 72, 255}, {40, 70, 150, 255}, {220, 60, 60, 255}, 3, 0);
    // Bosses.
    if (who == "shizuku") return girlOf({120, 190, 240, 255}, {40, 120, 200, 255}, {200, 240, 255, 255}, 0, 1);
    if (who == "momono") return girlOf({250, 170, 190, 255}, {230, 110, 150, 255}, {255, 240, 150, 255}, 2, 5);
    if (who == "matsuba") return girlOf({60, 120, 70, 255}, {70, 150, 90, 255}, {230, 200, 90, 255}, 3, 0);
    if (who == "miyako") return girlOf({150, 90, 200, 255}, {90, 50, 140, 255}, {240, 200, 255, 255}, 1, 1);
    if (who == "huyou") return girlOf({240, 140, 60, 255}, {200, 90, 40, 255}, {255, 220, 120, 255}, 4, 5);
    if (who == "yobun") return girlOf({230, 230, 240, 255}, {40, 36, 50, 255}, {220, 40, 60, 255}, 1, 4);
    // Minions.
    if (who == "reibou") return other(Figure::Wisp, {170, 220, 250, 255}, {40, 60, 120, 255});
    if (who == "tosorun") return other(Figure::Beast, {120, 200, 110, 255}, {60, 40, 30, 255});
    if (who == "tosorun_z") return other(Figure::Beast, {170, 110, 210, 255}, {250, 220, 60, 255});
    if (who == "fire_ghost") return other(Figure::Flame, {240, 90, 40, 255}, {255, 190, 60, 255});
    if (who == "magic_ring") return other(Figure::Ring, {190, 120, 250, 255}, {120, 230, 250, 255});
    // People and things of the camp.
    if (who == "SavePoint") return other(Figure::Crystal, {110, 210, 250, 255}, {160, 230, 255, 255});
    if (who == "DifficultyKirikaeru") return other(Figure::Frog, {110, 190, 80, 255}, {250, 210, 70, 255});
    if (who == "JD_MenHera") return girlOf({250, 180, 220, 255}, {60, 50, 70, 255}, {250, 120, 180, 255}, 2, 1);
    if (who == "JD_Receiver") return girlOf({110, 80, 60, 255}, {60, 110, 160, 255}, {240, 240, 250, 255}, 4, 3);
    if (who == "JD_Store") return girlOf({140, 90, 50, 255}, {190, 120, 60, 255}, {120, 170, 80, 255}, 3, 0, true);
    if (who == "JD_Drink_Store") return girlOf({40, 40, 50, 255}, {150, 40, 60, 255}, {250, 200, 120, 255}, 0, 1, true);
    if (who == "npc_0") return girlOf({110, 80, 60, 255}, {60, 110, 160, 255}, {240, 240, 250, 255}, 4, 3);
    if (who == "npc_1") return girlOf({140, 90, 50, 255}, {190, 120, 60, 255}, {120, 170, 80, 255}, 3, 0, true);
    if (who == "ms_shizuku") return figureOf("shizuku");
    if (who == "ms_momono") return figureOf("momono");
    if (who == "matuba") return figureOf("matsuba");
    return girlOf({200, 200, 210, 255}, {120, 120, 140, 255}, {240, 200, 80, 255}, 0, 0);
}

void drawFigure(Canvas& c, const Figure& f, double cx, double footY, double h, const Pose& pose) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Order matters: move to the feet, rotate by lying (radians, counterclockwise on screen for
    // positive values) around the feet, then scale unit space so 1 equals h pixels.
    cairo_translate(cr, cx, footY);
    cairo_rotate(cr, -pose.lying);
    cairo_scale(cr, h, h);
    // Facing left draws the right-facing figure mirrored.
    const double side = std::cos(pose.facing * kPi / 180);
    Pose p = pose;
    // Painters are drawn right-facing; facing 180 - angle keeps the depth (sin) and flips the side
    // (cos), e.g. 135° has cos -0.71, is mirrored and drawn as 45°.
    if (side < -0.2) {
        cairo_scale(cr, -1, 1);
        p.facing = 180 - pose.facing;
    }
    switch (f.kind) {
        case Figure::Girl: girl(cr, f, p); break;
        case Figure::Frog: frog(cr, f, p); break;
        case Figure::Crystal: crystal(cr, f, p); break;
        case Figure::Wisp: wisp(cr, f, p); break;
        case Figure::Beast: beast(cr, f, p); break;
        case Figure::Flame: flame(cr, f, p); break;
        case Figure::Ring: ring(cr, f, p); break;
    }
    // The painters translate and change line settings without saving, so this restore is what puts
    // the caller's context back.
    cairo_restore(cr);
}

}  // namespace tools
