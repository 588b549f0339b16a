/*
 * Paints a placeholder picture for any path of the sample data tree, picking both its size and its
 * drawing from substrings of the path. samplePicture handles the full-screen status frames and the
 * centred menu pictures first. It then takes a size from the first matching kSizes entry and tries
 * path tests in a fixed order, falling back to drawMisc. sampleSheet fills a grid of cells for
 * bullet, digit and effect sheets. The helpers draw through the Canvas and its cairo context,
 * using figureOf/drawFigure for characters and the style namespace for glows, panels and
 * backdrops. Colours and scattered details come from name hashes or fixed seeds.
 */
#include "SampleImages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "Resource/ResourceManifest.h"
#include "SampleFigures.h"
#include "SampleStyle.h"

namespace tools {

namespace {

using style::kGold;
using style::kInk;
using style::kPi;
using style::kWhite;

// 32-bit FNV-1a over the bytes. Equal names give equal values, which lets nameColour and the
// backdrop seeds tie a set of pictures together.
uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

bool has(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// The file name without its directory and last extension: "a/b/anim_03.png" gives "anim_03". With
// no slash, rfind gives npos and npos + 1 wraps to 0, so the whole string is used. With no dot,
// the name is returned whole.
std::string stem(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string name = path.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

// The name of the directory `up` levels above the file. For "x/Mira/Walk/R_090/anim_0.png", up 1
// gives "R_090", 2 gives "Walk" and 3 gives "Mira". A leading component is still found, because
// npos + 1 wraps to 0 there. A wanted directory ending at position 0, or too few slashes, gives an
// empty result.
std::string parentName(const std::string& path, int up = 1) {
    size_t end = path.rfind('/');
    for (int i = 1; i < up && end != std::string::npos; ++i) end = path.rfind('/', end - 1);
    if (end == std::string::npos || end == 0) return "";
    const size_t start = path.rfind('/', end - 1);
    return path.substr(start + 1, end - start - 1);
}

// Joins every digit in the string and ignores everything else: "anim_07" gives 7 and "R_270" gives
// 270. A string with no digits gives 0.
int numberIn(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

// A colour that belongs to a name (so one set of pictures shares it).
Colour nameColour(const std::string& name, float s = 0.6f, float v = 0.85f) {
    // The hue is hashOf(name) % 360, so a name always maps to the same hue. s and v pass straight
    // to hsv.
    return hsv(static_cast<float>(hashOf(name) % 360), s, v);
}

// The eleven bullet colours, by cell: rims saturated, so a white core reads on them.
Colour cellColour(int i) {
    static const Colour kColours[] = {{235, 40, 50, 255},  {250, 140, 30, 255}, {240, 210, 30, 255},
                                      {50, 200, 70, 255},  {30, 200, 220, 255}, {50, 100, 250, 255},
                                      {160, 70, 240, 255}, {250, 90, 190, 255}, {200, 210, 230, 255},
                                      {120, 130, 150, 255}, {170, 110, 60, 255}};
    // The index wraps modulo 11, so sheets with more cells repeat colours. A negative i becomes a
    // large size_t first, so the result is still an index from 0 to 10.
    return kColours[static_cast<size_t>(i) % 11];
}

// A path fragment with the width and height of the picture drawn for paths that contain it.
struct Size {
    std::string_view part;
    int w, h;
};

// Sizes of whole pictures by path, first match wins.
constexpr Size kSizes[] = {
    {"/GUI/Loading/get_up_animation/", 256, 256},
    {"/GUI/Loading/mirakurage", 256, 256},
    {"/GUI/Loading/text_", 512, 96},
    {"/LayerScreen/screen.png", 1920, 1080},
    {"/LayerScreen/Help/", 512, 288},
    {"/LayerScreen/Title/chara", 1240, 1080},
    {"/LayerScreen/Title/logo", 1120, 580},
    {"/ScoreBoard/Enemy/Minion/hp_box", 120, 16},
    {"/ScoreBoard/Enemy/Minion/", 112, 10},
    {"/ScoreBoard/Enemy/Boss/", 256, 256},
    {"/ScoreBoard/Life/", 64, 64},
    {"/ScoreBoard/Bom/edge", 256, 256},
    {"/ScoreBoard/Bom/gage", 224, 224},
    {"/ScoreBoard/Bom/max_state", 128, 48},
    {"/ScoreBoard/Bom/CharacterIcon/", 160, 160},
    {"/ScoreBoard/PlayerHitbox/middle", 24, 24},
    {"/ScoreBoard/PlayerHitbox/edge", 64, 64},
    {"/ScoreBoard/Difficulty/", 160, 48},
    {"/ScoreBoard/CutIn/bullet_name", 800, 80},
    {"/ScoreBoard/CutIn/", 320, 480},
    {"/ScoreBoard/AbnormalIcon/", 48, 48},
    {"/ScoreBoard/panel_", 1920, 1080},
    {"/ScoreBoard/BossBullet/", 200, 60},
    {"/ScoreBoard/Npc/", 160, 64},
    {"/ScoreBoard/SkipGauge/", 300, 30},
    {"/LevelUpDisplay/BonusIcon/", 128, 128},
    {"/InGameMenu/PlayerInfomation/change_", 240, 96},
    {"/InGameMenu/PlayerInfomation/select", 200, 72},
    {"/InGameMenu/player_level_status", 560, 200},
    {"/InGameMenu/Atlas/pin", 32, 32},
    {"/InGameMenu/Atlas/", 1040, 560},
    {"/SaveMenu/save_card", 880, 170},
    {"/SaveMenu/auto_save", 800, 80},
    {"/SaveMenu/", 400, 80},
    {"/DifficultyMenu/select", 64, 64},
    {"/DifficultyMenu/", 840, 206},
    {"/Player/barrier", 160, 160},
    {"/Player/hitbox", 32, 32},
    {"/Player3D/shoot_angle", 128, 128},
    {"/CharacterMotions/Player2D/", 64, 96},
    {"/CharacterMotions/Player3D/", 64, 128},
    {"/CharacterMotions/Boss/", 88, 128},
    {"/CharacterMotions/Minion/shadow", 96, 32},
    {"/CharacterMotions/Minion/", 80, 96},
    {"/CharacterMotions/Npc/SavePoint/", 128, 160},
    {"/CharacterMotions/Npc/", 144, 192},
    {"/Background/", 1920, 1080},
    {"/Bullet/player_shot/LazThunder", 64, 512},
    {"/Bullet/player_shot/SonicBoom", 128, 64},
    {"/Bullet/player_shot/MagicBook", 64, 64},
    {"/Bullet/player_shot/LunaRing", 128, 128},
    {"/Bullet/player_shot/GuardPoint", 96, 96},
    {"/Bullet/player_shot/AreaEncount", 256, 256},
    {"/Bullet/player_shot/", 24, 48},
    {"/Bullet/special/collision", 16, 16},
    {"/Particle/Player/", 256, 256},
    {"/Particle/Enemy/death.png", 256, 256},
    {"/Particle/Enemy/HitCounter/", 128, 128},
    {"/Particle/Abnormal/Thunder/", 96, 256},
    {"/Particle/", 96, 96},
    {"/Weapons/", 96, 256},
    // The shops' wares: the shop writes each name across the upper half of its icon.
    {"/Item/health_drink", 128, 128},
    {"/Item/lucky_chips", 128, 128},
    {"/Item/doll", 128, 128},
    {"/Item/potion/", 128, 128},
    {"/Item/", 64, 64},
    {"/Events/", 128, 128},
    {"/PlayerBom/EreMira/needle", 48, 256},
    {"/PlayerBom/EreMira/level_1/", 256, 256},
    {"/PlayerBom/EreMira/", 512, 512},
    {"/PlayerBom/Azuma/cut_in", 1280, 360},
    {"/PlayerBom/Azuma/", 512, 512},
    {"/Novel/Characters/FacialEffect/", 96, 96},
    {"/body.png", 360, 600},
    {"/face/eye/", 120, 60},
    {"/face/mouth/", 32, 124},
    {"/face/", 116, 96},
    {"/Novel/TextWindow/turn_symbol", 48, 48},
    {"/Novel/TextWindow/SystemMessageBox", 1200, 200},
    {"/Novel/TextWindow/", 1240, 320},
    {"/Novel/ObjectPicture/", 400, 300},
    {"/Shader/post_shader/", 512, 512},
};

// A linear scan with plain substring matching, so a specific fragment must precede the general one
// it contains. "/ScoreBoard/Enemy/Minion/hp_box" comes before "/ScoreBoard/Enemy/Minion/", and
// "/Item/potion/" before "/Item/". A path matching nothing gets 64 x 64 and an empty part.
Size sizeOf(const std::string& path) {
    for (const Size& s : kSizes)
        if (has(path, s.part)) return s;
    return {"", 64, 64};
}

// ---- characters ----

// Cells per motion folder, from the resource list, so a walk takes its whole cycle.
int cellsIn(const std::string& folder) {
    // Built once from the resource list. Each path containing "/anim_" counts towards its
    // directory, so a folder holding anim_0 to anim_7 maps to 8.
    static const std::map<std::string, int> counts = [] {
        std::map<std::string, int> m;
        for (const auto& r : res::listDataFiles())
            if (r.path.find("/anim_") != std::string::npos) ++m[r.path.substr(0, r.path.rfind('/'))];
        return m;
    }();
    const auto it = counts.find(folder);
    // A folder absent from the list counts as one cell, which keeps the phase division below from
    // dividing by zero.
    return it == counts.end() ? 1 : it->second;
}

// One cell of a character animation: the set's figure in the folder's facing,
// walking, running or hovering through the cells.
void drawMotionCell(Canvas& c, const std::string& path) {
    // Two layouts are read. In .../who/motion/R_ddd/anim_n.png, the five-character "R_" folder
    // gives the facing in degrees. In .../who/motion/anim_n.png, the figure faces the viewer.
    const std::string dir = parentName(path);
    const bool hasDirection = dir.size() == 5 && dir[0] == 'R' && dir[1] == '_';
    const std::string motion = hasDirection ? parentName(path, 2) : dir;
    const std::string who = hasDirection ? parentName(path, 3) : parentName(path, 2);
    const int cell = numberIn(stem(path));
    // The key is built exactly as cellsIn's map builds it: everything before the last slash.
    const int cells = cellsIn(path.substr(0, path.rfind('/')));
    const double w = c.width(), h = c.height();
    Pose pose;
    // Facings count counter-clockwise from the right, 270 facing the viewer.
    pose.facing = hasDirection ? numberIn(dir) : 270;
    // Phase runs from 0 to (cells - 1) / cells, so the last cell stops one step before the first
    // and the loop closes. With 8 cells, cell 3 has phase 0.375.
    pose.phase = static_cast<double>(cell) / cells;
    const bool flying = has(path, "/Player2D/");
    const bool boss = has(path, "/Boss/");
    const Figure figure = figureOf(who);
    double height = h * 0.9, foot = h * 0.97;
    // Each test looks at the motion name on its own, so a name holding two of these words gets
    // both effects, and a later stride or lying replaces an earlier one.
    if (has(motion, "Walk")) pose.stride = 0.8;
    if (has(motion, "Run")) pose.stride = 1.2;
    // An appeal lifts the arms and lowers them once per cycle, since sin(phase * pi) rises from 0
    // to 1 at mid-cycle and falls back. Free swings between 0 and 1 once per cycle.
    if (has(motion, "Apeal")) pose.arms = std::sin(pose.phase * kPi);
    if (has(motion, "Free")) pose.arms = 0.5 + 0.5 * std::sin(pose.phase * 2 * kPi);
    // Damage tips the figure 0.25 rad one way on odd cells and the other way on even ones.
    if (has(motion, "Damage")) pose.lying = 0.25 * (cell % 2 ? 1 : -1);
    // Down lays the figure flat (pi/2), with foot 0.9 h and height 0.62 h. The height is later
    // capped for girls and replaced for other kinds.
    if (has(motion, "Down")) pose.lying = kPi / 2, foot = h * 0.9, height = h * 0.62;
    if (flying || boss) {
        // Hovering: a gentle bob, feet off the ground, a soft glow under.
        foot = h * 0.94 + std::sin(pose.phase * 2 * kPi) * h * 0.02;
        height = h * 0.88;
        // Player2D motions with "Right" in their name face right (0), whatever a direction folder
        // said.
        if (flying && has(motion, "Right")) pose.facing = 0;
        style::glow(c, w / 2, h * 0.92, w * 0.3, withAlpha(figure.accent, 90));
    }
    // Girls' hats and horns rise a quarter above the head.
    if (figure.kind == Figure::Girl) height = std::min(height, foot / 1.27);
    else height = h * 0.9;
    drawFigure(c, figure, w / 2, foot, height, pose);
}

// The ten cells of the loading animation: Mira getting up under a night sky.
// Each is opaque: the loading screen draws every cell over the last, uncleared.
void drawGetUp(Canvas& c, int cell) {
    const double w = c.width(), h = c.height();
    style::nightBackdrop(c, 0, 0, w, h, 99);
    c.ring(w / 2, h / 2, w * 0.47, 4, withAlpha(kGold, 200));
    Pose pose;
    // Cell 0 lies flat (pi/2) and cell 9 stands (0), in even steps. Meanwhile the figure slides
    // from 0.15 w left of centre to the centre. From cell 8 on, the arms rise to 0.6.
    pose.lying = kPi / 2 * (1 - cell / 9.0);
    pose.arms = cell >= 8 ? 0.6 : 0;
    drawFigure(c, figureOf("Mira"), w / 2 - (1 - cell / 9.0) * w * 0.15, h * 0.8, h * 0.5, pose);
    // A spark walks round the ring, one step per cell.
    const double a = cell * 2 * kPi / 10 - kPi / 2;
    style::glow(c, w / 2 + std::cos(a) * w * 0.45, h / 2 + std::sin(a) * h * 0.45, w * 0.06, {255, 230, 140, 255});
}

// A jellyfish: a dome and uneven tentacles, so its turning shows.
void drawJellyfish(Canvas& c, bool still) {
    const double w = c.width(), h = c.height();
    style::glow(c, w / 2, h * 0.45, w * 0.48, {150, 110, 255, 90});
    // With `still` the five tentacles hang straight. Otherwise each leans by (i - 2) * 8 pixels,
    // so the middle one stays upright and the others fan out unevenly.
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.3 + 0.1 * i);
        c.line(x, h * 0.45, x + (still ? 0 : (i - 2) * 8.0), h * (0.62 + 0.06 * i), 8, {190, 150, 255, 220});
    }
    cairo_t* cr = c.cr();
    // The dome is one Bezier from 0.18 w to 0.82 w, closed along a flat base at 0.48 h and filled
    // light at the top, darker at the base. The eyes come after so they sit on it.
    cairo_move_to(cr, w * 0.18, h * 0.48);
    cairo_curve_to(cr, w * 0.18, h * 0.1, w * 0.82, h * 0.1, w * 0.82, h * 0.48);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.15, 0, h * 0.5);
    addStop(g, 0, {230, 210, 255, 240});
    addStop(g, 1, {150, 100, 240, 240});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    c.fillCircle(w * 0.4, h * 0.36, w * 0.035, kInk);
    c.fillCircle(w * 0.6, h * 0.36, w * 0.035, kInk);
}

// ---- bullets ----

// A bullet: a soft halo, a coloured rim and a light core, so every kind reads
// on dark and light ground alike.
void drawBulletShape(Canvas& c, const std::string& kind, double cx, double cy, double w, double h, Colour col, int cell) {
    cairo_t* cr = c.cr();
    // The size every shape is built from: 42% of the smaller cell side, so a 32 x 32 cell gives
    // 13.44 pixels.
    const double r = std::min(w, h) * 0.42;
    const Colour core = mix(col, kWhite, 0.82f);
    const Colour dark = mix(col, kInk, 0.55f);
    // ringed builds the given path twice. The first build is at full size, stroked in the dark
    // shade and filled in the rim colour. The second is scaled about (cx, cy) by scaleCore and
    // filled in the core colour. Every path callable here ignores its argument.
    auto ringed = [&](auto path, double scaleCore) {
        // Dark hairline, rim colour, light core of the same shape.
        cairo_save(cr);
        path(1.0);
        // The outline is 12% of r but never thinner than one pixel.
        cairo_set_line_width(cr, std::max(1.0, r * 0.12));
        setColour(cr, withAlpha(dark, 230));
        cairo_stroke_preserve(cr);
        setColour(cr, col);
        cairo_fill(cr);
        // Translating to the centre, scaling and translating back scales about the cell centre
        // rather than the canvas origin, so the core stays concentric with the rim.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, scaleCore, scaleCore);
        cairo_translate(cr, -cx, -cy);
        path(1.0);
        setColour(cr, core);
        cairo_fill(cr);
        cairo_restore(cr);
    };
    // The ellipse is a unit circle under a temporary scale. cairo stores the path in device space,
    // so restoring before the stroke keeps the line width unscaled.
    auto ellipse = [&](double rx, double ry) {
        return [=](double) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            // A new sub-path keeps the arc from being joined by a line to any current point.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
        };
    };
    // Vertices start at angle `turn` and go round evenly. With turn -pi/2 the first vertex points
    // straight up, so Ice (4 sides) is a diamond and Triangle points up.
    auto polygon = [&](int sides, double rr, double turn) {
        return [=](double) {
            for (int i = 0; i < sides; ++i) {
                const double a = turn + i * 2 * kPi / sides;
                if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
                else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            }
            cairo_close_path(cr);
        };
    };
    auto starShape = [&](int points, double rr, double inner) {
        return [=](double) { style::starPath(cr, cx, cy, rr, points, inner, 0); };
    };
    // Only these five kinds are drawn without the halo: the two veils, the collision dot, the lock
    // sight and the bend-laser tiles.
    if (kind != "HideBack" && kind != "HideFront" && kind != "collision" && kind != "Lock" && kind != "TurnLazer")
        style::glow(c, cx, cy, std::min(w, h) * 0.5, withAlpha(col, 110));
    if (kind == "Mega" || kind == "Big" || kind == "Normal" || kind == "Dust" || kind == "Ammo") {
        // Round kinds get a rim of radius 0.92 r and a core 58% of that.
        ringed(ellipse(r * 0.92, r * 0.92), 0.58);
    } else if (kind == "BigStar" || kind == "MiniStar") {
        ringed(starShape(5, r, 0.48), 0.5);
    } else if (kind == "Poiful" || kind == "Rice" || kind == "Petal" || kind == "RainDust") {
        // Elongated kinds take the cell's own proportions (radii 0.26 w and 0.42 h), so a tall
        // cell gives a tall grain.
        ringed(ellipse(w * 0.26, h * 0.42), 0.55);
    } else if (kind == "Bfly") {
        // Two wings side by side, each shifted 0.45 r left or right by the transform. save/restore
        // undoes the shift after each.
        for (double s : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, s * r * 0.45, 0);
            ringed(ellipse(r * 0.45, r * 0.75), 0.5);
            cairo_restore(cr);
        }
    } else if (kind == "Ghost") {
        // The head is the upper half-circle above the centre. The five lines form the zigzag hem
        // and close the shape.
        ringed([&](double) {
            cairo_arc(cr, cx, cy - h * 0.1, w * 0.36, kPi, 2 * kPi);
            cairo_line_to(cr, cx + w * 0.36, cy + h * 0.2);
            cairo_line_to(cr, cx + w * 0.12, cy + h * 0.42);
            cairo_line_to(cr, cx, cy + h * 0.25);
            cairo_line_to(cr, cx - w * 0.12, cy + h * 0.42);
            cairo_line_to(cr, cx - w * 0.36, cy + h * 0.2);
            cairo_close_path(cr);
        }, 0.55);
    } else if (kind == "Knife") {
        ringed([&](double) {
            cairo_move_to(cr, cx, cy - h * 0.46);
            cairo_line_to(cr, cx + w * 0.22, cy + h * 0.1);
            cairo_line_to(cr, cx + w * 0.1, cy + h * 0.44);
            cairo_line_to(cr, cx - w * 0.1, cy + h * 0.44);
            cairo_line_to(cr, cx - w * 0.22, cy + h * 0.1);
            cairo_close_path(cr);
        }, 0.55);
    } else if (kind == "Ice" || kind == "Crystal") {
        ringed(polygon(kind == "Ice" ? 4 : 6, r, -kPi / 2), 0.5);
    } else if (kind == "Bone") {
        // The bone is a diagonal bar drawn dark, then in the core colour, with three stacked discs
        // at each end for outline, rim and core.
        c.line(cx - r * 0.6, cy + r * 0.6, cx + r * 0.6, cy - r * 0.6, r * 0.45, dark);
        c.line(cx - r * 0.6, cy + r * 0.6, cx + r * 0.6, cy - r * 0.6, r * 0.3, core);
        for (double s : {-1.0, 1.0}) {
            c.fillCircle(cx + s * r * 0.65, cy - s * r * 0.65, r * 0.34, dark);
            c.fillCircle(cx + s * r * 0.65, cy - s * r * 0.65, r * 0.28, col);
            c.fillCircle(cx + s * r * 0.65, cy - s * r * 0.65, r * 0.15, core);
        }
    } else if (kind == "Overlap" || kind == "Scaly") {
        ringed(ellipse(r * 0.7, r * 0.9), 0.55);
        // The extra thin ring at 0.95 r sets these two kinds apart from the plain round ones.
        c.ring(cx, cy, r * 0.95, r * 0.12, withAlpha(col, 200));
    } else if (kind == "Triangle") {
        ringed(polygon(3, r, -kPi / 2), 0.45);
    } else if (kind == "Tramp") {
        cairo_save(cr);
        // A playing card: a paper rounded rectangle outlined in the dark shade, with a
        // four-pointed star in the cell colour drawn after the restore.
        style::roundRect(cr, cx - r * 0.7, cy - r * 0.95, r * 1.4, r * 1.9, r * 0.2);
        setColour(cr, style::kPaper);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(1.0, r * 0.1));
        setColour(cr, dark);
        cairo_stroke(cr);
        cairo_restore(cr);
        style::starPath(cr, cx, cy, r * 0.5, 4, 0.4, 0);
        setColour(cr, col);
        cairo_fill(cr);
    } else if (kind == "lazerNormal" || kind == "lazerRice") {
        // A laser segment: a long bright beam with a coloured edge.
        ringed(ellipse(w * (kind == "lazerRice" ? 0.32 : 0.42), h * 0.48), 0.5);
    } else if (kind == "Clock") {
        // Clock ignores cy. Its parts sit at fixed fractions of the cell height (the face at 0.14
        // h, the body from 0.25 h), so its layout hangs from the top of the cell.
        style::roundRect(cr, cx - w * 0.2, h * 0.25, w * 0.4, h * 0.72, w * 0.1);
        setColour(cr, col);
        cairo_fill(cr);
        c.fillRect(cx - w * 0.07, h * 0.27, w * 0.14, h * 0.68, core);
        c.fillCircle(cx, h * 0.14, w * 0.4, dark);
        c.fillCircle(cx, h * 0.14, w * 0.34, core);
        c.line(cx, h * 0.14, cx, h * 0.06, 3, kInk);
        c.line(cx, h * 0.14, cx + w * 0.18, h * 0.14, 3, kInk);
    } else if (kind == "stop_sign") {
        // The polygon callable is called directly to lay down the octagon path, turned by pi/8 so
        // a flat side is on top.
        polygon(8, r, kPi / 8)(1);
        setColour(cr, {220, 40, 40, 255});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, r * 0.1);
        setColour(cr, kWhite);
        cairo_stroke(cr);
        c.fillRect(cx - r * 0.55, cy - r * 0.14, r * 1.1, r * 0.28, kWhite);
    } else if (kind == "no_return_sign") {
        c.fillCircle(cx, cy, r, {250, 250, 250, 235});
        c.ring(cx, cy, r, r * 0.2, {220, 40, 40, 255});
        c.line(cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6, r * 0.2, {220, 40, 40, 255});
    } else if (kind == "LifeUp" || kind == "Apple") {
        const Colour red{235, 50, 70, 255};
        if (kind == "Apple") {
            style::sphere(c, cx, cy + r * 0.1, r * 0.8, red);
            c.line(cx, cy - r * 0.6, cx + r * 0.15, cy - r * 0.95, r * 0.1, {110, 70, 40, 255});
            c.fillEllipse(cx + r * 0.35, cy - r * 0.8, r * 0.25, r * 0.12, {90, 180, 70, 255});
        } else {
            cairo_move_to(cr, cx, cy + r * 0.9);
            cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 0.45);
            cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.1, cx + r * 1.3, cy - r * 0.1, cx, cy + r * 0.9);
            cairo_close_path(cr);
            setColour(cr, red);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, r * 0.08);
            setColour(cr, kWhite);
            cairo_stroke(cr);
            c.text(cx, cy - r * 0.1, "1UP", r * 0.55, kWhite, {120, 0, 20, 255}, r * 0.05);
        }
    } else if (kind == "Lock") {
        // A lock-on sight: four brackets and a cross.
        const Colour red{255, 80, 90, 230};
        for (int i = 0; i < 4; ++i) {
            // i walks the four corners: i % 2 picks left or right and i / 2 picks top or bottom.
            // Each corner gets two strokes running 0.4 r inward from the corner.
            const double sx = i % 2 ? 1 : -1, sy = i / 2 ? 1 : -1;
            c.line(cx + sx * r, cy + sy * r, cx + sx * r * 0.6, cy + sy * r, r * 0.06, red);
            c.line(cx + sx * r, cy + sy * r, cx + sx * r, cy + sy * r * 0.6, r * 0.06, red);
        }
        c.ring(cx, cy, r * 0.5, r * 0.03, red);
    } else if (kind == "TurnLazer") {
        // Bend-laser tiles, stretched across one step of the trail (left to right is across
        // the beam). About five steps overlap at any point, so the added cells are faint:
        // cell 10 its white core, the colour cells its coloured glow and cell 9 a light
        // bloom round the core.
        auto band = [&](std::initializer_list<std::pair<double, Colour>> stops) {
            // The gradient runs across the whole cell width, so each stop position is a fraction
            // of the way across the beam.
            cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
            for (const auto& [at, colour] : stops) addStop(g, at, colour);
            cairo_rectangle(cr, cx - w / 2, cy - h / 2, w, h);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        };
        const Colour white{255, 255, 250, 255};
        // Only cells 9 and 10 are special. Every other cell number gets the coloured glow in its
        // cell colour.
        if (cell == 10) {
            band({{0.26, withAlpha(white, 0)}, {0.4, white}, {0.6, white}, {0.74, withAlpha(white, 0)}});
        } else if (cell == 9) {
            band({{0.2, withAlpha(white, 0)}, {0.5, withAlpha(white, 60)}, {0.8, withAlpha(white, 0)}});
        } else {
            band({{0, withAlpha(col, 0)}, {0.2, withAlpha(col, 60)}, {0.35, withAlpha(col, 110)},
                  {0.65, withAlpha(col, 110)}, {0.8, withAlpha(col, 60)}, {1, withAlpha(col, 0)}});
        }
    } else if (kind == "StartEffect") {
        // An eight-pointed star over a bright glow.
        style::glow(c, cx, cy, r, {255, 255, 230, 230});
        style::starPath(cr, cx, cy, r, 8, 0.3, 0);
        setColour(cr, {255, 255, 220, 220});
        cairo_fill(cr);
    } else if (kind == "collision") {
        // An opaque white disc.
        c.fillCircle(cx, cy, r, {255, 255, 255, 255});
    } else {  // HideBack, HideFront: a soft veil disc
        // Any kind not matched above, unknown names included, ends here as a translucent disc with
        // a core-coloured ring at least 2 pixels wide.
        c.fillCircle(cx, cy, r, withAlpha(col, 140));
        c.ring(cx, cy, r, std::max(2.0, r / 5), withAlpha(core, 200));
    }
}

// A player shot: a slim bright bolt or its own emblem.
void drawPlayerShot(Canvas& c, const std::string& name) {
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // "AreaEncountY" and "AreaEncountB" get fixed colours before the general case. Any other name
    // gets a colour from its hash.
    const Colour col = has(name, "Needle") ? Colour{120, 230, 255, 255}
                       : has(name, "Missile") ? Colour{255, 160, 60, 255}
                       : has(name, "AreaEncountY") ? Colour{255, 220, 80, 255}
                       : has(name, "AreaEncountB") ? Colour{90, 150, 255, 255}
                                                   : nameColour(name, 0.55f, 1.0f);
    const Colour core = mix(col, kWhite, 0.8f);
    // These exact names match the player_shot size entries: LazThunder 64 x 512, SonicBoom 128 x
    // 64, MagicBook 64 x 64, LunaRing 128 x 128, GuardPoint 96 x 96. Every other shot is 24 x 48.
    if (name == "LazThunder") {
        cairo_move_to(cr, w * 0.5, 0);
        // Eight segments alternate between 0.25 w and 0.75 w down the full height. stroke_preserve
        // keeps the path, so the narrow core line follows the wide translucent one exactly.
        for (int i = 1; i <= 8; ++i) cairo_line_to(cr, w * (i % 2 ? 0.25 : 0.75), h * i / 8.0);
        cairo_set_line_width(cr, w * 0.22);
        setColour(cr, withAlpha(col, 200));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, w * 0.08);
        setColour(cr, core);
        cairo_stroke(cr);
    } else if (name == "SonicBoom") {
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            // Three arcs spanning ±pi/2.6, their centres stepping right and their lines thinning
            // from 6 to 4 pixels. The first is in the core colour.
            cairo_arc(cr, w * (0.35 + 0.12 * i), h / 2, h * 0.42, -kPi / 2.6, kPi / 2.6);
            cairo_set_line_width(cr, 6 - i);
            setColour(cr, i ? col : core);
            cairo_stroke(cr);
        }
    } else if (name == "MagicBook") {
        style::roundRect(cr, w * 0.18, h * 0.2, w * 0.64, h * 0.6, 4);
        setColour(cr, {120, 60, 170, 255});
        cairo_fill(cr);
        c.fillRect(w * 0.48, h * 0.2, w * 0.04, h * 0.6, kGold);
        style::starPath(cr, w * 0.34, h / 2, w * 0.1, 5, 0.45, 0);
        setColour(cr, kGold);
        cairo_fill(cr);
    } else if (name == "LunaRing" || name == "GuardPoint" || has(name, "AreaEncount")) {
        style::glow(c, w / 2, h / 2, w / 2, withAlpha(col, 120));
        c.ring(w / 2, h / 2, w * 0.44, w * 0.06, col);
        c.ring(w / 2, h / 2, w * 0.3, w * 0.025, core);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            style::starPath(cr, w / 2 + std::cos(a) * w * 0.37, h / 2 + std::sin(a) * h * 0.37, w * 0.04, 4, 0.4, 0);
            setColour(cr, core);
            cairo_fill(cr);
        }
    } else {
        // The default bolt is an ellipse with radii 0.28 w and 0.46 h plus a narrower core. In the
        // usual 24 x 48 cell, the radii are about 6.7 and 22 pixels.
        style::glow(c, w / 2, h / 2, std::max(w, h) / 2, withAlpha(col, 120));
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, w * 0.28, h * 0.46);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, col);
        cairo_fill(cr);
        c.fillEllipse(w / 2, h / 2, w * 0.14, h * 0.36, core);
    }
}

// ---- the frame over the play ----

// The 2D and 3D frames: clear over the play area 360..1560 x 110..970; in 2D
// the sides are dark panels for the counters, in 3D only a thin border and
// corner ornaments.
void drawStatusFrame(Canvas& c, bool twoD) {
    cairo_t* cr = c.cr();
    const double W = c.width(), H = c.height();
    const double fx = 360, fy = 110, fw = 1200, fh = 860;
    if (twoD) {
        // Everything outside the field, with a soft edge towards it.
        cairo_rectangle(cr, 0, 0, W, H);
        // Under cairo's default non-zero winding rule, this rectangle's negative width makes it
        // wind the other way. It cancels the outer rectangle, leaving the field unfilled.
        cairo_rectangle(cr, fx + fw, fy, -fw, fh);  // counter-clockwise: a hole
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
        addStop(g, 0, {30, 28, 60, 255});
        addStop(g, 1, {14, 14, 30, 255});
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // A faint lattice in the side panels.
        for (double side : {0.0, fx + fw}) {
            cairo_save(cr);
            cairo_rectangle(cr, side, 0, 360, H);
            cairo_clip(cr);
            // Diagonals in both directions, 48 pixels apart. k starts at -H so lines entering the
            // clip from the left still cover the whole 360-wide panel.
            for (double k = -H; k < 360 + H; k += 48) {
                cairo_move_to(cr, side + k, 0);
                cairo_line_to(cr, side + k + H, H);
                cairo_move_to(cr, side + k + H, 0);
                cairo_line_to(cr, side + k, H);
            }
            cairo_set_line_width(cr, 1);
            setColour(cr, {120, 110, 180, 28});
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // The field's frame: a gold line and a dark bevel outside it.
        cairo_rectangle(cr, fx - 7, fy - 7, fw + 14, fh + 14);
        cairo_set_line_width(cr, 6);
        setColour(cr, {10, 10, 22, 255});
        cairo_stroke(cr);
        cairo_rectangle(cr, fx - 2.5, fy - 2.5, fw + 5, fh + 5);
        cairo_set_line_width(cr, 3);
        setColour(cr, kGold);
        cairo_stroke(cr);
        // A small diamond 16 pixels beyond each field corner.
        for (double x : {fx - 16, fx + fw + 16})
            for (double y : {fy - 16, fy + fh + 16}) style::diamond(c, x, y, 9, {120, 80, 200, 255});
        // Side rules under the counters.
        for (double side : {0.0, fx + fw}) {
            // The rules sit level with the field's top and bottom edges, y 110 and 970, from 40 to
            // 320 across each panel.
            c.line(side + 40, 110, side + 320, 110, 2, withAlpha(kGold, 140));
            c.line(side + 40, 970, side + 320, 970, 2, withAlpha(kGold, 140));
        }
    } else {
        // A thin border round the screen with corner flourishes; the rest clear.
        cairo_rectangle(cr, 6, 6, W - 12, H - 12);
        cairo_set_line_width(cr, 3);
        setColour(cr, withAlpha(kGold, 200));
        cairo_stroke(cr);
        cairo_rectangle(cr, 1.5, 1.5, W - 3, H - 3);
        setColour(cr, {10, 10, 22, 220});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double x : {0.0, W})
            for (double y : {0.0, H}) {
                // sx and sy point inwards from each screen corner, so one curve-and-diamond
                // routine draws all four corners mirrored.
                const double sx = x ? -1 : 1, sy = y ? -1 : 1;
                cairo_move_to(cr, x + sx * 6, y + sy * 90);
                cairo_curve_to(cr, x + sx * 30, y + sy * 40, x + sx * 40, y + sy * 30, x + sx * 90, y + sy * 6);
                cairo_set_line_width(cr, 3);
                setColour(cr, kGold);
                cairo_stroke(cr);
                style::diamond(c, x + sx * 28, y + sy * 28, 10, {120, 80, 200, 255});
            }
    }
}

// ---- screens ----

// The calm backdrop of the title and of the configuration, help, score and
// save-slot screens, which write white text over it.
void drawScreen(Canvas& c) {
    style::nightBackdrop(c, 0, 0, c.width(), c.height(), 7);
    // A darker veil in the middle, where the texts go.
    cairo_t* cr = c.cr();
    // Centred at (960, 560), the veil runs from alpha 120 at radius 100 to clear at radius 900.
    // The coordinates are screen pixels, matching the 1920 x 1080 size of screen.png.
    cairo_pattern_t* g = cairo_pattern_create_radial(960, 560, 100, 960, 560, 900);
    addStop(g, 0, {8, 8, 20, 120});
    addStop(g, 1, {8, 8, 20, 0});
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A moon with a wide faint glow, top right.
    c.fillCircle(1600, 190, 70, {250, 240, 210, 255});
    style::glow(c, 1600, 190, 220, {250, 240, 210, 60});
}

// The title's scene, drawn centred on the screen: the moonlit camp's two heroines
// to the left and the right, the middle left to the logo and the menu.
void drawTitleChara(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The picture can be narrower than the screen (kSizes gives 1240 x 1080). Shifting by half the
    // difference lets the code use screen coordinates. With width 1240 the shift is -340, so Mira
    // at screen x 560 lands at 220 in the picture.
    cairo_translate(cr, (c.width() - 1920) / 2.0, (c.height() - 1080) / 2.0);
    style::glow(c, 560, 900, 210, {255, 170, 90, 70});
    style::glow(c, 1380, 900, 210, {120, 160, 255, 70});
    Pose pose;
    pose.facing = 300;
    // Facings 300 and 240 are 30 degrees either side of facing the viewer, turning the two figures
    // towards the middle.
    drawFigure(c, figureOf("Mira"), 560, 1060, 520, pose);
    pose.facing = 240;
    drawFigure(c, figureOf("Azuma"), 1380, 1060, 500, pose);
    cairo_restore(cr);
}

// The game's name, in the upper middle of a picture drawn centred on the
// screen, so nothing opaque reaches the menu rows from y 560 down.
void drawTitleLogo(Canvas& c) {
    const double w = c.width();
    const double cy = 120;  // the name's middle, 170 above the screen's centre
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Nothing below 300 (the screen's y 550), where the menu's first row begins.
    cairo_rectangle(cr, 0, 0, w, 300);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, cy);
    // A radius-110 glow under a 4:1 horizontal scale gives a 440-wide, 110-high oval behind the
    // name. The inner restore drops the scale before the text.
    cairo_scale(cr, 4.0, 1.0);
    style::glow(c, 0, 0, 110, {120, 90, 220, 80});
    cairo_restore(cr);
    // A shadow copy offset by (5, 6) in translucent black, then the name with its outline on top.
    c.text(w / 2 + 5, cy + 6, "Karuveni Nadoro", 132, {0, 0, 0, 140});
    c.text(w / 2, cy, "Karuveni Nadoro", 132, {255, 244, 214, 255}, {70, 40, 110, 255}, 6);
    // The gold rule at y 212 lies well inside the 300-pixel clip.
    c.line(w / 2 - 420, cy + 92, w / 2 + 420, cy + 92, 3, kGold);
    style::diamond(c, w / 2, cy + 92, 12, {120, 80, 200, 255});
    cairo_restore(cr);
}

// ---- menus laid over the frozen game ----

// Panels of a menu picture in screen places: 'c' a light card for dark text,
// 'b' a dark panel for white text, 'o' a hole a list drawn before shows through.
struct MenuArea {
    // In 1920 x 1080 screen coordinates, before the centring shift of drawMenuScreen.
    int x, y, w, h;
    char kind;
};

// Looked up by exact file name. Any other name gets no areas, which makes samplePicture skip the
// menu path and use the size table.
std::vector<MenuArea> menuAreasOf(const std::string& name) {
    if (name == "player_status_menu") return {{1000, 590, 820, 410, 'c'}, {1000, 150, 820, 420, 'b'}};
    if (name == "weapon_inventory_menu")
        return {{150, 146, 760, 775, 'b'}, {900, 200, 960, 380, 'b'}, {920, 610, 900, 300, 'c'}, {250, 925, 900, 130, 'b'}};
    if (name == "item_inventory_menu") return {{150, 146, 800, 775, 'b'}, {920, 200, 900, 390, 'b'}, {920, 610, 900, 240, 'c'}};
    if (name == "meta_menu" || name == "meta_only_menu") return {{460, 200, 1000, 620, 'b'}};
    if (name == "game_over") return {{560, 790, 800, 180, 'b'}};
    if (name == "level_up_display")
        return {{560, 240, 800, 600, 'b'}, {608, 620, 704, 160, 'o'}, {560, 850, 800, 130, 'b'}};
    if (name == "item_shop") return {{900, 146, 920, 795, 'b'}, {180, 130, 740, 480, 'b'}, {200, 630, 700, 320, 'c'}};
    if (name == "save_back") return {{440, 30, 1040, 1020, 'b'}};
    if (name == "mira" || name == "mira_lv1" || name == "azuma") return {{560, 170, 380, 830, 'b'}};
    return {};
}

// The screen rectangle a centred picture must cover to hold the areas (equal
// margins cut from opposite sides), with room for the shadows.
void centredBounds(const std::vector<MenuArea>& areas, int& w, int& h) {
    // Each area widens the half-extents to its farthest edge from the screen centre (960, 540),
    // plus 24 pixels for shadows. The result is capped to the screen. For "mira", {560, 170, 380,
    // 830} gives halfW = max(424, 4) = 424 and halfH = max(394, 484) = 484, so the picture is 848
    // x 968.
    int halfW = 0, halfH = 0;
    for (const MenuArea& a : areas) {
        halfW = std::max({halfW, 960 - a.x + 24, a.x + a.w - 960 + 24});
        halfH = std::max({halfH, 540 - a.y + 24, a.y + a.h - 540 + 24});
    }
    w = std::min(1920, 2 * halfW);
    h = std::min(1080, 2 * halfH);
}

void drawMenuScreen(Canvas& c, const std::string& name) {
    const auto areas = menuAreasOf(name);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The same centring shift as the title pictures, so the areas can be drawn at their screen
    // coordinates.
    cairo_translate(cr, (c.width() - 1920) / 2.0, (c.height() - 1080) / 2.0);
    for (const MenuArea& a : areas) {
        if (a.kind == 'b') style::panel(c, a.x, a.y, a.w, a.h, 246);
        if (a.kind == 'c') style::card(c, a.x, a.y, a.w, a.h);
    }
    // Holes: cut back to clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const MenuArea& a : areas)
        if (a.kind == 'o') {
            cairo_rectangle(cr, a.x, a.y, a.w, a.h);
            cairo_fill(cr);
        }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const MenuArea& a : areas)
        if (a.kind == 'o') {
            cairo_rectangle(cr, a.x - 1, a.y - 1, a.w + 2, a.h + 2);
            cairo_set_line_width(cr, 2);
            setColour(cr, withAlpha(kGold, 160));
            cairo_stroke(cr);
        }
    if (name == "mira" || name == "mira_lv1" || name == "azuma") {
        // The character stands in its panel, lit from behind.
        cairo_rectangle(cr, 570, 180, 360, 810);
        cairo_clip(cr);
        style::glow(c, 750, 560, 300, withAlpha(figureOf(name).accent, 80));
        Pose pose;
        pose.facing = 300;
        drawFigure(c, figureOf(name), 750, 970, 620, pose);
    }
    if (name == "level_up_display") {
        // Names for the two numbers the game writes at x 1080: the level whose bonus is
        // chosen (y 325) and the old and new levels (y 405); the title over the empty band.
        const auto label = [&](double cy, const char* s) {
            // Each label is centred on x 1000, left of the numbers the game writes at 1080.
            c.text(1000 - c.textWidth(s, 26) / 2, cy, s, 26, withAlpha(kGold, 230));
        };
        label(305, "BONUS FOR LEVEL");
        label(385, "LEVEL");
        c.text(960, 530, "LEVEL UP!", 72, kGold, {10, 10, 20, 255}, 3);
    }
    cairo_restore(cr);
}

// ---- HUD pieces ----

// The boss health rings, one size so they lie on each other: the box a dark
// track with light edges, the damage and health rings filled over it.
void drawBossRing(Canvas& c, const std::string& path) {
    const double w = c.width(), h = c.height();
    // All three parts take r and thickness from the smaller side, so they line up when stacked. On
    // a 256 x 256 picture, r is 107.52 and the thickness 23.04.
    const double r = std::min(w, h) * 0.42, thick = std::min(w, h) * 0.09;
    if (has(path, "hp_box")) {
        // The box puts a gold ring, 3 larger in radius and 6 thicker, behind the dark track.
        c.ring(w / 2, h / 2, r + 3, thick + 6, withAlpha(kGold, 230));
        c.ring(w / 2, h / 2, r, thick, {30, 26, 44, 220});
    } else if (has(path, "damage")) {
        c.ring(w / 2, h / 2, r, thick, {250, 190, 60, 255});
    } else {
        c.ring(w / 2, h / 2, r, thick, {235, 50, 80, 255});
        c.ring(w / 2, h / 2, r - thick * 0.3, thick * 0.25, {255, 150, 170, 200});
    }
}

// Two mirrored Bezier halves, with the point at cy + 0.9 r and the notch at cy - 0.45 r. The
// closed path is left for the caller to fill or stroke.
void heartPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.35, cy - r * 0.05, cx - r * 0.65, cy - r * 1.15, cx, cy - r * 0.45);
    cairo_curve_to(cr, cx + r * 0.65, cy - r * 1.15, cx + r * 1.35, cy - r * 0.05, cx, cy + r * 0.9);
    cairo_close_path(cr);
}

// Life pictures: frames are heart outlines, hearts are filled; picture n of a
// numbered set shows n + 1 quarters (clockwise from twelve o'clock), the rest faint.
void drawLifeHeart(Canvas& c, const std::string& path) {
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // "edge" also matches "life_edge" and "add_edge", so both are outlines.
    const bool frame = has(path, "edge");
    const Colour col = has(path, "life_edge") ? Colour{255, 240, 240, 255}
                       : has(path, "add_edge")  ? Colour{250, 170, 190, 255}
                       : has(path, "ex_icon")   ? Colour{250, 200, 50, 255}
                                                : Colour{235, 40, 80, 255};
    // life_edge always shows all four quarters. Any other picture shows its number plus one:
    // picture 0 shows one quarter and picture 3 the whole heart.
    const int quarters = has(path, "life_edge") ? 4 : numberIn(stem(path)) + 1;
    const double r = std::min(w, h) * 0.44;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        // Pass 0 the faint whole, pass 1 the shown quarters.
        if (pass == 1) {
            cairo_move_to(cr, w / 2, h / 2);
            // The clip is a pie wedge from twelve o'clock turning clockwise on screen by a quarter
            // per step. Its radius is w, so it covers the whole heart.
            cairo_arc(cr, w / 2, h / 2, w, -kPi / 2, -kPi / 2 + quarters * kPi / 2);
            cairo_close_path(cr);
            cairo_clip(cr);
        }
        heartPath(cr, w / 2, h / 2 + r * 0.05, r);
        if (frame) {
            cairo_set_line_width(cr, r * 0.22);
            setColour(cr, pass ? col : withAlpha(col, 60));
            cairo_stroke(cr);
        } else {
            cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.4, h * 0.35, 1, w / 2, h / 2, r * 1.2);
            addStop(g, 0, mix(col, kWhite, 0.6f));
            addStop(g, 0.5, col);
            addStop(g, 1, mix(col, kInk, 0.4f));
            // The gradient is created on both passes but becomes the source only on the second.
            // Pass 0 fills a flat tint at alpha 60.
            if (pass) cairo_set_source(cr, g);
            else setColour(cr, withAlpha(col, 60));
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
    }
}

// Bomb gauge parts, all centred on one point: an edge ring, the cooldown ring
// inside it, the character icons in the middle and the ready plate.
void drawBomPart(Canvas& c, const std::string& path) {
    const double w = c.width(), h = c.height();
    if (has(path, "edge")) {
        c.ring(w / 2, h / 2, w * 0.47, w * 0.06, {20, 20, 36, 200});
        c.ring(w / 2, h / 2, w * 0.46, w * 0.02, kGold);
        c.ring(w / 2, h / 2, w * 0.41, w * 0.012, withAlpha(kGold, 160));
    } else if (has(path, "gage")) {
        c.ring(w / 2, h / 2, w * 0.43, w * 0.1, {70, 200, 250, 255});
        c.ring(w / 2, h / 2, w * 0.4, w * 0.03, {200, 245, 255, 220});
    } else if (has(path, "max_state")) {
        cairo_t* cr = c.cr();
        style::roundRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        addStop(g, 0, {255, 170, 60, 245});
        addStop(g, 1, {220, 80, 30, 245});
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, {255, 240, 200, 255});
        cairo_stroke(cr);
        c.text(w / 2, h / 2, "READY", c.fitText("READY", w - 20, h * 0.62), kWhite, {120, 40, 0, 255}, 2);
    } else {
        // Any other Bom part is a character icon named by its stem. The figure is 1.45 h tall with
        // its feet at 1.5 h, below the picture, so only head and shoulders fall inside the clipped
        // disc.
        const std::string who = stem(path);
        const Figure f = figureOf(who);
        style::sphere(c, w / 2, h / 2, w * 0.44, mix(f.outfit, kInk, 0.2f));
        // The character's face in the middle of the gauge.
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_arc(cr, w / 2, h / 2, w * 0.42, 0, 2 * kPi);
        cairo_clip(cr);
        drawFigure(c, f, w / 2, h * 1.5, h * 1.45, Pose{});
        cairo_restore(cr);
        c.ring(w / 2, h / 2, w * 0.44, w * 0.03, kGold);
    }
}

// A horizontal gauge with a gloss; the box is an empty frame.
void drawBar(Canvas& c, const std::string& path) {
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // Back plates are more opaque (220) than box frames (160). Both return before the gauge fill.
    if (has(path, "box") || has(path, "back")) {
        style::roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        setColour(cr, {20, 18, 36, has(path, "back") ? uint8_t(220) : uint8_t(160)});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setColour(cr, kGold);
        cairo_stroke(cr);
        return;
    }
    // Damage bars are amber, "front" bars blue, and every other bar red.
    const Colour col = has(path, "damage") ? Colour{250, 200, 70, 255}
                       : has(path, "front") ? Colour{120, 200, 250, 255}
                                            : Colour{235, 60, 90, 255};
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0, mix(col, kWhite, 0.5f));
    addStop(g, 0.5, col);
    addStop(g, 1, mix(col, kInk, 0.3f));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// ---- icons, items, effects ----

// A round emblem: a lit disc in the name's colour with a symbol picked by name.
void drawEmblem(Canvas& c, const std::string& name, Colour col) {
    const double w = c.width(), h = c.height(), r = std::min(w, h) * 0.44;
    cairo_t* cr = c.cr();
    style::sphere(c, w / 2, h / 2, r, col);
    c.ring(w / 2, h / 2, r, std::max(1.5, r * 0.1), mix(col, kWhite, 0.55f));
    const Colour mark{255, 255, 255, 235};
    // Keywords are tried in this order, so a name holding words from two groups takes the first
    // group's symbol. Names matching none get a five-pointed star.
    if (has(name, "heart") || has(name, "life") || has(name, "heal")) {
        heartPath(cr, w / 2, h / 2 + r * 0.05, r * 0.5);
        setColour(cr, mark);
        cairo_fill(cr);
    } else if (has(name, "exp") || has(name, "crystal") || has(name, "point")) {
        style::starPath(cr, w / 2, h / 2, r * 0.6, 4, 0.4, 0);
        setColour(cr, mark);
        cairo_fill(cr);
    } else if (has(name, "strength") || has(name, "attack") || has(name, "shoot")) {
        // An upward arrow: a triangular head and a stem, as one seven-point polygon.
        c.fillPolygon({float(w / 2), float(h / 2 - r * 0.6), float(w / 2 + r * 0.45), float(h / 2 + r * 0.1),
                       float(w / 2 + r * 0.15), float(h / 2 + r * 0.1), float(w / 2 + r * 0.15), float(h / 2 + r * 0.55),
                       float(w / 2 - r * 0.15), float(h / 2 + r * 0.55), float(w / 2 - r * 0.15), float(h / 2 + r * 0.1),
                       float(w / 2 - r * 0.45), float(h / 2 + r * 0.1)},
                      mark);
    } else if (has(name, "protect") || has(name, "guard")) {
        cairo_move_to(cr, w / 2, h / 2 - r * 0.55);
        cairo_line_to(cr, w / 2 + r * 0.45, h / 2 - r * 0.35);
        cairo_curve_to(cr, w / 2 + r * 0.45, h / 2 + r * 0.2, w / 2 + r * 0.2, h / 2 + r * 0.45, w / 2, h / 2 + r * 0.6);
        cairo_curve_to(cr, w / 2 - r * 0.2, h / 2 + r * 0.45, w / 2 - r * 0.45, h / 2 + r * 0.2, w / 2 - r * 0.45,
                       h / 2 - r * 0.35);
        cairo_close_path(cr);
        setColour(cr, mark);
        cairo_fill(cr);
        // The bolt appears only for names that also contain "protect" or "guard", since it sits
        // inside that branch.
        if (has(name, "thunder")) {
            c.fillPolygon({float(w / 2 + r * 0.1), float(h / 2 - r * 0.4), float(w / 2 - r * 0.15), float(h / 2 + r * 0.05),
                           float(w / 2 + r * 0.02), float(h / 2 + r * 0.05), float(w / 2 - r * 0.1), float(h / 2 + r * 0.45),
                           float(w / 2 + r * 0.2), float(h / 2 - r * 0.05), float(w / 2 + r * 0.02), float(h / 2 - r * 0.05)},
                          {240, 190, 40, 255});
        }
    } else if (has(name, "cooldown") || has(name, "reset")) {
        cairo_new_sub_path(cr);
        // An arc from -0.4 pi to 1.4 pi leaves a 0.2 pi gap at the top. A hand runs up from the
        // centre.
        cairo_arc(cr, w / 2, h / 2, r * 0.45, -kPi * 0.4, kPi * 1.4);
        cairo_set_line_width(cr, r * 0.16);
        setColour(cr, mark);
        cairo_stroke(cr);
        c.line(w / 2, h / 2, w / 2, h / 2 - r * 0.3, r * 0.1, mark);
    } else if (has(name, "nothing") || has(name, "none")) {
        c.fillCircle(w / 2, h / 2, r * 0.18, withAlpha(mark, 160));
    } else {
        style::starPath(cr, w / 2, h / 2, r * 0.55, 5, 0.45, 0);
        setColour(cr, mark);
        cairo_fill(cr);
    }
}

// An item: a potion bottle, a doll of its boss, a crystal, chips or a drink.
void drawItem(Canvas& c, const std::string& path) {
    const std::string name = stem(path), folder = parentName(path);
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // Potions get a colour from their stem, so each kind of potion has its own liquid.
    if (folder == "potion") {
        const Colour col = nameColour(name, 0.65f, 0.95f);
        style::glow(c, w / 2, h * 0.6, w * 0.5, withAlpha(col, 90));
        cairo_move_to(cr, w * 0.42, h * 0.14);
        cairo_line_to(cr, w * 0.58, h * 0.14);
        cairo_line_to(cr, w * 0.58, h * 0.36);
        cairo_curve_to(cr, w * 0.85, h * 0.45, w * 0.85, h * 0.9, w * 0.5, h * 0.92);
        cairo_curve_to(cr, w * 0.15, h * 0.9, w * 0.15, h * 0.45, w * 0.42, h * 0.36);
        cairo_close_path(cr);
        setColour(cr, {230, 240, 255, 200});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setColour(cr, kInk);
        cairo_stroke(cr);
        style::sphere(c, w / 2, h * 0.66, w * 0.25, col);
        c.fillRect(w * 0.4, h * 0.06, w * 0.2, h * 0.1, {150, 100, 60, 255});
        return;
    }
    // Any folder other than "potion" and "Item" is taken as a boss doll, with the folder name
    // choosing the figure.
    if (folder != "Item") {  // a boss's doll, one per difficulty
        const Figure f = figureOf(folder == "huyou" ? "huyou" : folder);
        style::glow(c, w / 2, h / 2, w / 2, withAlpha(f.accent, 100));
        drawFigure(c, f, w / 2, h * 0.95, h * 0.85, Pose{});
        // Stars by difficulty suffix: _vh 4, _h 3, _n 2, _e 1. A name without any of them gets
        // level 5, which still draws four stars, but in pink.
        const int level = has(name, "_vh") ? 4 : has(name, "_h") ? 3 : has(name, "_n") ? 2 : has(name, "_e") ? 1 : 5;
        for (int i = 0; i < std::min(level, 4); ++i) {
            style::starPath(cr, w * 0.15 + i * w * 0.1, h * 0.12, w * 0.06, 5, 0.45, 0);
            setColour(cr, level == 5 ? Colour{255, 120, 200, 255} : kGold);
            cairo_fill(cr);
        }
        return;
    }
    if (has(name, "crystal")) {
        const double s = has(name, "big") ? 0.45 : 0.32;
        style::glow(c, w / 2, h / 2, w / 2, {120, 220, 255, 120});
        // A diamond, then a lighter copy whose right point is pulled in to 0.2 of the half-width,
        // leaving a darker right facet.
        c.fillPolygon({float(w / 2), float(h / 2 - h * s), float(w / 2 + w * s * 0.6), float(h / 2), float(w / 2),
                       float(h / 2 + h * s), float(w / 2 - w * s * 0.6), float(h / 2)},
                      {90, 200, 250, 255});
        c.fillPolygon({float(w / 2), float(h / 2 - h * s), float(w / 2 + w * s * 0.2), float(h / 2), float(w / 2),
                       float(h / 2 + h * s), float(w / 2 - w * s * 0.6), float(h / 2)},
                      {210, 245, 255, 255});
    } else if (name == "point") {
        style::glow(c, w / 2, h / 2, w / 2, {255, 220, 100, 120});
        style::roundRect(cr, w * 0.22, h * 0.22, w * 0.56, h * 0.56, w * 0.1);
        setColour(cr, {60, 110, 240, 255});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setColour(cr, kWhite);
        cairo_stroke(cr);
        c.text(w / 2, h / 2, "P", h * 0.42, kWhite);
    } else if (name == "health_drink") {
        style::roundRect(cr, w * 0.3, h * 0.15, w * 0.4, h * 0.75, w * 0.08);
        setColour(cr, {240, 90, 70, 255});
        cairo_fill(cr);
        c.fillRect(w * 0.3, h * 0.4, w * 0.4, h * 0.2, {250, 240, 220, 255});
        heartPath(cr, w / 2, h / 2, w * 0.08);
        setColour(cr, {240, 60, 80, 255});
        cairo_fill(cr);
    } else if (name == "lucky_chips") {
        for (int i = 0; i < 3; ++i) {
            style::sphere(c, w * (0.35 + 0.15 * i), h * (0.6 - 0.1 * (i % 2)), w * 0.2, {240, 190, 60, 255});
            c.ring(w * (0.35 + 0.15 * i), h * (0.6 - 0.1 * (i % 2)), w * 0.2, 2, {150, 100, 20, 255});
        }
    } else if (name == "doll") {
        // The plain doll uses the figure of "npc_0".
        drawFigure(c, figureOf("npc_0"), w / 2, h * 0.95, h * 0.85, Pose{});
    } else {
        drawEmblem(c, name, nameColour(name, 0.6f, 0.9f));
    }
}

// Effect cells and single effect pictures: bursts, sparks and rings.
void drawBurst(Canvas& c, double t, Colour col, unsigned seed) {
    const double w = c.width(), h = c.height(), r = std::min(w, h) * 0.48;
    cairo_t* cr = c.cr();
    // t from 0 to 1 is the burst's age. The glow and ring grow with t, while their alpha and the
    // ring width fall. At t 1 the ring is fully clear and its width stops at the 1.5-pixel floor.
    style::glow(c, w / 2, h / 2, r * (0.4 + 0.6 * t), withAlpha(col, static_cast<uint8_t>(220 * (1 - t * 0.6))));
    c.ring(w / 2, h / 2, r * (0.3 + 0.7 * t), std::max(1.5, r * 0.12 * (1 - t)), withAlpha(mix(col, kWhite, 0.5f), static_cast<uint8_t>(255 * (1 - t))));
    for (int i = 0; i < 8; ++i) {
        // Each ray's angle is its eighth of a turn plus up to 99/300 rad of jitter from one linear
        // congruential step. The same seed gives the same rays.
        seed = seed * 1664525u + 1013904223u;
        const double a = i * kPi / 4 + (seed % 100) / 300.0;
        const double r0 = r * (0.15 + 0.5 * t), r1 = r * (0.35 + 0.6 * t);
        cairo_move_to(cr, w / 2 + std::cos(a) * r0, h / 2 + std::sin(a) * r0);
        cairo_line_to(cr, w / 2 + std::cos(a) * r1, h / 2 + std::sin(a) * r1);
    }
    // All eight rays form one path, stroked once with round caps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.5, r * 0.07 * (1 - t * 0.5)));
    setColour(cr, withAlpha(mix(col, kWhite, 0.7f), static_cast<uint8_t>(255 * (1 - t * 0.7))));
    cairo_stroke(cr);
}

void drawEffect(Canvas& c, const std::string& path) {
    const std::string name = stem(path);
    const double w = c.width(), h = c.height();
    const int cell = numberIn(name);
    cairo_t* cr = c.cr();
    if (has(path, "/Thunder/")) {
        cairo_move_to(cr, w * 0.55, 0);
        // Each cell pulls the zigzag's x points 0.05 w towards the middle. Cell 0 alternates
        // between 0.3 w and 0.7 w, and cell 4 is a straight line at 0.5 w.
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, w * (i % 2 ? 0.3 + 0.05 * cell : 0.7 - 0.05 * cell), h * i / 6.0);
        cairo_set_line_width(cr, w * 0.16);
        setColour(cr, {150, 180, 255, 180});
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, w * 0.05);
        setColour(cr, {250, 250, 255, 255});
        cairo_stroke(cr);
    } else if (has(path, "/Fire/")) {
        Pose p;
        // The fire ghost's phase advances a third per cell.
        p.phase = cell / 3.0;
        drawFigure(c, figureOf("fire_ghost"), w / 2, h * 0.98, h * 0.9, p);
    } else if (has(path, "/StatusUp/")) {
        for (int i = 0; i < 4; ++i) {
            // Four arrows rise with the cell number. fmod wraps each one within a band 0.8 h tall,
            // so they reappear at the bottom.
            const double x = w * (0.2 + 0.2 * i), y = h * (0.9 - std::fmod(cell * 0.18 + i * 0.27, 0.8));
            c.fillPolygon({float(x), float(y - 12), float(x + 8), float(y), float(x + 3), float(y), float(x + 3), float(y + 10),
                           float(x - 3), float(y + 10), float(x - 3), float(y), float(x - 8), float(y)},
                          {255, 200, 80, 220});
        }
    } else {
        const Colour col = has(path, "death") ? Colour{255, 120, 60, 255}
                           : has(path, "Player") ? Colour{120, 200, 255, 255}
                           : has(path, "HitCounter") ? Colour{255, 230, 90, 255}
                                                     : nameColour(name + parentName(path), 0.55f, 1.0f);
        // The age starts at 0.2 and grows 0.18 per cell, capped at 1: cell 0 is 0.2, cell 4 is
        // 0.92, and cell 5 onward is 1. The path hash seeds the ray jitter.
        drawBurst(c, std::min(1.0, 0.2 + cell * 0.18), col, hashOf(path));
    }
}

// The bomb pictures: Mira's dial, magic circles and needles, Azuma's cut-in
// band and closing wave. The dial is opaque (the bomb draws it unblended).
void drawPlayerBom(Canvas& c, const std::string& path) {
    const double w = c.width(), h = c.height();
    const std::string name = stem(path);
    cairo_t* cr = c.cr();
    const Colour violet{170, 100, 250, 255};
    if (name == "dial") {
        style::sphere(c, w / 2, h / 2, w * 0.47, {60, 30, 110, 255});
        c.ring(w / 2, h / 2, w * 0.45, w * 0.03, kGold);
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            // Twelve ticks, with every third one (i % 3 == 0) thickened to 10 pixels.
            c.line(w / 2 + std::cos(a) * w * 0.34, h / 2 + std::sin(a) * h * 0.34, w / 2 + std::cos(a) * w * 0.42,
                   h / 2 + std::sin(a) * h * 0.42, i % 3 ? 4.0 : 10.0, kGold);
        }
        c.fillCircle(w / 2, h / 2, w * 0.05, kGold);
    } else if (name == "magiclock" || name == "magic_text") {
        style::glow(c, w / 2, h / 2, w / 2, withAlpha(violet, 70));
        c.ring(w / 2, h / 2, w * 0.46, w * 0.015, violet);
        c.ring(w / 2, h / 2, w * 0.4, w * 0.01, withAlpha(kGold, 220));
        if (name == "magiclock") {
            for (int t = 0; t < 2; ++t) {
                // Two triangles, the second turned by pi, make a six-pointed star, stroked rather
                // than filled.
                style::starPath(cr, w / 2, h / 2, w * 0.38, 3, 0.5, t * kPi);
                cairo_set_line_width(cr, 4);
                setColour(cr, violet);
                cairo_stroke(cr);
            }
        } else {
            for (int i = 0; i < 24; ++i) {
                const double a = i * kPi / 12;
                style::starPath(cr, w / 2 + std::cos(a) * w * 0.43, h / 2 + std::sin(a) * h * 0.43, w * 0.018, 4, 0.4, a);
                setColour(cr, kGold);
                cairo_fill(cr);
            }
        }
    } else if (has(name, "needle")) {
        style::glow(c, w / 2, h / 2, w / 2, withAlpha(kGold, 120));
        c.fillPolygon({float(w / 2), 0, float(w * 0.82), float(h / 2), float(w / 2), float(h), float(w * 0.18), float(h / 2)},
                      kGold);
        c.fillPolygon({float(w / 2), float(h * 0.05), float(w * 0.62), float(h / 2), float(w / 2), float(h * 0.95),
                       float(w * 0.38), float(h / 2)},
                      {255, 250, 220, 255});
    } else if (name == "cut_in") {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
        addStop(g, 0, {30, 50, 140, 0});
        addStop(g, 0.2, {30, 50, 140, 220});
        addStop(g, 0.8, {30, 50, 140, 220});
        addStop(g, 1, {30, 50, 140, 0});
        cairo_rectangle(cr, 0, h / 6, w, h * 2 / 3);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        c.line(0, h / 6, w, h / 6, 3, kGold);
        c.line(0, h * 5 / 6, w, h * 5 / 6, 3, kGold);
        Pose p;
        p.facing = 0;
        p.arms = 0.6;
        // Azuma, 1.5 h tall with feet at 1.4 h, stands below the band's edge, so only the upper
        // body shows. Facing 0 turns the figure right.
        drawFigure(c, figureOf("Azuma"), w * 0.3, h * 1.4, h * 1.5, p);
    } else if (name == "close_wave" || name == "damage_area" || name == "punch_hand") {
        style::glow(c, w / 2, h / 2, w / 2, {140, 210, 255, 150});
        c.ring(w / 2, h / 2, w * 0.44, w * 0.05, {150, 220, 255, 255});
        c.ring(w / 2, h / 2, w * 0.34, w * 0.02, {230, 250, 255, 220});
    } else {
        drawBurst(c, 0.5, violet, hashOf(path));
    }
}

// ---- the novel ----

// A novel character: the body with its face at the picture centre, so the
// face parts (drawn centred on the same point) sit on the face.
void drawNovelBody(Canvas& c, const std::string& path) {
    const double w = c.width(), h = c.height();
    // The figure comes from the folder holding body.png.
    const Figure f = figureOf(parentName(path));
    cairo_t* cr = c.cr();
    // Long hair behind.
    style::roundRect(cr, w * 0.16, h * 0.36, w * 0.68, f.hairStyle == 1 ? h * 0.5 : h * 0.26, w * 0.2);
    setColour(cr, mix(f.hair, kInk, 0.2f));
    cairo_fill(cr);
    // Shoulders and dress.
    cairo_move_to(cr, w * 0.05, h);
    cairo_curve_to(cr, w * 0.08, h * 0.72, w * 0.3, h * 0.66, w / 2, h * 0.66);
    cairo_curve_to(cr, w * 0.7, h * 0.66, w * 0.92, h * 0.72, w * 0.95, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.66, 0, h);
    addStop(g, 0, mix(f.outfit, kWhite, 0.2f));
    addStop(g, 1, mix(f.outfit, kInk, 0.3f));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    setColour(cr, kInk);
    cairo_stroke(cr);
    c.fillRect(w * 0.44, h * 0.6, w * 0.12, h * 0.08, {250, 222, 200, 255});
    c.line(w * 0.38, h * 0.7, w * 0.62, h * 0.7, 6, f.accent);
    // Face and hair cap.
    c.fillEllipse(w / 2, h / 2, w * 0.3, h * 0.16, {252, 226, 206, 255});
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w * 0.33, h * 0.19);
    // The cap is the upper arc of a unit circle scaled and raised by 0.15. The two curves then run
    // back across the forehead to close it into a fringe.
    cairo_arc(cr, 0, -0.15, 1, kPi * 1.02, kPi * 1.98);
    cairo_restore(cr);
    cairo_curve_to(cr, w * 0.7, h * 0.4, w * 0.55, h * 0.43, w * 0.5, h * 0.41);
    cairo_curve_to(cr, w * 0.42, h * 0.44, w * 0.3, h * 0.42, w * 0.17, h * 0.48);
    cairo_close_path(cr);
    setColour(cr, f.hair);
    cairo_fill(cr);
    // Headwear 2 adds a pointed hat above the cap in a darkened outfit colour.
    if (f.headwear == 2) {
        cairo_move_to(cr, w * 0.1, h * 0.36);
        cairo_line_to(cr, w * 0.9, h * 0.36);
        cairo_line_to(cr, w * 0.62, h * 0.3);
        cairo_line_to(cr, w * 0.6, h * 0.08);
        cairo_line_to(cr, w * 0.38, h * 0.3);
        cairo_close_path(cr);
        setColour(cr, mix(f.outfit, kInk, 0.35f));
        cairo_fill(cr);
    }
}

// Face parts are drawn centred on the body's centre, which is the middle of
// the face: each picture only as large as its part needs round that point.
void drawFacePart(Canvas& c, const std::string& path) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    const int i = numberIn(stem(path));
    const std::string part = parentName(path);
    // The character is three levels up: in .../Who/face/eye/n.png the levels are eye, face, then
    // Who.
    const Figure f = figureOf(parentName(path, 3));
    const Colour line{70, 40, 40, 255};
    if (part == "eye") {
        for (double s : {-1.0, 1.0}) {
            const double x = cx + s * 40, y = cy - 8;
            // Eye 1 is a closed line and eye 3 a smiling arc. Eye 4 is a narrower open eye (ry
            // 10), and any other number a full open eye (ry 17) with a highlight and a lid.
            if (i == 1) {
                c.line(x - 15, y, x + 15, y, 4, line);  // closed
            } else if (i == 3) {
                cairo_t* cr = c.cr();
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y + 6, 14, kPi * 1.15, kPi * 1.85);  // smiling
                cairo_set_line_width(cr, 4);
                setColour(cr, line);
                cairo_stroke(cr);
            } else {
                const double ry = i == 4 ? 10 : 17;
                c.fillEllipse(x, y, 15, ry, kWhite);
                c.fillEllipse(x, y + 1.5, 12, ry - 2.5, mix(f.accent, kInk, 0.4f));
                c.fillCircle(x + 4, y - ry * 0.4, 4, kWhite);
                c.line(x - 16, y - ry - 2, x + 16, y - ry - 4, 3, line);
            }
        }
    } else if (part == "mouth") {
        const double y = cy + 48;
        // Odd mouth numbers are open ovals. Even ones are lines that lengthen and tilt with i: 0
        // is flat, and 2 runs from cx - 12 to cx + 10, rising 3.
        if (i % 2 == 1) c.fillEllipse(cx, y, 10, 8, {180, 60, 70, 255});  // open
        else c.line(cx - 8 - 2 * i, y, cx + 10, y - 1.5 * i, 3, {150, 60, 60, 255});
    } else {  // eyebrow
        for (double s : {-1.0, 1.0}) {
            // Brows tilt by (i - 1.5) * 4 pixels, mirrored by s. Numbers below 1.5 and above it
            // slant in opposite directions, and i 3 gives 6 pixels.
            const double x = cx + s * 40, tilt = (i - 1.5) * 4 * s;
            c.line(x - 14, cy - 38 + tilt, x + 14, cy - 38 - tilt, 3, mix(f.hair, kInk, 0.5f));
        }
    }
}

void drawFacialEffect(Canvas& c, const std::string& name) {
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    if (has(name, "sweat")) {
        cairo_move_to(cr, w / 2, h * 0.15);
        cairo_curve_to(cr, w * 0.75, h * 0.55, w * 0.7, h * 0.85, w / 2, h * 0.85);
        cairo_curve_to(cr, w * 0.3, h * 0.85, w * 0.25, h * 0.55, w / 2, h * 0.15);
        setColour(cr, {150, 210, 255, 230});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setColour(cr, {40, 90, 160, 255});
        cairo_stroke(cr);
    } else if (has(name, "angry")) {
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            // Four curved strokes, each a quarter turn apart, collect into one path and are
            // stroked once in red.
            cairo_rotate(cr, i * kPi / 2);
            cairo_move_to(cr, w * 0.08, w * 0.08);
            cairo_curve_to(cr, w * 0.1, w * 0.3, w * 0.3, w * 0.1, w * 0.36, w * 0.36);
            cairo_restore(cr);
        }
        cairo_set_line_width(cr, 6);
        setColour(cr, {230, 40, 50, 255});
        cairo_stroke(cr);
    } else if (has(name, "black")) {
        for (int i = 0; i < 5; ++i) c.line(w * (0.2 + 0.15 * i), h * 0.1, w * (0.2 + 0.15 * i), h * 0.6, 3, {60, 60, 90, 200});
    } else if (has(name, "happy")) {
        for (int i = 0; i < 3; ++i) {
            // The star heights alternate, and the picture's number flips which stars sit low.
            style::starPath(cr, w * (0.25 + 0.25 * i), h * (0.4 + 0.15 * ((i + numberIn(name)) % 2)), w * 0.12, 4, 0.35, 0);
            setColour(cr, {255, 220, 90, 255});
            cairo_fill(cr);
        }
    } else {  // accents: a flash mark
        for (int i = 0; i < 3; ++i) c.line(w * 0.5, h * 0.5, w * (0.2 + 0.3 * i), h * 0.1, 5, {255, 240, 120, 255});
    }
}

// A novel text window: a dark panel with a plate where the speaker's name goes
// (style 1 puts it right of centre), so the lines of text have the middle to themselves.
void drawTextWindow(Canvas& c, const std::string& path) {
    const int kind = numberIn(stem(path));
    // Style 2 takes a purple tint. Every other style takes the night colour.
    const Colour tint = kind == 2 ? Colour{50, 30, 60, 255} : style::kNight;
    style::panel(c, 6, 30, c.width() - 12, c.height() - 36, 215, tint);
    // Drawn centred at x 960; the name is written from screen x 1100 (style 1) or 480, y 700.
    const double left = 960 - c.width() / 2.0;
    const double nameX = (kind == 1 ? 1100 : 480) - left - 20;
    style::panel(c, nameX, 2, 360, 52, 240, mix(tint, {120, 80, 200, 255}, 0.4f));
}

void drawObjectPicture(Canvas& c, const std::string& name) {
    const double w = c.width(), h = c.height();
    style::panel(c, 8, 8, w - 16, h - 16, 240, {40, 44, 70, 255});
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Everything after the frame is clipped 24 pixels inside the picture.
    cairo_rectangle(cr, 24, 24, w - 48, h - 48);
    cairo_clip(cr);
    if (has(name, "_info")) {
        style::nightBackdrop(c, 24, 24, w - 48, h - 48, hashOf(name));
        // For "Who_info", the part before "_info" picks the figure.
        drawFigure(c, figureOf(name.substr(0, name.find("_info"))), w / 2, h - 30, h * 0.8, Pose{});
    } else if (has(name, "weapon") || has(name, "syche")) {
        style::glow(c, w / 2, h / 2, w * 0.4, {200, 120, 255, 120});
        c.line(w * 0.3, h * 0.85, w * 0.65, h * 0.2, 10, {120, 80, 60, 255});
        cairo_move_to(cr, w * 0.65, h * 0.2);
        cairo_curve_to(cr, w * 0.85, h * 0.2, w * 0.85, h * 0.45, w * 0.75, h * 0.5);
        cairo_curve_to(cr, w * 0.78, h * 0.35, w * 0.72, h * 0.28, w * 0.6, h * 0.28);
        cairo_close_path(cr);
        // Names containing "red" get a red blade, and the rest a pale one.
        setColour(cr, has(name, "red") ? Colour{230, 60, 70, 255} : Colour{200, 210, 240, 255});
        cairo_fill(cr);
    } else if (name == "calling") {
        style::nightBackdrop(c, 24, 24, w - 48, h - 48, 5);
        for (int i = 1; i <= 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w / 2, h / 2, 30.0 * i, -kPi / 4, kPi / 4);
            cairo_set_line_width(cr, 5);
            setColour(cr, {255, 230, 150, 230});
            cairo_stroke(cr);
        }
    } else {  // the ending's picture: the heroines under the moon
        style::nightBackdrop(c, 24, 24, w - 48, h - 48, 11);
        c.fillCircle(w * 0.75, h * 0.3, 30, {250, 240, 210, 255});
        Pose p;
        p.facing = 90;
        drawFigure(c, figureOf("Mira"), w * 0.4, h - 30, h * 0.55, p);
        drawFigure(c, figureOf("Azuma"), w * 0.58, h - 30, h * 0.55, p);
    }
    cairo_restore(cr);
}

// ---- plates, titles and the rest ----

// A plate with a word on it, where the game shows the word as a picture.
void drawWordPlate(Canvas& c, const std::string& word, Colour tint) {
    const double w = c.width(), h = c.height();
    style::panel(c, 3, 3, w - 6, h - 6, 235, tint);
    // The outline scales with the plate height (h / 30) but is never thinner than one pixel.
    c.text(w / 2, h / 2, word, c.fitText(word, w - 28, h * 0.56), kWhite, {10, 10, 20, 255}, std::max(1.0, h / 30));
}

// Only these exact stems yield a word. For any other stem, samplePicture goes on to its later
// branches.
std::string wordOf(const std::string& path) {
    const std::string name = stem(path);
    if (name == "text_running") return "NOW LOADING...";
    if (name == "text_stopped") return "COMPLETE";
    if (name == "save_title") return "セーブ";
    if (name == "read_title") return "ロード";
    if (name == "easy") return "EASY";
    if (name == "normal") return "NORMAL";
    if (name == "hard") return "HARD";
    if (name == "unknown") return "???";
    if (name == "talk") return "TALK";
    return "";
}

// A weapon: its blade or tool drawn across the picture (the picture is its
// melee hit area, so the size stays).
void drawWeapon(Canvas& c, const std::string& name) {
    const double w = c.width(), h = c.height();
    const Colour col = nameColour(name, 0.5f, 0.95f);
    style::glow(c, w / 2, h / 2, w * 0.6, withAlpha(col, 60));
    // The hilt, the gold guard and the blade, all drawn in the picture's middle column.
    c.line(w / 2, h * 0.95, w / 2, h * 0.6, w * 0.12, {110, 70, 50, 255});
    c.line(w * 0.25, h * 0.6, w * 0.75, h * 0.6, w * 0.1, kGold);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, w * 0.38, h * 0.58);
    cairo_line_to(cr, w * 0.5, h * 0.04);
    cairo_line_to(cr, w * 0.62, h * 0.58);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(w * 0.38, 0, w * 0.62, 0);
    addStop(g, 0, mix(col, kWhite, 0.7f));
    addStop(g, 1, col);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    setColour(cr, kInk);
    cairo_stroke(cr);
}

// A help page: a framed scene of the thing it explains.
void drawHelp(Canvas& c, const std::string& name) {
    const double w = c.width(), h = c.height();
    style::panel(c, 6, 6, w - 12, h - 12, 245);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 22, 22, w - 44, h - 44);
    cairo_clip(cr);
    // The backdrop is seeded by the page name, so each help page gets its own sky.
    style::nightBackdrop(c, 22, 22, w - 44, h - 44, hashOf(name));
    Pose p;
    p.facing = 300;
    drawFigure(c, figureOf("Mira"), w * 0.3, h * 0.85, h * 0.55, p);
    if (name == "npc" || name == "save" || name == "difficulty") {
        p.facing = 240;
        // The NPC, save and difficulty pages pair Mira with that page's character, facing her.
        drawFigure(c, figureOf(name == "save" ? "SavePoint" : name == "difficulty" ? "DifficultyKirikaeru" : "JD_Store"),
                   w * 0.68, h * 0.85, h * 0.5, p);
    } else if (name == "life" || name == "level_up") {
        for (int i = 0; i < 3; ++i) {
            heartPath(cr, w * (0.55 + 0.1 * i), h * 0.4, 22);
            setColour(cr, {235, 40, 80, 255});
            cairo_fill(cr);
        }
    } else {
        // Six glows in the first six bullet colours stand for bullets, opposite a minion.
        for (int i = 0; i < 6; ++i) style::glow(c, w * (0.5 + 0.07 * i), h * (0.3 + 0.08 * (i % 3)), 16, cellColour(i));
        drawFigure(c, figureOf("tosorun"), w * 0.75, h * 0.8, h * 0.35, Pose{});
    }
    cairo_restore(cr);
}

// A map of the land for the atlas page: islands on a dark sea.
void drawAtlas(Canvas& c, int index) {
    const double w = c.width(), h = c.height();
    style::panel(c, 4, 4, w - 8, h - 8, 250, {30, 50, 80, 255});
    // Each atlas index starts from its own seed, 1000 + index. Each of the five islands takes
    // three fields from one step: x from the value mod 70, y from bits 8 up mod 60, and the
    // radius, 40 to 119, from bits 16 up.
    uint32_t seed = 1000u + static_cast<uint32_t>(index);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = w * (0.15 + (seed % 70) / 100.0), y = h * (0.2 + ((seed >> 8) % 60) / 100.0);
        const double r = 40 + (seed >> 16) % 80;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The 1.4 horizontal scale makes the island an oval. The stroke follows the restore, so
        // the shore line is not stretched.
        cairo_scale(cr, 1.4, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, {120, 150, 90, 255});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        setColour(cr, {230, 220, 170, 255});
        cairo_stroke(cr);
    }
}

void drawPaper(Canvas& c) {
    uint32_t seed = 12345;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // n is the top four bits (0 to 15), a per-pixel grain. Pixels where 7x + 3y is a
            // multiple of 23 darken a further 20, forming faint diagonal fibres. The darkest
            // channel is 190 - 15 - 20 = 155, so nothing wraps.
            const int n = static_cast<int>(seed >> 28);
            const int fibre = ((x * 7 + y * 3) % 23 == 0) ? 20 : 0;
            c.set(x, y, {static_cast<uint8_t>(225 - n - fibre), static_cast<uint8_t>(215 - n - fibre),
                         static_cast<uint8_t>(190 - n - fibre), 255});
        }
}

void drawNoise(Canvas& c) {
    uint32_t seed = 777;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top eight bits of each step give the grey level. The fixed seed yields the same
            // noise each time.
            const auto v = static_cast<uint8_t>(seed >> 24);
            c.set(x, y, {v, v, v, 255});
        }
}

// The soft dark oval the characters stand on in 3D.
void drawShadow(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling by (cx, cy) stretches the unit circle to fill the picture, so the 96 x 32 minion
    // shadow is a flat oval.
    cairo_scale(cr, cx, cy);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(g, 0, {0, 0, 0, 190});
    addStop(g, 0.6, {0, 0, 0, 130});
    addStop(g, 1, {0, 0, 0, 0});
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// An area-change ground: a glowing ring with an arrow towards the named side.
void drawAreaChange(Canvas& c, const std::string& name) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = std::min(cx, cy);
    // _up points up (-pi/2, since y grows down), _down down and _left left. Every other name,
    // _right included, points right.
    const double angle = has(name, "_up") ? -kPi / 2 : has(name, "_down") ? kPi / 2 : has(name, "_left") ? kPi : 0.0;
    // An opaque disc, no soft glow: the stage is drawn after the spot, and a
    // half-clear texel would keep the ground from showing through it.
    cairo_t* disc = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.95);
    addStop(g, 0, {150, 215, 255, 255});
    addStop(g, 1, {40, 110, 200, 255});
    cairo_arc(disc, cx, cy, r * 0.95, 0, 2 * kPi);
    cairo_set_source(disc, g);
    cairo_fill(disc);
    cairo_pattern_destroy(g);
    c.ring(cx, cy, r * 0.95, r * 0.1, {220, 240, 255, 255});
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The arrow is built pointing along +x and is turned by the rotation. Its tip reaches 0.6 r
    // and its tail 0.5 r back.
    cairo_move_to(cr, r * 0.6, 0);
    cairo_line_to(cr, 0, -r * 0.45);
    cairo_line_to(cr, 0, -r * 0.18);
    cairo_line_to(cr, -r * 0.5, -r * 0.18);
    cairo_line_to(cr, -r * 0.5, r * 0.18);
    cairo_line_to(cr, 0, r * 0.18);
    cairo_line_to(cr, 0, r * 0.45);
    cairo_close_path(cr);
    cairo_restore(cr);
    setColour(cr, kWhite);
    cairo_fill(cr);
}

// A cut-in: the boss's portrait on a slanted band, for the name written beside it.
void drawCutIn(Canvas& c, int index) {
    static const char* kBosses[] = {"shizuku", "momono", "matsuba", "miyako", "azuma", "huyou", "yobun", "Mira"};
    const double w = c.width(), h = c.height();
    // Any index wraps modulo 8 into the list of bosses.
    const Figure f = figureOf(kBosses[index % 8]);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, w * 0.15, h * 0.12);
    cairo_line_to(cr, w * 0.95, h * 0.04);
    cairo_line_to(cr, w * 0.85, h * 0.9);
    cairo_line_to(cr, w * 0.05, h * 0.96);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0, withAlpha(mix(f.outfit, kInk, 0.4f), 0));
    addStop(g, 0.25, withAlpha(mix(f.outfit, kInk, 0.4f), 190));
    addStop(g, 0.75, withAlpha(mix(f.outfit, kInk, 0.5f), 190));
    addStop(g, 1, withAlpha(mix(f.outfit, kInk, 0.5f), 0));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Head and shoulders, fading out at the bottom.
    Canvas figure(c.width(), c.height());
    Pose p;
    p.facing = 250;
    // Feet at 1.25 h, below the picture, so only the upper body shows.
    drawFigure(figure, f, w * 0.5, h * 1.25, h * 1.0, p);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, h * 0.6, 0, h * 0.92);
    addStop(fade, 0, {0, 0, 0, 255});
    addStop(fade, 1, {0, 0, 0, 0});
    cairo_set_source_surface(cr, cairo_get_target(figure.cr()), 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

// The band behind the cut-in's name (the game writes the name from its left).
void drawNameBand(Canvas& c) {
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    addStop(g, 0, {20, 10, 30, 0});
    addStop(g, 0.1, {20, 10, 30, 210});
    addStop(g, 0.8, {20, 10, 30, 210});
    addStop(g, 1, {20, 10, 30, 0});
    cairo_rectangle(cr, 0, h * 0.15, w, h * 0.7);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    c.line(w * 0.05, h * 0.15, w * 0.95, h * 0.15, 2, kGold);
    c.line(w * 0.05, h * 0.85, w * 0.95, h * 0.85, 2, kGold);
}

// A difficulty card, drawn centred on its row: the game writes the level's name and description
// across its middle (the name ending 10 below the centre, the description 70 below), in white
// when the card is under the cursor and in dark grey on the card dimmed to about half otherwise.
// A light card under plain ground keeps the texts' dark edges readable either way.
void drawDifficultyCard(Canvas& c, const std::string& name) {
    static const std::map<std::string, Colour> tints = {{"easy", {200, 235, 212, 255}},
                                                        {"normal", {198, 218, 245, 255}},
                                                        {"hard", {248, 205, 195, 255}},
                                                        {"very_hard", {228, 205, 245, 255}}};
    const auto it = tints.find(name);
    // Names missing from the tint table get the paper colour.
    const Colour tint = it == tints.end() ? style::kPaper : it->second;
    const Colour rim = mix(tint, kInk, 0.55f);
    // The card leaves 36 pixels above it and 4 below, inset 6 on each side.
    const double x = 6, y = 36, w = c.width() - 12.0, h = c.height() - 40.0;
    cairo_t* cr = c.cr();
    style::shadow(c, x, y, w, h, 16, 6);
    style::roundRect(cr, x, y, w, h, 16);
    setColour(cr, tint);
    cairo_fill(cr);
    style::roundRect(cr, x + 2, y + 2, w - 4, h - 4, 14);
    cairo_set_line_width(cr, 4);
    setColour(cr, rim);
    cairo_stroke(cr);
    style::roundRect(cr, x + 10, y + 10, w - 20, h - 20, 8);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, withAlpha(rim, 120));
    cairo_stroke(cr);
    // A gem at each end, clear of the texts in the middle.
    for (const double gx : {x + 28, x + w - 28}) style::diamond(c, gx, y + h / 2, 10, mix(tint, kInk, 0.3f));
}

// A shop's ware: the item a little smaller, low in the picture, so that the name the shop
// writes over the upper half of its icon stays clear of it.
void drawWare(Canvas& c, const std::string& path) {
    // The item is drawn at 64 x 64 on its own canvas, then painted scaled to 44% of the ware's
    // height, centred across and 2 pixels above the bottom. For a 128 x 128 ware it is 56.32
    // pixels tall, starting at x 35.84 and y 69.68.
    Canvas item(64, 64);
    drawItem(item, path);
    const double size = c.height() * 0.44;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, (c.width() - size) / 2, c.height() - size - 2);
    cairo_scale(cr, size / 64, size / 64);
    cairo_set_source_surface(cr, cairo_get_target(item.cr()), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawMisc(Canvas& c, const std::string& path) {
    const std::string name = stem(path);
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // The difficulty cursor is a gold star outlined in ink.
    if (has(path, "/DifficultyMenu/select")) {
        style::starPath(cr, w / 2, h / 2, w * 0.42, 5, 0.45, 0);
        setColour(cr, kGold);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setColour(cr, kInk);
        cairo_stroke(cr);
    } else if (has(path, "auto_save")) {
        // The game writes its notice's two lines on it from (10, 20); drawn at the screen's
        // bottom-left corner, the box runs on past both screen edges.
        style::panel(c, -40, 3, w + 37, h + 40, 240, {16, 18, 38, 255});
    } else if (has(path, "save_card")) {
        style::card(c, 10, 10, w - 20, h - 20);
        style::diamond(c, w - 60, h / 2, 14, {120, 80, 200, 255});
    } else if (has(path, "/BossBullet/")) {
        // bullet_life is a pink star. Every other BossBullet picture is a plain panel.
        if (name == "bullet_life") {
            style::starPath(cr, w / 2, h / 2, h * 0.4, 5, 0.45, 0);
            setColour(cr, {250, 120, 160, 255});
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            setColour(cr, kWhite);
            cairo_stroke(cr);
        } else {
            style::panel(c, 2, 2, w - 4, h - 4, 220);
        }
    } else if (has(path, "PlayerHitbox/middle")) {
        c.fillCircle(w / 2, h / 2, w * 0.42, {255, 60, 80, 255});
        c.fillCircle(w / 2, h / 2, w * 0.26, kWhite);
    } else if (has(path, "PlayerHitbox/edge") || has(path, "/Player/hitbox")) {
        c.ring(w / 2, h / 2, w * 0.46, w * 0.06, {255, 255, 255, 220});
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2;
            c.line(w / 2 + std::cos(a) * w * 0.3, h / 2 + std::sin(a) * h * 0.3, w / 2 + std::cos(a) * w * 0.46,
                   h / 2 + std::sin(a) * h * 0.46, 3, {255, 120, 140, 255});
        }
    } else if (has(path, "/Player/barrier")) {
        style::glow(c, w / 2, h / 2, w / 2, {120, 200, 255, 110});
        c.ring(w / 2, h / 2, w * 0.46, w * 0.03, {200, 240, 255, 230});
    } else if (has(path, "shoot_angle")) {
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, w * 0.46, -kPi / 2 - 0.4, -kPi / 2 + 0.4);
        cairo_close_path(cr);
        setColour(cr, {255, 230, 120, 110});
        cairo_fill(cr);
        c.line(w / 2, h / 2, w / 2, h * 0.06, 3, {255, 240, 180, 230});
    } else if (has(path, "/PlayerInfomation/") || has(path, "player_level_status")) {
        // Buttons and the level plate: light, for the game's dark writing.
        style::card(c, 6, 6, w - 12, h - 12);
        if (has(path, "change_up") || has(path, "change_down")) {
            const double y = has(path, "change_up") ? h * 0.35 : h * 0.65, d = has(path, "change_up") ? -1 : 1;
            c.fillPolygon({float(w - 40), float(y + d * 14), float(w - 24), float(y - d * 10), float(w - 56), float(y - d * 10)},
                          {180, 120, 40, 255});
        }
        // The selected button gets an orange frame.
        if (has(path, "select")) c.frameRect(4, 4, w - 8, h - 8, 4, {250, 170, 40, 255});
    } else if (has(path, "Atlas/pin")) {
        c.fillCircle(w / 2, h * 0.38, w * 0.3, {230, 50, 60, 255});
        c.fillPolygon({float(w * 0.3), float(h * 0.45), float(w * 0.7), float(h * 0.45), float(w / 2), float(h * 0.95)},
                      {230, 50, 60, 255});
        c.fillCircle(w / 2, h * 0.36, w * 0.12, kWhite);
    } else if (has(path, "turn_symbol")) {
        c.fillPolygon({float(w * 0.2), float(h * 0.3), float(w * 0.8), float(h * 0.3), float(w / 2), float(h * 0.8)}, kGold);
    } else if (has(path, "SystemMessageBox")) {
        style::panel(c, 6, 6, w - 12, h - 12, 230);
    } else if (has(path, "/Particle/") || has(path, "/Events/")) {
        // Particles and events not caught earlier go to drawEffect.
        drawEffect(c, path);
    } else {
        // Anything left is an emblem coloured from its full path.
        drawEmblem(c, name, nameColour(path, 0.55f, 0.85f));
    }
}

}  // namespace

Canvas samplePicture(const std::string& path) {
    const std::string name = stem(path);
    // The status frames are handled first, at 1920 x 1080. Names containing "2d" get the 2D frame,
    // and any other the 3D border.
    if (has(path, "/ScoreBoard/panel_")) {
        Canvas c(1920, 1080);
        drawStatusFrame(c, has(name, "2d"));
        return c;
    }
    // A menu picture needs both a known name and one of these four folders. Its size comes from
    // centredBounds, not kSizes.
    const auto areas = menuAreasOf(name);
    if (!areas.empty() && (has(path, "/InGameMenu/") || has(path, "/LevelUpDisplay/") || has(path, "/ShopPanel/") ||
                           has(path, "/SaveMenu/"))) {
        int w = 0, h = 0;
        centredBounds(areas, w, h);
        Canvas c(w, h);
        drawMenuScreen(c, name);
        return c;
    }
    const Size s = sizeOf(path);
    Canvas c(s.w, s.h);
    const std::string word = wordOf(path);
    // The tests run in order and the first match draws, so overlapping paths depend on that order.
    // "/face/" comes before the "body" stem. "/Item/" pictures wider than 64 go to drawWare before
    // plain items. Atlas pins and text windows narrower than 1240 fall through to drawMisc.
    if (has(path, "/get_up_animation/")) drawGetUp(c, numberIn(name));
    else if (has(path, "/Loading/mirakurage")) drawJellyfish(c, has(name, "stop"));
    else if (has(path, "/anim_") && has(path, "/CharacterMotions/")) drawMotionCell(c, path);
    else if (has(path, "/LayerScreen/screen.png")) drawScreen(c);
    else if (has(path, "/Title/chara")) drawTitleChara(c);
    else if (has(path, "/Title/logo")) drawTitleLogo(c);
    else if (has(path, "/LayerScreen/Help/")) drawHelp(c, name);
    else if (has(path, "/face/")) drawFacePart(c, path);
    else if (name == "body") drawNovelBody(c, path);
    else if (has(path, "/FacialEffect/")) drawFacialEffect(c, name);
    else if (has(path, "/Novel/TextWindow/") && s.w == 1240) drawTextWindow(c, path);
    else if (has(path, "/Novel/ObjectPicture/")) drawObjectPicture(c, name);
    else if (has(path, "/ScoreBoard/Enemy/Boss/")) drawBossRing(c, path);
    else if (has(path, "/ScoreBoard/Life/")) drawLifeHeart(c, path);
    else if (has(path, "/ScoreBoard/Bom/")) drawBomPart(c, path);
    else if (has(path, "/ScoreBoard/CutIn/bullet_name")) drawNameBand(c);
    else if (has(path, "/ScoreBoard/CutIn/")) drawCutIn(c, numberIn(name));
    else if (has(path, "/PlayerBom/")) drawPlayerBom(c, path);
    else if (has(path, "paper_tex")) drawPaper(c);
    else if (has(path, "noise_tex")) drawNoise(c);
    else if (has(path, "/Minion/shadow")) drawShadow(c);
    else if (has(path, "/Events/area_change_")) drawAreaChange(c, name);
    else if (has(path, "/Weapons/")) drawWeapon(c, name);
    else if (has(path, "/Item/") && s.w > 64) drawWare(c, path);
    else if (has(path, "/Item/")) drawItem(c, path);
    else if (has(path, "/Atlas/") && !has(path, "pin")) drawAtlas(c, numberIn(name));
    else if (has(path, "/player_shot/")) drawPlayerShot(c, name);
    else if (has(path, "/DifficultyMenu/") && name != "select") drawDifficultyCard(c, name);
    else if (!word.empty()) {
        // A tint for each difficulty word. Other words take the night colour.
        const Colour tint = name == "easy" ? Colour{40, 130, 90, 255}
                            : name == "normal" ? Colour{50, 80, 160, 255}
                            : name == "hard" ? Colour{170, 60, 50, 255}
                            : name == "unknown" ? Colour{110, 50, 130, 255}
                                                : style::kNight;
        drawWordPlate(c, word, tint);
    } else if (has(path, "hp_") || has(path, "SkipGauge") || has(path, "gage")) drawBar(c, path);
    else if (has(path, "/AbnormalIcon/") || has(path, "/BonusIcon/")) drawEmblem(c, name, nameColour(name, 0.55f, 0.8f));
    else if (has(path, "/Background/black_around")) {
        // Black round the boss's frame, clear inside it.
        cairo_t* cr = c.cr();
        // The inner rectangle's negative width makes it wind the other way, leaving a hole
        // two-thirds across and three-quarters down. On a 1920 x 1080 picture that is x 320..1600
        // and y 135..945.
        cairo_rectangle(cr, 0, 0, c.width(), c.height());
        cairo_rectangle(cr, c.width() * 5 / 6.0, c.height() / 8.0, -c.width() * 2 / 3.0, c.height() * 3 / 4.0);
        setColour(cr, {0, 0, 0, 255});
        cairo_fill(cr);
    } else if (has(path, "/Background/")) {
        style::nightBackdrop(c, 0, 0, c.width(), c.height(), hashOf(name));
        c.fade(0.85);
    } else drawMisc(c, path);
    return c;
}

Canvas sampleSheet(const std::string& path, int count, int across, int down, int w, int h) {
    // Cell i sits at column i % across and row i / across, so with across 4, cell 6 is at column
    // 2, row 1.
    Canvas c(across * w, down * h);
    std::string kind = stem(path);
    // Stems under "/lazer/" get the "lazer" prefix, so "Normal" becomes "lazerNormal" and picks
    // the beam shape. Clock keeps its name.
    if (has(path, "/lazer/") && kind != "Clock") kind = "lazer" + kind;
    const bool digits = has(path, "OriginalNumber");
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        const int x0 = (i % across) * w, y0 = (i / across) * h;
        cairo_save(cr);
        // The clip and shift let each cell be drawn at (0..w, 0..h) without spilling into its
        // neighbours.
        cairo_rectangle(cr, x0, y0, w, h);
        cairo_clip(cr);
        cairo_translate(cr, x0, y0);
        if (digits) {
            // Digit sheets show each cell's own index, 0 to count - 1.
            c.text(w / 2.0, h / 2.0, std::to_string(i), h * 0.9, {255, 244, 214, 255}, {60, 30, 80, 255}, 2);
        } else if (has(path, "/Bullet/")) {
            drawBulletShape(c, kind, w / 2.0, h / 2.0, w, h, cellColour(i), i);
        } else {  // effect sheets: a burst that grows and fades over the cells
            // Each burst gets its own w x h canvas, since drawBurst sizes itself from its canvas.
            // Ages run (i + 1) / count, so the last cell is at 1 and fully faded.
            Canvas cell(w, h);
            drawBurst(cell, (i + 1.0) / count, has(path, "clear") ? Colour{200, 230, 255, 255} : Colour{255, 170, 70, 255},
                      hashOf(path));
            cairo_set_source_surface(cr, cairo_get_target(cell.cr()), 0, 0);
            cairo_paint(cr);
        }
        cairo_restore(cr);
    }
    return c;
}

}  // namespace tools
