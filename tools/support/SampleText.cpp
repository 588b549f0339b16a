#include "SampleText.h"

#include "SampleDebugScripts.h"
#include "SampleNovelScripts.h"
#include "SampleSaveScripts.h"
#include "SampleStoryScripts.h"

#include <set>

#include <nlohmann/json.hpp>

#include "Application/Vocabulary/ItemKinds.h"
#include "SampleCampLayout.h"
#include "SampleEndingScripts.h"
#include "SampleShopHelpScripts.h"

namespace tools {

namespace {

using nlohmann::json;

json position(double x, double y, double z) { return {{"x", x}, {"y", y}, {"z", z}}; }

json pathList(std::initializer_list<const char*> paths) {
    json list = json::object();
    int i = 0;
    for (const char* p : paths) list[std::to_string(i++)] = p;
    return list;
}

json area(int id, json pos, bool once, bool loop, int unlock, int cooldown, double range, int ground,
          std::initializer_list<const char*> scripts) {
    return {{"id", id},
            {"position", std::move(pos)},
            {"is_once_trigger", once},
            {"is_loop_script_id", loop},
            {"unlock_story_number", unlock},
            {"cooldown", cooldown},
            {"area_range", range},
            {"ground_type", ground},
            {"script_path_list", pathList(scripts)}};
}

// The camp (stage 1): a story event with a novel scene, a warp within the camp and the way
// out to the bridge (stage 2), which leads back and holds an ambush.
json eventList() {
    json camp = json::array();
    // The story's spot, marked on the ground by the camp's model.
    camp.push_back(area(0, position(camp::kStorySpotX, 0, camp::kStorySpotZ), true, false, 0, 120,
                        camp::kStorySpotRange, 0, {"camp_story_0"}));
    camp.push_back(area(1, position(0, 0, -1500), false, true, 0, 60, 200.0, 1, {"camp_exit"}));
    camp.push_back(area(2, position(1200, 0, 0), false, true, 0, 60, 150.0, 1, {"camp_warp"}));
    // The boss fight of story 1.
    camp.push_back(area(3, position(-1200, 0, 1200), true, false, 1, 120, 150.0, 0, {"boss1_start"}));
    // The second character, lent for a while; a walk the player does not steer.
    camp.push_back(area(4, position(-1200, 0, -400), true, false, 0, 120, 150.0, 0, {"camp_player_change"}));
    camp.push_back(area(5, position(1200, 0, -900), true, false, 0, 120, 150.0, 0, {"camp_player_walk"}));
    // The ending, open once the boss has let the player through; it can be watched again.
    camp.push_back(area(6, position(600, 0, 1200), false, true, 2, 120, 150.0, 0, {"camp_ending"}));
    // Two signs: a help page a fresh record keeps locked, and one it shows already.
    camp.push_back(area(7, position(-700, 0, -200), true, false, 0, 120, 150.0, 0, {"camp_help_player_select"}));
    camp.push_back(area(8, position(700, 0, 500), true, false, 0, 120, 150.0, 0, {"camp_help_npc"}));
    json bridge = json::array();
    bridge.push_back(area(0, position(0, 0, -1500), false, true, 0, 60, 200.0, 1, {"bridge_exit"}));
    bridge.push_back(area(1, position(0, 0, 1000), true, false, 0, 0, 300.0, 0, {"bridge_ambush"}));
    // Stepping stones, a rest, a lantern and, after Shizuku, the far end.
    bridge.push_back(area(2, position(0, 0, 1800), true, false, 0, 0, 150.0, 0, {"bridge_stones"}));
    bridge.push_back(area(3, position(600, 0, 1800), false, true, 0, 600, 150.0, 0, {"bridge_rest"}));
    bridge.push_back(area(4, position(-600, 0, 1800), false, true, 0, 600, 150.0, 0, {"bridge_lantern"}));
    bridge.push_back(area(5, position(0, 0, 2800), true, false, 2, 120, 200.0, 0, {"bridge_goal"}));
    return {{"stage_event_list", {{"1", {{"event_list", camp}}}, {"2", {{"event_list", bridge}}}}}};
}

json npc(int id, const char* type, json pos, int angle, int move, double size,
         std::initializer_list<const char*> scripts, bool loop = true) {
    return {{"id", id},          {"type", type},        {"position", std::move(pos)}, {"angle_type", angle},
            {"is_loop_script", loop}, {"move_type", move}, {"size", size},      {"script_path_list", pathList(scripts)}};
}

// Above size 1.0 each talk marker sits just over its NPC's head instead of 250
// units up (the NPC pictures are sized so that the head stays under it).
constexpr double kNpcSize = 1.1;

json npcList() {
    json list = json::array();
    list.push_back(npc(0, "NPC_SAVE_POINT", position(400, 0, 300), 0, 0, kNpcSize, {"camp_save_point"}));
    list.push_back(npc(1, "NPC_JD_MENHERA", position(-400, 0, 500), 6, 1, kNpcSize,
                        {"camp_talk_menhera_0", "camp_talk_menhera_1", "camp_talk_menhera_2"}));
    list.push_back(npc(2, "NPC_JD_STORE", position(-600, 0, -300), 6, 0, kNpcSize, {"camp_item_shop"}));
    list.push_back(npc(3, "NPC_JD_DRINK_STORE", position(600, 0, -300), 6, 0, kNpcSize, {"camp_potion_shop"}));
    list.push_back(npc(4, "NPC_DIFFICULTY_KIRIKAERU", position(0, 0, 800), 6, 0, kNpcSize, {"camp_difficulty"}));
    // Walkers: along x, along z, and in the plane (the Azuma NPC has a walk motion).
    list.push_back(npc(5, "NPC_FIRE_GHOST", position(-900, 0, 900), 6, 2, kNpcSize, {"camp_talk_ghost"}));
    list.push_back(npc(6, "NPC_MS_SHIZUKU", position(900, 0, 900), 6, 3, kNpcSize, {"camp_talk_shizuku"}));
    list.push_back(npc(7, "NPC_TSUKINOUTA_AZUMA", position(0, 0, -900), 6, 4, kNpcSize, {"camp_talk_azuma"}));
    // Three talks in turn; the last one repeats.
    list.push_back(npc(8, "NPC_CS_MIYAKO", position(-300, 0, 100), 6, 0, kNpcSize,
                       {"camp_talk_miyako_0", "camp_talk_miyako_1", "camp_talk_miyako_2"}, false));
    return {{"stage_npc_list", {{"1", {{"npc_list", list}}}}}};
}

// What each item kind is called and does when it takes effect (the game's item effect table);
// a story kind acts as one of its family's variants.
struct ItemText {
    const char* name;
    const char* lore;
    const char* verb;  // "<name>を<verb>！" is its use message
};

constexpr ItemText kItemTexts[] = {
    {"けいけんのかけら", "経験値が増える。やさしい級ほど多い。", "つかった"},
    {"元気ドリンク", "体力が4回復する。", "のんだ"},
    {"ラッキーチップス", "運しだいで体力が満タンか、0になる。", "たべた"},
    {"ポイントのかけら", "ポイントが1増える。", "つかった"},
    {"ライフアップ", "体力が4回復する。", "つかった"},
    {"かざり人形", "かざっておくだけの人形。", "ながめた"},
    {"しずくの思い出", "足が1.5倍速くなる。（10秒）", "つかった"},
    {"しずく人形・小", "足が1.25倍速くなる。（5秒）", "つかった"},
    {"しずく人形・中", "足が1.5倍速くなる。（10秒）", "つかった"},
    {"しずく人形・大", "足が1.75倍速くなる。（30秒）", "つかった"},
    {"しずく人形・特大", "足が2倍速くなる。（45秒）", "つかった"},
    {"ももの思い出", "近接攻撃を受けなくなる。（30分）", "つかった"},
    {"ももの人形・小", "近接攻撃を受けなくなる。（10分）", "つかった"},
    {"ももの人形・中", "近接攻撃を受けなくなる。（20分）", "つかった"},
    {"ももの人形・大", "近接攻撃を受けなくなる。（30分）", "つかった"},
    {"ももの人形・特大", "近接攻撃を受けなくなる。（40分）", "つかった"},
    {"まつばの思い出", "攻撃力が1.5倍になる。（20秒）", "つかった"},
    {"まつば人形・小", "攻撃力が1.5倍になる。（15秒）", "つかった"},
    {"まつば人形・中", "攻撃力が1.5倍になる。（20秒）", "つかった"},
    {"まつば人形・大", "攻撃力が1.5倍になる。（50秒）", "つかった"},
    {"まつば人形・特大", "攻撃力が1.5倍になる。（80秒）", "つかった"},
    {"ボムのくすり", "ボムが早くたまる。（320秒）", "のんだ"},
    {"ハートのくすり", "おまけのハートがつく。（291秒）", "のんだ"},
    {"けいけんのくすり", "もらえる経験値が増える。（291秒）", "のんだ"},
    {"ちからのくすり", "攻撃力が1.5倍になる。（207秒）", "のんだ"},
    {"まもりのくすり", "近接攻撃を受けなくなる。（260秒）", "のんだ"},
    {"チャージのくすり", "武器のチャージが速くなる。（543秒）", "のんだ"},
    {"らいよけのくすり", "雷を受けなくなる。（638秒）", "のんだ"},
    {"もどしのくすり", "ステータスが最初にもどる。", "のんだ"},
    {"みやこの思い出", "おまけのハートがつく。（365秒）", "つかった"},
    {"みやこ人形・小", "おまけのハートがつく。（354秒）", "つかった"},
    {"みやこ人形・中", "おまけのハートがつく。（365秒）", "つかった"},
    {"みやこ人形・大", "おまけのハートがつく。（432秒）", "つかった"},
    {"みやこ人形・特大", "おまけのハートがつく。（509秒）", "つかった"},
    {"ふようの思い出", "雷が落ちて体力が3減る。", "つかった"},
    {"ふよう人形・小", "雷が落ちて体力が3減る。", "つかった"},
    {"ふよう人形・中", "雷が落ちて体力が3減る。", "つかった"},
    {"ふよう人形・大", "雷が落ちて体力が3減る。", "つかった"},
    {"ふよう人形・特大", "雷が落ちて体力が3減る。", "つかった"},
    {"あずまの思い出", "あずまのボムで敵を攻撃する。", "つかった"},
    {"あずま人形・小", "武器のチャージが速くなる。（50秒）", "つかった"},
    {"あずま人形・中", "武器のチャージが速くなる。（110秒）", "つかった"},
    {"あずま人形・大", "武器のチャージが速くなる。（140秒）", "つかった"},
    {"あずま人形・特大", "武器のチャージが速くなる。（190秒）", "つかった"},
    {"けいけん大かけら", "経験値が100増える。", "つかった"},
};
static_assert(std::size(kItemTexts) == ITEM_KINDS.size());

json itemList() {
    json items = json::array();
    for (const IdName& kind : ITEM_KINDS) {
        const ItemText& text = kItemTexts[kind.id];
        items.push_back({{"name", text.name},
                         {"lore", text.lore},
                         {"use_message", std::string(text.name) + "を" + text.verb + "！"},
                         // The health drink's low limit shows the 3D stock limit at work.
                         {"stick_limit", kind.id == 1 ? 3 : kind.id < 6 ? 99 : 9}});
    }
    return {{"items", items}};
}

json enchants(std::initializer_list<std::tuple<const char*, int, int>> list) {
    json out = json::object();
    int i = 0;
    for (const auto& [name, level, time] : list)
        out[std::to_string(i++)] = {{"name", name}, {"level", level}, {"time", time}};
    return out;
}

json weapon(const char* name, const char* lore, int picture, int pattern, int hit, int counter, int charge,
            json hitEnchants = json::object(), json counterEnchants = json::object()) {
    return {{"name", name},           {"lore", lore},         {"move_pattern", pattern},
            {"hit_damage", hit},      {"counter_damage", counter}, {"charge_time", charge},
            {"gpathic_type", picture}, {"hit_enchant_list", std::move(hitEnchants)},
            {"counter_enchant_list", std::move(counterEnchants)}};
}

// Picture indexes follow the weapon pictures; the boss weapons use the names the game looks up.
json weaponList() {
    return {
        {"lunatic_scythe", weapon("ルナティックサイス", "三日月の大鎌。", 0, 0, 30, 20, 40,
                                  enchants({{"bom_heal", 1, 20}, {"weapon_charge", 1, 20}}),
                                  enchants({{"frame", 2, 5}, {"ice", 1, 5}}))},
        {"magic_stick", weapon("まほうのつえ", "はじめの杖。", 2, 1, 10, 10, 20)},
        {"magic_stick_fire", weapon("ほのおのつえ", "燃える杖。", 6, 1, 14, 10, 24, enchants({{"frame", 1, 180}}))},
        {"magic_stick_ice", weapon("こおりのつえ", "凍える杖。", 7, 1, 14, 10, 24, enchants({{"ice", 1, 120}}))},
        {"magic_stick_power", weapon("ちからのつえ", "重い杖。", 5, 3, 24, 16, 36,
                                     enchants({{"strength_up", 1, 30}, {"exp_up", 1, 30}}),
                                     enchants({{"shizuku_speed", 1, 10}}))},
        // The item shop's four sticks, under the names it asks for.
        {"shop_magic_stic_thunder", weapon("いかずちのつえ", "店の杖。雷。", 2, 1, 12, 10, 22,
                                           enchants({{"thunder", 1, 60}}))},
        {"shop_magic_stic_power", weapon("ちからのつえ・改", "店の杖。力。", 5, 1, 16, 12, 26,
                                         enchants({{"strength_up", 1, 30}}))},
        {"shop_magic_stic_fire", weapon("ほのおのつえ・改", "店の杖。炎。", 6, 1, 14, 12, 24,
                                        enchants({{"frame", 1, 120}}))},
        {"shop_magic_stic_ice", weapon("こおりのつえ・改", "店の杖。氷。", 7, 1, 14, 12, 24, enchants({{"ice", 1, 90}}))},
        {"giant_axe", weapon("おおきなおの", "大きく振り回す斧。", 10, 3, 40, 20, 60)},
        {"shizuku", weapon("しずくの剣", "しずくの武器。", 1, 0, 20, 15, 30)},
        {"momono_sword", weapon("もものの剣", "もものの武器。", 8, 0, 22, 15, 30)},
        {"matsuba", weapon("まつばの傘", "まつばの武器。", 3, 1, 18, 15, 30)},
        {"miyako_hand", weapon("みやこの手", "みやこの武器。", 9, 1, 20, 20, 30, enchants({{"thunder", 1, 60}}))},
        {"azuma_tutorial_sword", weapon("あずまの木刀", "練習用。", 4, 0, 8, 8, 20)},
        {"huyou_axe", weapon("ふようの斧", "ふようの武器。", 10, 3, 30, 20, 45)},
        {"yobun_heart", weapon("よぶんの心臓", "よぶんの武器。", 12, 1, 26, 26, 40)},
        {"azuma_sword", weapon("あずまの剣", "あずまの武器。", 11, 0, 28, 22, 36)},
        // The item shop's four sticks.
        {"shop_magic_stic_thunder", weapon("いかずちのつえ", "お店の杖。しびれる。", 2, 1, 16, 12, 24,
                                           enchants({{"thunder", 1, 60}}))},
        {"shop_magic_stic_power", weapon("がんじょうなつえ", "お店の杖。重い。", 5, 2, 20, 14, 30)},
        {"shop_magic_stic_fire", weapon("もえるつえ", "お店の杖。あつい。", 6, 1, 15, 10, 24, enchants({{"frame", 1, 120}}))},
        {"shop_magic_stic_ice", weapon("ひえるつえ", "お店の杖。つめたい。", 7, 1, 15, 10, 24, json::object(),
                                       enchants({{"ice", 1, 5}}))},
    };
}

json randomStatusTable() {
    return {{"damage", {0, 1, 2, 3, 5}}, {"counter_damage", {0, 1, 2, 4}}, {"charge_time", {0, -2, -4, 2}}};
}

// The post effect: the world picture (stage 2) on paper (stage 3) with a
// little moving noise (stage 4). Its time value comes in block 7.
const char* kPostEffectShader = R"(#version 330 core
in vec4 vDif;
in vec4 vSpc;
in vec2 vUV;
in vec2 vSUV;
out vec4 fragColor;
uniform sampler2D screenTexture2;
uniform sampler2D paperTexture3;
uniform sampler2D noiseTexture4;
layout(std140) uniform PostConstant7 { vec4 post; };
void main() {
    vec2 uv = vec2(vDif.r, vDif.g);
    vec4 world = texture(screenTexture2, uv);
    vec3 paper = texture(paperTexture3, uv * 2.0).rgb;
    float grain = texture(noiseTexture4, uv * 3.0 + vec2(post.x * 0.05, 0.0)).r;
    vec3 colour = world.rgb * mix(vec3(1.0), paper * 1.1, 0.25) + (grain - 0.5) * 0.04;
    fragColor = vec4(colour, world.a);
}
)";

// The models' shaders (the model renderer's inputs): the diffuse texture lit
// by the stage light through the normal map when the material has one,
// brightened round the player's aim point, scaled by the stage value and
// hazed with the distance from the camera.
const char* kNormalMappingVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aDiffuse;
layout(location = 4) in vec3 aTangent;
layout(location = 5) in vec3 aBinormal;
uniform mat4 uWorld;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vTangent;
out vec3 vBinormal;
out vec2 vUV;
void main() {
    vec4 w = uWorld * vec4(aPos, 1.0);
    vec4 c = uViewProj * w;
    gl_Position = vec4(c.x, -c.y, 2.0 * c.z - c.w, c.w);
    vWorld = w.xyz;
    vNormal = (uWorld * vec4(aNormal, 0.0)).xyz;
    vTangent = (uWorld * vec4(aTangent, 0.0)).xyz;
    vBinormal = (uWorld * vec4(aBinormal, 0.0)).xyz;
    vUV = aUV;
}
)";

const char* kNormalMappingPixelShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vTangent;
in vec3 vBinormal;
in vec2 vUV;
out vec4 fragColour;
uniform sampler2D uTexture0;
uniform sampler2D uNormalMap1;
uniform vec4 uDiffuse;
uniform vec3 uLightDir;
layout(std140) uniform CameraConstant4 { vec4 camera; };
layout(std140) uniform PlayerConstant5 { vec4 aim; };
layout(std140) uniform StageConstant6 { vec4 stage; };
void main() {
    vec4 base = texture(uTexture0, vUV) * uDiffuse;
    if (base.a <= 0.0) discard;
    vec3 n = normalize(vNormal);
    vec3 bump = texture(uNormalMap1, vUV).xyz;
    // A white map (none) and missing tangents keep the surface normal.
    if (min(bump.x, min(bump.y, bump.z)) < 0.99 && dot(vTangent, vTangent) > 0.0) {
        bump = bump * 2.0 - 1.0;
        n = normalize(mat3(normalize(vTangent), normalize(vBinormal), n) * bump);
    }
    vec3 light = dot(uLightDir, uLightDir) > 0.0 ? normalize(uLightDir) : vec3(0.0, -1.0, 0.0);
    float diffuse = max(dot(n, -light), 0.0);
    float glow = 0.25 * clamp(1.0 - length(vWorld - aim.xyz) / 300.0, 0.0, 1.0);
    float haze = clamp(length(vWorld - camera.xyz) / 20000.0, 0.0, 1.0);
    float stageValue = stage.x > 0.0 ? stage.x : 1.0;
    vec3 colour = base.rgb * (0.4 + 0.6 * diffuse + glow) * stageValue;
    fragColour = vec4(mix(colour, vec3(0.75, 0.8, 0.9), haze * 0.5), base.a);
}
)";

std::string luaPlaceholder(const std::string& what) {
    return "-- " + what + " (sample data placeholder)\n";
}

// A talk: one box of novel text, closed by the next scene (the next key press).
std::string talkScript(const char* speaker, const char* line1, const char* line2) {
    return std::string("-- A talk (sample data).\n"
                       "function EventScene()\n"
                       "    Scene(0)\n"
                       "    PlayerMove.freezControl(true)\n"
                       "    NovelText.setSerifAllInfo(1, \"") +
           speaker + "\", \"" + line1 + "\", \"" + line2 +
           "\", \"\")\n"
           "    Scene(1)\n"
           "    NovelText.hideBox()\n"
           "    EndEvent()\n"
           "end\n";
}

// The talks of the sample NPCs that say something of their own.
std::map<std::string, std::string> talkScripts() {
    return {
        {"camp_talk_ghost", talkScript("ひのたま", "ゆら……ゆら……", "あっちへ行ったり、こっちへ来たり。")},
        {"camp_talk_shizuku", talkScript("シズク", "この辺りを見回っているの。", "")},
        {"camp_talk_azuma", talkScript("アズマ", "散歩の途中だ。", "キャンプの外は気をつけろよ。")},
        {"camp_talk_miyako_0", talkScript("ミヤコ", "はじめまして。", "")},
        {"camp_talk_miyako_1", talkScript("ミヤコ", "また来たの？", "")},
        {"camp_talk_miyako_2", talkScript("ミヤコ", "もう話すことはないよ。", "")},
    };
}

// The event scripts: plain Lua, only functions at the top level; every call that is not
// scene-gated goes through the prelude's ...InScene wrappers.
std::map<std::string, std::string> eventScripts() {
    std::map<std::string, std::string> s;
    // Unlocks the second character (type 1), changes to it, and after two seconds back.
    s["camp_player_change"] = R"lua(-- The second character for a while.
function EventScene()
    Scene(0)
    PlayerUnlockType(1)
    PlayerChangeType(1)
    WaitAndSkip(120)
    Scene(1)
    PlayerBackType()
    EndEvent()
end
)lua";
    // Takes the keys, walks the player up for 60 frames and gives the keys back.
    s["camp_player_walk"] = R"lua(-- A walk the player does not steer.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    PlayerMove.setWalk(2, 60)
    WaitAndSkip(70)
    Scene(1)
    PlayerMove.freezControl(false)
    EndEvent()
end
)lua";
    s["camp_warp"] = R"lua(-- A warp within the camp.
function EventScene()
    Scene(0)
    ChangeArea(1, -1200, 0)
    Scene(1)
    EndEvent()
end
)lua";
    s["camp_exit"] = R"lua(-- The way out of the camp, to the bridge.
function EventScene()
    Scene(0)
    ChangeArea(2, 0, -1000)
    Scene(1)
    EndEvent()
end
)lua";
    s["bridge_exit"] = R"lua(-- Back to the camp.
function EventScene()
    Scene(0)
    ChangeArea(1, 0, -1100)
    Scene(1)
    EndEvent()
end
)lua";
    const char* menhera[] = {"はじめまして。", "また来たの？", "キャンプは落ち着くね。"};
    for (int i = 0; i < 3; ++i) {
        s["camp_talk_menhera_" + std::to_string(i)] =
            std::string("-- The menhera's talk ") + std::to_string(i) + ".\n"
            "function EventScene()\n"
            "    Scene(0)\n"
            "    PlayerMove.freezControl(true)\n"
            "    PlayerMove.setMotion(2, 4)\n"
            "    NpcMove.setWalk(NPC_JD_MENHERA, 0, " + std::to_string(2 + 2 * i) + ", 30)\n"
            "    NovelText.setSerifAllInfo(1, \"メンヘラ\", \"" + menhera[i] + "\", \"\", \"\")\n"
            "    Scene(1)\n"
            "    NovelText.hideBox()\n"
            "    EndEvent()\n"
            "end\n";
    }
    // The frog's difficulty choice: the player stands still while the menu is open, and the
    // event waits for it to close, so the decide key does not talk to the frog again.
    s["camp_difficulty"] = R"lua(-- The frog: the difficulty choice.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    OpenDifficultyMenu()
    Scene(1)
    EndEvent()
end
)lua";
    return s;
}

void addScriptNames(const json& list, const char* key, std::set<std::string>& names) {
    for (const auto& stage : list.front().items())
        for (const auto& record : stage.value()[key])
            for (const auto& p : record["script_path_list"].items()) names.insert(p.value().get<std::string>());
}

}  // namespace

std::map<std::string, std::string> sampleTextFiles() {
    std::map<std::string, std::string> files;
    const json events = eventList(), npcs = npcList();
    files["/json_data/event_list.json"] = events.dump(4);
    files["/json_data/npc_list.json"] = npcs.dump(4);
    files["/json_data/item_list.json"] = itemList().dump(4);
    files["/json_data/weapon_list.json"] = weaponList().dump(4);
    files["/json_data/weapon_random_status_table.json"] = randomStatusTable().dump(4);

    files["/Shader/post_shader/PostEffectShader.pso"] = kPostEffectShader;
    files["/Shader/normal_mapping_shader/VertexShader.vso"] = kNormalMappingVertexShader;
    files["/Shader/normal_mapping_shader/PixelShader.pso"] = kNormalMappingPixelShader;

    std::set<std::string> scripts;
    addScriptNames(events, "event_list", scripts);
    addScriptNames(npcs, "npc_list", scripts);
    const auto written = eventScripts();
    for (const std::string& name : scripts) {
        const auto found = written.find(name);
        files["/Script/Event/" + name + ".lua"] = found != written.end() ? found->second : luaPlaceholder("event " + name);
    }
    for (const auto& [name, text] : talkScripts()) files["/Script/Event/" + name + ".lua"] = text;
    for (auto& [path, text] : sampleStoryScripts()) files[path] = std::move(text);
    for (const auto& [path, text] : sampleSaveScripts()) files[path] = text;
    for (const auto& [path, text] : sampleEndingScripts()) files[path] = text;
    for (const auto& [path, text] : sampleShopHelpScripts()) files[path] = text;
    for (const auto& [path, text] : sampleDebugScripts()) files[path] = text;
    for (const auto& [path, text] : sampleNovelScripts()) files[path] = text;
    return files;
}

}  // namespace tools
