#include "SampleImages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tools {

namespace {

constexpr float kPi = 3.14159265f;

uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

bool has(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

std::string stem(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string name = path.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

std::string parentName(const std::string& path, int up = 1) {
    size_t end = path.rfind('/');
    for (int i = 1; i < up && end != std::string::npos; ++i) end = path.rfind('/', end - 1);
    if (end == std::string::npos || end == 0) return "";
    const size_t start = path.rfind('/', end - 1);
    return path.substr(start + 1, end - start - 1);
}

int numberIn(const std::string& s) {
    int n = 0;
    bool any = false;
    for (char c : s)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0'), any = true;
    return any ? n : 0;
}

// A colour that belongs to a folder (so one set of pictures shares it).
Colour folderColour(const std::string& path, float value = 0.85f) {
    return hsv(static_cast<float>(hashOf(path.substr(0, path.rfind('/'))) % 360), 0.6f, value);
}

// The eleven bullet colours, by cell.
Colour cellColour(int i) {
    static const Colour kColours[] = {{230, 40, 40, 255},  {240, 140, 30, 255}, {240, 220, 40, 255},
                                      {60, 200, 60, 255},  {40, 200, 210, 255}, {50, 90, 230, 255},
                                      {150, 60, 220, 255}, {240, 100, 190, 255}, {245, 245, 245, 255},
                                      {130, 130, 130, 255}, {90, 60, 40, 255}};
    return kColours[static_cast<size_t>(i) % 11];
}

const Colour kWhite{255, 255, 255, 255};
const Colour kInk{20, 20, 30, 255};

struct Size {
    std::string_view part;
    int w, h;
};

// Sizes of whole pictures by path, first match wins.
constexpr Size kSizes[] = {
    {"/GUI/Loading/get_up_animation/", 320, 320},
    {"/GUI/Loading/mirakurage", 256, 256},
    {"/GUI/Loading/text_", 512, 96},
    {"/LayerScreen/screen.png", 1920, 1080},
    {"/LayerScreen/Help/", 640, 360},
    {"/LayerScreen/Title/chara", 480, 720},
    {"/LayerScreen/Title/logo", 800, 240},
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
    {"/ScoreBoard/CutIn/", 512, 512},
    {"/ScoreBoard/AbnormalIcon/", 48, 48},
    {"/ScoreBoard/panel_", 1920, 1080},
    {"/ScoreBoard/BossBullet/", 200, 60},
    {"/ScoreBoard/Npc/", 160, 64},
    {"/ScoreBoard/SkipGauge/", 300, 30},
    {"/LevelUpDisplay/level_up_display", 1920, 1080},
    {"/LevelUpDisplay/BonusIcon/", 128, 128},
    {"/InGameMenu/PlayerInfomation/change_", 240, 96},
    {"/InGameMenu/PlayerInfomation/select", 200, 72},
    {"/InGameMenu/PlayerInfomation/", 1920, 1080},
    {"/InGameMenu/player_level_status", 560, 200},
    {"/InGameMenu/Atlas/pin", 32, 32},
    {"/InGameMenu/Atlas/", 1100, 600},
    {"/InGameMenu/game_over", 1920, 1080},
    {"/InGameMenu/player_status_menu", 1920, 1080},
    {"/InGameMenu/item_inventory_menu", 1920, 1080},
    {"/InGameMenu/weapon_inventory_menu", 1920, 1080},
    {"/InGameMenu/meta_", 1920, 1080},
    {"/InGameMenu/", 960, 600},
    {"/SaveMenu/save_back", 1920, 1080},
    {"/SaveMenu/save_card", 800, 160},
    {"/SaveMenu/auto_save", 300, 60},
    {"/SaveMenu/", 400, 80},
    {"/DifficultyMenu/select", 64, 64},
    {"/DifficultyMenu/", 600, 170},
    {"/ShopPanel/", 1920, 1080},
    {"/Player/barrier", 160, 160},
    {"/Player/hitbox", 32, 32},
    {"/Player3D/shoot_angle", 128, 128},
    {"/CharacterMotions/Player2D/", 96, 96},
    {"/CharacterMotions/Player3D/", 96, 128},
    {"/CharacterMotions/Boss/", 128, 128},
    {"/CharacterMotions/Minion/shadow", 96, 32},
    {"/CharacterMotions/Minion/", 96, 96},
    {"/CharacterMotions/Npc/SavePoint/", 128, 160},
    {"/CharacterMotions/Npc/", 96, 128},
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
    {"/Item/", 64, 64},
    {"/Events/", 128, 128},
    {"/PlayerBom/EreMira/needle", 48, 256},
    {"/PlayerBom/EreMira/level_1/", 256, 256},
    {"/PlayerBom/EreMira/", 512, 512},
    {"/PlayerBom/Azuma/cut_in", 1920, 360},
    {"/PlayerBom/Azuma/", 512, 512},
    {"/Novel/Characters/FacialEffect/", 96, 96},
    {"/body.png", 400, 640},
    {"/face/", 200, 160},
    {"/Novel/TextWindow/turn_symbol", 48, 48},
    {"/Novel/TextWindow/SystemMessageBox", 1200, 200},
    {"/Novel/TextWindow/", 1600, 320},
    {"/Novel/ObjectPicture/", 480, 360},
    {"/Shader/post_shader/", 512, 512},
};

Size sizeOf(const std::string& path) {
    for (const Size& s : kSizes)
        if (has(path, s.part)) return s;
    return {"", 64, 64};
}

// ---- shapes ----

void star(Canvas& c, float cx, float cy, float r, int points, float inner, float turn, Colour col) {
    std::vector<float> xy;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn - kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float rr = i % 2 ? r * inner : r;
        xy.push_back(cx + std::cos(a) * rr);
        xy.push_back(cy + std::sin(a) * rr);
    }
    c.fillPolygon(xy, col);
}

void regular(Canvas& c, float cx, float cy, float r, int sides, float turn, Colour col) {
    std::vector<float> xy;
    for (int i = 0; i < sides; ++i) {
        const float a = turn + static_cast<float>(i) * 2 * kPi / static_cast<float>(sides);
        xy.push_back(cx + std::cos(a) * r);
        xy.push_back(cy + std::sin(a) * r);
    }
    c.fillPolygon(xy, col);
}

void arrow(Canvas& c, float cx, float cy, float len, float angle, float thick, Colour col) {
    const float dx = std::cos(angle), dy = -std::sin(angle);  // counter-clockwise on screen
    const float tx = cx + dx * len, ty = cy + dy * len;
    c.line(cx, cy, tx - dx * thick * 1.5f, ty - dy * thick * 1.5f, thick, col);
    const float px = -dy, py = dx;
    c.fillPolygon({tx, ty, tx - dx * thick * 3 + px * thick * 1.6f, ty - dy * thick * 3 + py * thick * 1.6f,
                   tx - dx * thick * 3 - px * thick * 1.6f, ty - dy * thick * 3 - py * thick * 1.6f},
                  col);
}

// A little character: head, body, swinging legs and arms. pose 0 stands; lying
// turns the whole figure by that angle (radians) about its feet.
void figure(Canvas& c, float cx, float cy, float h, Colour body, float phase, float lying = 0) {
    const float s = std::sin(phase * 2 * kPi);
    const float footX = cx, footY = cy + h / 2;
    auto at = [&](float x, float y) {  // figure space (x right, y up from the feet) to canvas
        const float ca = std::cos(lying), sa = std::sin(lying);
        return std::pair<float, float>{footX + x * ca + y * sa, footY - (-x * sa + y * ca)};
    };
    auto seg = [&](float x0, float y0, float x1, float y1, float t, Colour col) {
        auto [ax, ay] = at(x0, y0);
        auto [bx, by] = at(x1, y1);
        c.line(ax, ay, bx, by, t, col);
    };
    const Colour dark = mix(body, kInk, 0.5f);
    seg(-h * 0.06f, h * 0.42f, -h * 0.06f - s * h * 0.12f, 0, h * 0.08f, dark);  // legs
    seg(h * 0.06f, h * 0.42f, h * 0.06f + s * h * 0.12f, 0, h * 0.08f, dark);
    seg(0, h * 0.45f, 0, h * 0.72f, h * 0.22f, body);  // body
    seg(-h * 0.1f, h * 0.68f, -h * 0.2f + s * h * 0.1f, h * 0.45f, h * 0.06f, dark);  // arms
    seg(h * 0.1f, h * 0.68f, h * 0.2f - s * h * 0.1f, h * 0.45f, h * 0.06f, dark);
    auto [hx, hy] = at(0, h * 0.84f);
    c.fillCircle(hx, hy, h * 0.13f, mix(body, kWhite, 0.55f));
    c.ring(hx, hy, h * 0.13f, std::max(1.0f, h * 0.02f), dark);
}

// ---- picture kinds ----

// One cell of a character animation: the figure in its set's colour, walking
// through the cells, an arrow for the view direction and the cell number.
void drawMotionCell(Canvas& c, const std::string& path) {
    const std::string dir = parentName(path);
    const bool hasDirection = dir.size() == 5 && dir[0] == 'R' && dir[1] == '_';
    const std::string motion = hasDirection ? parentName(path, 2) : dir;
    const int cell = numberIn(stem(path));
    const std::string set = path.substr(0, path.find("/" + motion + "/"));
    const Colour colour = hsv(static_cast<float>(hashOf(set) % 360), 0.65f, 0.9f);
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillRect(0, 0, c.width(), c.height(), mix(colour, {0, 0, 0, 0}, 0.8f));
    float lying = 0;
    if (has(motion, "Down")) lying = kPi / 2;
    if (has(motion, "Damage")) lying = 0.3f * (cell % 2 ? 1.0f : -1.0f);
    figure(c, w / 2, h * 0.52f, h * 0.7f, colour, static_cast<float>(cell) / 8.0f, lying);
    if (hasDirection) arrow(c, w / 2, h / 2, w * 0.42f, static_cast<float>(numberIn(dir)) * kPi / 180.0f, w * 0.04f, kWhite);
    // The character on top, the motion and cell number below.
    const std::string who = set.substr(set.rfind('/') + 1);
    const std::string shortMotion = motion.rfind("Normal", 0) == 0 ? motion.substr(6) : motion;
    const std::string what = shortMotion.substr(0, 5) + " " + std::to_string(cell);
    c.label(w / 2, 6, who, Canvas::fitScale(who, c.width() - 4, 2), colour);
    c.label(w / 2, h - 6, what, Canvas::fitScale(what, c.width() - 4, 2), kWhite);
}

// The ten cells of the loading animation: a figure getting up from lying flat.
// The cells are opaque: the loading screen draws each over the last uncleared.
void drawGetUp(Canvas& c, int cell) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillRect(0, 0, c.width(), c.height(), {16, 20, 40, 255});
    c.ring(w / 2, h / 2, w * 0.46f, 6, {120, 180, 255, 200});
    const float lying = kPi / 2 * (1 - static_cast<float>(cell) / 9.0f);
    figure(c, w / 2, h * 0.55f, h * 0.55f, {120, 180, 255, 255}, 0, lying);
    // A dot walks round the ring, one step per cell.
    const float a = static_cast<float>(cell) * 2 * kPi / 10 - kPi / 2;
    c.fillCircle(w / 2 + std::cos(a) * w * 0.43f, h / 2 + std::sin(a) * h * 0.43f, w * 0.05f, {255, 230, 80, 255});
    c.label(w / 2, h * 0.88f, std::to_string(cell), 5, kWhite);
}

// A jellyfish: a dome and uneven tentacles, so its turning shows.
void drawJellyfish(Canvas& c, bool still) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Colour body{170, 120, 255, 230};
    for (int i = 0; i < 5; ++i) {
        const float x = w * (0.3f + 0.1f * static_cast<float>(i));
        c.line(x, h * 0.45f, x + (still ? 0 : static_cast<float>(i - 2) * 8.0f),
               h * (0.62f + 0.06f * static_cast<float>(i)), 8, body);
    }
    c.fillEllipse(w / 2, h * 0.42f, w * 0.3f, h * 0.22f, body);
    c.fillRect(static_cast<int>(w * 0.2f), static_cast<int>(h * 0.42f), static_cast<int>(w * 0.6f), 4, body);
    c.fillCircle(w * 0.4f, h * 0.38f, w * 0.04f, kInk);
    c.fillCircle(w * 0.6f, h * 0.38f, w * 0.04f, kInk);
}

void drawBulletShape(Canvas& c, const std::string& kind, float cx, float cy, float w, float h, Colour col, int cell) {
    const float r = std::min(w, h) * 0.42f;
    const Colour core = mix(col, kWhite, 0.7f);
    if (kind == "Mega" || kind == "Big" || kind == "Normal" || kind == "Dust" || kind == "Ammo") {
        c.fillCircle(cx, cy, r, col);
        c.fillCircle(cx, cy, r * 0.55f, core);
    } else if (kind == "BigStar" || kind == "MiniStar") {
        star(c, cx, cy, r, 5, 0.45f, 0, col);
        star(c, cx, cy, r * 0.5f, 5, 0.45f, 0, core);
    } else if (kind == "Poiful" || kind == "Rice" || kind == "Petal" || kind == "RainDust") {
        c.fillEllipse(cx, cy, w * 0.3f, h * 0.42f, col);
        c.fillEllipse(cx, cy, w * 0.15f, h * 0.25f, core);
    } else if (kind == "Bfly") {
        c.fillEllipse(cx - r * 0.5f, cy, r * 0.5f, r * 0.8f, col);
        c.fillEllipse(cx + r * 0.5f, cy, r * 0.5f, r * 0.8f, col);
        c.line(cx, cy - r * 0.6f, cx, cy + r * 0.6f, r * 0.15f, core);
    } else if (kind == "Ghost") {
        c.fillCircle(cx, cy - h * 0.15f, w * 0.4f, col);
        c.fillPolygon({cx - w * 0.4f, cy - h * 0.15f, cx + w * 0.4f, cy - h * 0.15f, cx, cy + h * 0.45f}, col);
        c.fillCircle(cx, cy - h * 0.15f, w * 0.2f, core);
    } else if (kind == "Knife") {
        c.fillPolygon({cx, cy - h * 0.46f, cx + w * 0.3f, cy + h * 0.2f, cx - w * 0.3f, cy + h * 0.2f}, col);
        c.fillRect(static_cast<int>(cx - w * 0.12f), static_cast<int>(cy + h * 0.2f), static_cast<int>(w * 0.24f),
                   static_cast<int>(h * 0.25f), core);
    } else if (kind == "Ice" || kind == "Crystal") {
        regular(c, cx, cy, r, kind == "Ice" ? 4 : 6, kPi / 2, col);
        regular(c, cx, cy, r * 0.5f, kind == "Ice" ? 4 : 6, kPi / 2, core);
    } else if (kind == "Bone") {
        c.line(cx - r * 0.6f, cy + r * 0.6f, cx + r * 0.6f, cy - r * 0.6f, r * 0.35f, core);
        for (float s : {-1.0f, 1.0f}) c.fillCircle(cx + s * r * 0.65f, cy - s * r * 0.65f, r * 0.3f, col);
    } else if (kind == "Overlap" || kind == "Scaly") {
        c.fillCircle(cx - r * 0.3f, cy, r * 0.7f, col);
        c.fillCircle(cx + r * 0.3f, cy, r * 0.7f, mix(col, core, 0.5f));
    } else if (kind == "Triangle") {
        regular(c, cx, cy, r, 3, -kPi / 2, col);
        regular(c, cx, cy, r * 0.45f, 3, -kPi / 2, core);
    } else if (kind == "Tramp") {
        c.fillRect(static_cast<int>(cx - r * 0.7f), static_cast<int>(cy - r), static_cast<int>(r * 1.4f),
                   static_cast<int>(r * 2), kWhite);
        star(c, cx, cy, r * 0.5f, 4, 0.4f, 0, col);
    } else if (kind == "Clock") {
        c.fillRect(static_cast<int>(cx - w * 0.2f), 0, static_cast<int>(w * 0.4f), static_cast<int>(h), col);
        c.fillCircle(cx, h * 0.15f, w * 0.4f, core);
        c.line(cx, h * 0.15f, cx, h * 0.05f, 3, kInk);
        c.line(cx, h * 0.15f, cx + w * 0.2f, h * 0.15f, 3, kInk);
    } else if (kind == "lazerNormal" || kind == "lazerRice") {
        c.fillEllipse(cx, cy, w * 0.4f, h * 0.48f, col);
        c.fillEllipse(cx, cy, w * 0.18f, h * 0.4f, core);
    } else if (kind == "stop_sign") {
        regular(c, cx, cy, r, 8, kPi / 8, {220, 30, 30, 255});
        c.label(cx, cy, "STOP", Canvas::fitScale("STOP", static_cast<int>(r * 1.6f), 4), kWhite);
    } else if (kind == "no_return_sign") {
        c.ring(cx, cy, r, r * 0.2f, {220, 30, 30, 255});
        c.line(cx - r * 0.7f, cy - r * 0.7f, cx + r * 0.7f, cy + r * 0.7f, r * 0.2f, {220, 30, 30, 255});
    } else if (kind == "LifeUp" || kind == "Apple") {
        const Colour red{230, 40, 60, 255};
        c.fillCircle(cx - r * 0.45f, cy - r * 0.2f, r * 0.55f, red);
        c.fillCircle(cx + r * 0.45f, cy - r * 0.2f, r * 0.55f, red);
        c.fillPolygon({cx - r, cy - r * 0.05f, cx + r, cy - r * 0.05f, cx, cy + r}, red);
        if (kind == "Apple") c.line(cx, cy - r * 0.7f, cx + r * 0.2f, cy - r, r * 0.1f, {80, 160, 60, 255});
        else c.label(cx, cy, "1UP", 3, kWhite);
    } else if (kind == "Lock") {
        c.ring(cx, cy - r * 0.3f, r * 0.45f, r * 0.12f, {200, 200, 210, 255});
        c.fillRect(static_cast<int>(cx - r * 0.6f), static_cast<int>(cy - r * 0.1f), static_cast<int>(r * 1.2f),
                   static_cast<int>(r * 0.9f), {230, 190, 60, 255});
    } else if (kind == "TurnLazer") {
        arrow(c, cx - r * 0.6f, cy, r * 1.2f, static_cast<float>(cell) * kPi / 5.5f, r * 0.15f, col);
    } else if (kind == "StartEffect") {
        star(c, cx, cy, r, 8, 0.3f, 0, {255, 255, 200, 220});
    } else {  // HideBack, HideFront and anything else: a framed square
        c.frameRect(static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(2 * r), static_cast<int>(2 * r),
                    std::max(2, static_cast<int>(r / 5)), col);
    }
}

// A framed panel with its name: menus, windows, icons and everything else.
// Texts shown in place of a file name where the picture is itself a text.
std::string captionOf(const std::string& name) {
    if (name == "text_running") return "NOW LOADING...";
    if (name == "text_stopped") return "LOADED";
    return name;
}

void drawPanel(Canvas& c, const std::string& path, bool translucent) {
    const Colour fill = folderColour(path + stem(path), translucent ? 0.35f : 0.75f);
    Colour body = fill;
    body.a = translucent ? 170 : 255;
    const int border = std::max(2, std::min(c.width(), c.height()) / 24);
    c.fillRect(0, 0, c.width(), c.height(), body);
    c.frameRect(0, 0, c.width(), c.height(), border, mix(fill, kWhite, 0.6f));
    const std::string name = captionOf(stem(path));
    const int scale = Canvas::fitScale(name, c.width() - 4 * border, std::max(1, c.height() / 12));
    c.label(static_cast<float>(c.width()) / 2.0f, static_cast<float>(c.height()) / 2.0f, name, scale, kWhite);
}

// A novel text window: a translucent panel with a plate where the speaker's
// name goes (style 1 puts it right of centre) and a small caption in a corner,
// so the lines of text have the middle to themselves.
void drawTextWindow(Canvas& c, const std::string& path) {
    const int style = numberIn(stem(path));
    const Colour fill = folderColour(path + stem(path), 0.35f);
    c.fillRect(0, 0, c.width(), c.height(), {fill.r, fill.g, fill.b, 170});
    c.frameRect(0, 0, c.width(), c.height(), 6, mix(fill, kWhite, 0.6f));
    const int nameX = style == 1 ? 920 : 300;  // the name is drawn from x 940 or 320, y 10
    c.fillRect(nameX, 4, 360, 48, mix(fill, kInk, 0.5f));
    c.frameRect(nameX, 4, 360, 48, 3, mix(fill, kWhite, 0.6f));
    c.label(static_cast<float>(c.width() - 40), static_cast<float>(c.height() - 24), stem(path), 2, kWhite);
}

void drawIcon(Canvas& c, const std::string& path) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Colour col = folderColour(path + stem(path));
    c.fillCircle(w / 2, h / 2, std::min(w, h) * 0.46f, col);
    c.ring(w / 2, h / 2, std::min(w, h) * 0.46f, std::max(2.0f, w / 16), mix(col, kWhite, 0.6f));
    const std::string name = stem(path).substr(0, 4);
    c.label(w / 2, h / 2, name, Canvas::fitScale(name, c.width() - 6, 4), kWhite);
}

void drawBar(Canvas& c, const std::string& path) {
    const Colour col = has(path, "damage") ? Colour{240, 200, 60, 255} : folderColour(path + stem(path));
    for (int x = 0; x < c.width(); ++x)
        c.fillRect(x, 0, 1, c.height(), mix(col, kWhite, 0.4f * static_cast<float>(x) / static_cast<float>(c.width())));
    if (has(path, "box")) {
        c.fillRect(0, 0, c.width(), c.height(), {0, 0, 0, 0});
        c.frameRect(0, 0, c.width(), c.height(), 3, kWhite);
    }
}

// The boss health rings, one size so they lie on each other: the box a dark
// track with light edges, the damage and health rings filled over it.
void drawBossRing(Canvas& c, const std::string& path) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float r = std::min(w, h) * 0.42f, thick = std::min(w, h) * 0.09f;
    if (has(path, "hp_box")) {
        c.ring(w / 2, h / 2, r, thick + 6, {230, 230, 240, 255});
        c.ring(w / 2, h / 2, r, thick, {40, 40, 50, 230});
    } else if (has(path, "damage")) {
        c.ring(w / 2, h / 2, r, thick, {250, 190, 40, 255});
    } else {
        c.ring(w / 2, h / 2, r, thick, {220, 40, 70, 255});
    }
}

// A heart centred in the picture.
void heart(Canvas& c, float cx, float cy, float r, Colour col) {
    c.fillCircle(cx - r * 0.45f, cy - r * 0.2f, r * 0.55f, col);
    c.fillCircle(cx + r * 0.45f, cy - r * 0.2f, r * 0.55f, col);
    c.fillPolygon({cx - r * 0.98f, cy - r * 0.05f, cx + r * 0.98f, cy - r * 0.05f, cx, cy + r}, col);
}

// Life pictures: frames are heart outlines, hearts are filled; picture n of a
// numbered set shows n + 1 quarters (clockwise from twelve o'clock), the rest faint.
void drawLifeHeart(Canvas& c, const std::string& path) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const bool frame = has(path, "edge");
    const Colour col = has(path, "life_edge") ? Colour{255, 240, 240, 255}
                       : has(path, "add_edge")  ? Colour{250, 170, 190, 255}
                       : has(path, "ex_icon")   ? Colour{250, 200, 40, 255}
                                                : Colour{230, 30, 70, 255};
    const int quarters = has(path, "life_edge") ? 4 : numberIn(stem(path)) + 1;
    Canvas shape(c.width(), c.height());
    const float r = std::min(w, h) * 0.44f;
    heart(shape, w / 2, h / 2, r, col);
    if (frame) heart(shape, w / 2, h / 2, r * 0.72f, {0, 0, 0, 0});
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const uint8_t* p = &shape.pixels()[(static_cast<size_t>(y) * c.width() + x) * 4];
            if (!p[3]) continue;
            float a = std::atan2(static_cast<float>(x) + 0.5f - w / 2, h / 2 - static_cast<float>(y) - 0.5f);
            if (a < 0) a += 2 * kPi;
            const bool shown = static_cast<int>(a / (kPi / 2)) < quarters;
            c.set(x, y, {p[0], p[1], p[2], static_cast<uint8_t>(shown ? p[3] : 60)});
        }
}

// Bomb gauge parts, all centred on one point: an edge ring, the cooldown ring
// inside it, the character icons in the middle and the ready plate.
void drawBomPart(Canvas& c, const std::string& path) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    if (has(path, "edge")) {
        c.ring(w / 2, h / 2, w * 0.46f, w * 0.05f, {230, 230, 245, 255});
    } else if (has(path, "gage")) {
        c.ring(w / 2, h / 2, w * 0.43f, w * 0.11f, {60, 200, 250, 255});
    } else if (has(path, "max_state")) {
        c.fillRect(0, 0, c.width(), c.height(), {250, 120, 30, 230});
        c.frameRect(0, 0, c.width(), c.height(), 3, kWhite);
        c.label(w / 2, h / 2, "READY", Canvas::fitScale("READY", c.width() - 12, 5), kWhite);
    } else {
        const Colour col = has(path, "azuma") ? Colour{90, 120, 230, 255} : Colour{200, 90, 220, 255};
        const std::string name = stem(path);
        c.fillCircle(w / 2, h / 2, w * 0.44f, col);
        c.label(w / 2, h / 2, name, Canvas::fitScale(name, c.width() - 24, 5), kWhite);
    }
}

// The bomb pictures: Mira's dial, magic circles and needles, Azuma's cut-in
// band and closing wave. The dial is opaque (the bomb draws it unblended).
void drawPlayerBom(Canvas& c, const std::string& path) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const std::string name = stem(path);
    const Colour gold{240, 200, 80, 255}, violet{170, 90, 240, 255};
    if (name == "dial") {
        c.fillCircle(w / 2, h / 2, w * 0.47f, {40, 20, 70, 255});
        c.ring(w / 2, h / 2, w * 0.45f, w * 0.03f, gold);
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * kPi / 6;
            c.line(w / 2 + std::cos(a) * w * 0.34f, h / 2 + std::sin(a) * h * 0.34f, w / 2 + std::cos(a) * w * 0.42f,
                   h / 2 + std::sin(a) * h * 0.42f, i % 3 ? 4.0f : 10.0f, gold);
        }
        c.fillCircle(w / 2, h / 2, w * 0.05f, gold);
    } else if (name == "magiclock") {
        c.ring(w / 2, h / 2, w * 0.46f, w * 0.02f, violet);
        c.ring(w / 2, h / 2, w * 0.36f, w * 0.015f, violet);
        // Two triangles in outline, so the dial shows through the middle.
        for (int t = 0; t < 2; ++t)
            for (int i = 0; i < 3; ++i) {
                const float a = -kPi / 2 + static_cast<float>(t) * kPi + static_cast<float>(i) * 2 * kPi / 3;
                const float b = a + 2 * kPi / 3;
                c.line(w / 2 + std::cos(a) * w * 0.36f, h / 2 + std::sin(a) * h * 0.36f,
                       w / 2 + std::cos(b) * w * 0.36f, h / 2 + std::sin(b) * h * 0.36f, 5.0f, violet);
            }
    } else if (name == "magic_text") {
        c.ring(w / 2, h / 2, w * 0.42f, w * 0.05f, {120, 60, 200, 200});
        for (int i = 0; i < 24; ++i) {
            const float a = static_cast<float>(i) * kPi / 12;
            c.fillCircle(w / 2 + std::cos(a) * w * 0.42f, h / 2 + std::sin(a) * h * 0.42f, w * 0.012f, gold);
        }
    } else if (has(name, "needle")) {
        c.fillPolygon({w / 2, 0, w * 0.9f, h / 2, w / 2, h, w * 0.1f, h / 2}, gold);
    } else if (name == "cut_in") {
        c.fillRect(0, c.height() / 6, c.width(), c.height() * 2 / 3, {30, 50, 140, 220});
        c.label(w / 2, h / 2, "AZUMA", Canvas::fitScale("AZUMA", c.width() / 3, 16), kWhite);
    } else if (name == "close_wave") {
        c.ring(w / 2, h / 2, w * 0.44f, w * 0.06f, {120, 200, 255, 255});
    } else {
        drawIcon(c, path);
    }
}

// A novel character: the body with its face at the picture centre, so the
// face parts (drawn centred on the same point) sit on the face.
void drawNovelBody(Canvas& c, const std::string& path) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Colour col = folderColour(parentName(path) + "x", 0.85f);
    c.fillEllipse(w / 2, h * 0.85f, w * 0.42f, h * 0.3f, col);                      // shoulders and body
    c.fillEllipse(w / 2, h * 0.44f, w * 0.36f, h * 0.2f, mix(col, kInk, 0.4f));      // hair
    c.fillEllipse(w / 2, h * 0.5f, w * 0.3f, h * 0.16f, {250, 225, 200, 255});      // face
    const std::string name = parentName(path);
    c.label(w / 2, h * 0.93f, name, Canvas::fitScale(name, c.width() - 8, 4), kWhite);
}

void drawFacePart(Canvas& c, const std::string& path) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const int i = numberIn(stem(path));
    const std::string part = parentName(path);
    if (part == "eye") {
        for (float s : {-1.0f, 1.0f}) {
            const float x = w / 2 + s * w * 0.2f, y = h * 0.45f;
            if (i == 1) {
                c.line(x - w * 0.08f, y, x + w * 0.08f, y, 4, kInk);  // closed
            } else {
                c.fillEllipse(x, y, w * 0.07f, h * (i == 4 ? 0.05f : 0.1f), kInk);
                c.fillCircle(x + w * 0.02f, y - h * 0.03f, w * 0.02f, kWhite);
                if (i >= 2) c.fillEllipse(x, y + h * 0.04f, w * 0.06f, h * 0.03f, hsv(40.0f * static_cast<float>(i), 0.8f, 0.9f));
            }
        }
    } else if (part == "mouth") {
        const float y = h * 0.78f;
        if (i % 2 == 1) c.fillEllipse(w / 2, y, w * 0.06f, h * 0.06f, {170, 40, 60, 255});  // open
        else c.line(w / 2 - w * (0.05f + 0.02f * static_cast<float>(i)), y, w / 2 + w * 0.07f, y - 2.0f * static_cast<float>(i), 4, {150, 40, 50, 255});
    } else {  // eyebrow
        for (float s : {-1.0f, 1.0f}) {
            const float x = w / 2 + s * w * 0.2f, tilt = (static_cast<float>(i) - 1.5f) * 4 * s;
            c.line(x - w * 0.08f, h * 0.3f + tilt, x + w * 0.08f, h * 0.3f - tilt, 4, {90, 60, 40, 255});
        }
    }
}

void drawPaper(Canvas& c) {
    uint32_t seed = 12345;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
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
            const auto v = static_cast<uint8_t>(seed >> 24);
            c.set(x, y, {v, v, v, 255});
        }
}

// The soft dark oval the characters stand on in 3D.
void drawShadow(Canvas& c) {
    const float cx = static_cast<float>(c.width()) / 2.0f, cy = static_cast<float>(c.height()) / 2.0f;
    for (int i = 0; i < 4; ++i) {
        const float k = 1.0f - 0.2f * static_cast<float>(i);
        c.fillEllipse(cx, cy, cx * k, cy * k, {0, 0, 0, static_cast<uint8_t>(70 + 40 * i)});
    }
}

// An area-change ground: a ring with an arrow towards the named side.
void drawAreaChange(Canvas& c, const std::string& name) {
    const float cx = static_cast<float>(c.width()) / 2.0f, cy = static_cast<float>(c.height()) / 2.0f, r = std::min(cx, cy);
    const float angle = has(name, "_up") ? kPi / 2 : has(name, "_down") ? -kPi / 2 : has(name, "_left") ? kPi : 0.0f;
    c.fillCircle(cx, cy, r * 0.95f, {40, 120, 200, 140});
    c.ring(cx, cy, r * 0.9f, r * 0.08f, {220, 240, 255, 255});
    arrow(c, cx - std::cos(angle) * r * 0.5f, cy + std::sin(angle) * r * 0.5f, r * 1.1f, angle, r * 0.12f,
          {255, 255, 255, 255});
}


// A menu screen laid over the frozen game: a dim veil, light cards where the
// black labels go, darker bands under the white rows, and holes where a list
// or carousel drawn before the picture must show through.
struct MenuArea {
    int x, y, w, h;
    char kind;  // 'c' light card, 'b' dark band, 'o' open
};

std::vector<MenuArea> menuAreasOf(const std::string& name) {
    if (name == "player_status_menu") return {{1000, 590, 820, 410, 'c'}};
    if (name == "weapon_inventory_menu")
        return {{150, 146, 760, 775, 'b'}, {900, 200, 960, 380, 'b'}, {920, 610, 900, 300, 'c'}, {250, 925, 900, 130, 'b'}};
    if (name == "item_inventory_menu") return {{150, 146, 800, 775, 'b'}, {920, 610, 900, 240, 'c'}};
    if (name == "meta_menu" || name == "meta_only_menu") return {{460, 200, 1000, 620, 'b'}};
    if (name == "game_over") return {{560, 790, 800, 180, 'b'}};
    if (name == "level_up_display")
        return {{560, 240, 800, 600, 'b'}, {608, 620, 704, 160, 'o'}, {560, 850, 800, 130, 'b'}};
    if (name == "item_shop") return {{960, 146, 860, 795, 'b'}, {200, 620, 700, 330, 'c'}, {200, 300, 700, 300, 'b'}};
    return {};
}

bool inHole(const std::vector<MenuArea>& areas, int x, int y) {
    for (const MenuArea& a : areas)
        if (a.kind == 'o' && x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) return true;
    return false;
}

// A rectangle of the screen that leaves the holes alone.
void fillOutsideHoles(Canvas& c, const std::vector<MenuArea>& areas, int x0, int y0, int w, int h, Colour col) {
    for (int y = std::max(0, y0); y < std::min(c.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(c.width(), x0 + w); ++x)
            if (!inHole(areas, x, y)) c.set(x, y, col);
}

void drawMenuScreen(Canvas& c, const std::string& path) {
    const std::string name = stem(path);
    const auto areas = menuAreasOf(name);
    fillOutsideHoles(c, areas, 0, 0, c.width(), c.height(), {16, 20, 40, 150});
    const Colour accent = folderColour(path + name);
    for (const MenuArea& a : areas) {
        if (a.kind == 'o') continue;
        fillOutsideHoles(c, areas, a.x, a.y, a.w, a.h, a.kind == 'c' ? Colour{236, 232, 218, 245} : Colour{10, 12, 30, 170});
        c.frameRect(a.x, a.y, a.w, a.h, 4, mix(accent, kWhite, 0.5f));
    }
    c.frameRect(24, 24, c.width() - 48, c.height() - 48, 8, accent);
    const std::string caption = captionOf(name);
    c.label(static_cast<float>(c.width()) / 2.0f, 80.0f, caption, Canvas::fitScale(caption, 900, 6), kWhite);
}

// A playable character on the status page: the figure stands left of the
// status card; the rest of the screen stays clear.
void drawStatusCharacter(Canvas& c, const std::string& path) {
    const Colour col = folderColour(path + stem(path), 0.9f);
    c.fillRect(500, 150, 460, 860, mix(col, {0, 0, 0, 0}, 0.75f));
    c.frameRect(500, 150, 460, 860, 6, col);
    figure(c, 730, 560, 720, col, 0.1f);
    const std::string name = stem(path);
    c.label(730, 980, name, Canvas::fitScale(name, 420, 5), kWhite);
}

// A flat plate with a rim (buttons, tags, the level badge): the game writes on it.
void drawPlate(Canvas& c, const std::string& path) {
    const Colour col = folderColour(path + stem(path), 0.95f);
    c.fillRect(0, 0, c.width(), c.height(), mix(col, kWhite, 0.55f));
    c.frameRect(0, 0, c.width(), c.height(), std::max(3, c.height() / 16), col);
    if (has(path, "change_up")) arrow(c, static_cast<float>(c.width()) - 30, 60, 30, kPi / 2, 6, col);
    if (has(path, "change_down")) arrow(c, static_cast<float>(c.width()) - 30, 36, 30, -kPi / 2, 6, col);
}

}  // namespace

Canvas samplePicture(const std::string& path) {
    const Size s = sizeOf(path);
    Canvas c(s.w, s.h);
    const std::string name = stem(path);
    if (has(path, "/get_up_animation/")) drawGetUp(c, numberIn(name));
    else if (has(path, "/Loading/mirakurage")) drawJellyfish(c, has(name, "stop"));
    else if (has(path, "/anim_") && has(path, "/CharacterMotions/")) drawMotionCell(c, path);
    else if (has(path, "/face/")) drawFacePart(c, path);
    else if (name == "body") drawNovelBody(c, path);
    else if (has(path, "/Novel/TextWindow/") && s.w == 1600) drawTextWindow(c, path);
    else if (has(path, "/ScoreBoard/Enemy/Boss/")) drawBossRing(c, path);
    else if (has(path, "/ScoreBoard/Life/")) drawLifeHeart(c, path);
    else if (has(path, "/ScoreBoard/Bom/")) drawBomPart(c, path);
    else if (has(path, "/PlayerBom/") && !has(path, "/level_1/") && !has(path, "damage_area")) drawPlayerBom(c, path);
    else if (has(path, "paper_tex")) drawPaper(c);
    else if (has(path, "noise_tex")) drawNoise(c);
    else if (has(path, "/Minion/shadow")) drawShadow(c);
    else if (has(path, "/Events/area_change_")) drawAreaChange(c, name);
    else if (has(path, "/PlayerInfomation/") && s.w == 1920) drawStatusCharacter(c, path);
    else if (has(path, "/PlayerInfomation/") || has(path, "player_level_status")) drawPlate(c, path);
    else if ((has(path, "/InGameMenu/") || has(path, "/LevelUpDisplay/") || has(path, "/ShopPanel/")) && s.w == 1920)
        drawMenuScreen(c, path);
    else if (has(path, "/Particle/") || has(path, "/Item/") || has(path, "/Events/") || has(path, "/AbnormalIcon/") ||
             has(path, "/BonusIcon/") || has(path, "/Life/") || has(path, "/CharacterIcon/") || has(path, "/player_shot/") ||
             has(path, "/FacialEffect/") || s.w <= 64)
        drawIcon(c, path);
    else if (has(path, "hp_") || has(path, "SkipGauge") || has(path, "gage")) drawBar(c, path);
    else if (has(path, "/Background/black_around")) {
        c.fillRect(0, 0, c.width(), c.height(), {0, 0, 0, 255});
        c.fillRect(c.width() / 6, c.height() / 8, c.width() * 2 / 3, c.height() * 3 / 4, {0, 0, 0, 0});
    } else {
        const bool translucent = has(path, "panel_") || has(path, "TextWindow") || has(path, "screen.png") ||
                                 has(path, "save_back") || has(path, "Background");
        drawPanel(c, path, translucent);
    }
    return c;
}

Canvas sampleSheet(const std::string& path, int count, int across, int down, int w, int h) {
    Canvas c(across * w, down * h);
    std::string kind = stem(path);
    if (has(path, "/lazer/") && kind != "Clock") kind = "lazer" + kind;
    const bool digits = has(path, "OriginalNumber");
    for (int i = 0; i < count; ++i) {
        const int x0 = (i % across) * w, y0 = (i / across) * h;
        Canvas cell(w, h);
        if (digits) {
            cell.label(static_cast<float>(w) / 2.0f, static_cast<float>(h) / 2.0f, std::to_string(i),
                       Canvas::fitScale("0", w - 4, h / 8), {255, 240, 200, 255});
        } else if (has(path, "/Bullet/")) {
            drawBulletShape(cell, kind, static_cast<float>(w) / 2.0f, static_cast<float>(h) / 2.0f,
                            static_cast<float>(w), static_cast<float>(h), cellColour(i), i);
        } else {  // particle sheets: a burst that grows over the cells
            const float t = static_cast<float>(i + 1) / static_cast<float>(count);
            star(cell, static_cast<float>(w) / 2.0f, static_cast<float>(h) / 2.0f,
                 static_cast<float>(std::min(w, h)) * 0.45f * t, 6, 0.5f, t, hsv(30.0f + 20.0f * t, 0.8f, 1.0f, 230));
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &cell.pixels()[(static_cast<size_t>(y) * w + x) * 4];
                if (p[3]) c.set(x0 + x, y0 + y, {p[0], p[1], p[2], p[3]});
            }
    }
    return c;
}

}  // namespace tools
