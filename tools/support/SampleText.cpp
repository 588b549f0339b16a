#include "SampleText.h"

#include <set>

#include <nlohmann/json.hpp>

#include "Application/Vocabulary/ItemKinds.h"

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

// The camp (stage 1): an area-change ground and a story event with a novel scene.
json eventList() {
    json areas = json::array();
    areas.push_back({{"id", 0},
                     {"position", position(0, 0, 1200)},
                     {"is_once_trigger", true},
                     {"is_loop_script_id", false},
                     {"unlock_story_number", 0},
                     {"cooldown", 120},
                     {"area_range", 150.0},
                     {"ground_type", 0},
                     {"script_path_list", pathList({"camp_story_0"})}});
    areas.push_back({{"id", 1},
                     {"position", position(0, 0, -1500)},
                     {"is_once_trigger", false},
                     {"is_loop_script_id", true},
                     {"unlock_story_number", 0},
                     {"cooldown", 60},
                     {"area_range", 200.0},
                     {"ground_type", 1},
                     {"script_path_list", pathList({"camp_exit"})}});
    return {{"stage_event_list", {{"1", {{"event_list", areas}}}}}};
}

json npc(int id, const char* type, json pos, int angle, int move, double size,
         std::initializer_list<const char*> scripts) {
    return {{"id", id},          {"type", type},        {"position", std::move(pos)}, {"angle_type", angle},
            {"is_loop_script", true}, {"move_type", move}, {"size", size},      {"script_path_list", pathList(scripts)}};
}

json npcList() {
    json list = json::array();
    list.push_back(npc(0, "NPC_SAVE_POINT", position(400, 0, 300), 0, 0, 1.0, {}));
    list.push_back(npc(1, "NPC_JD_MENHERA", position(-400, 0, 500), 6, 1, 1.0, {"camp_talk_menhera"}));
    list.push_back(npc(2, "NPC_JD_STORE", position(-600, 0, -300), 6, 0, 1.0, {"camp_item_shop"}));
    list.push_back(npc(3, "NPC_JD_DRINK_STORE", position(600, 0, -300), 6, 0, 1.0, {"camp_potion_shop"}));
    list.push_back(npc(4, "NPC_DIFFICULTY_KIRIKAERU", position(0, 0, 800), 6, 0, 1.0, {"camp_difficulty"}));
    return {{"stage_npc_list", {{"1", {{"npc_list", list}}}}}};
}

json itemList() {
    json items = json::array();
    for (const IdName& kind : ITEM_KINDS) {
        std::string name(kind.name.substr(5));  // "ITEM_..." without its prefix
        items.push_back({{"name", name},
                         {"lore", name + " のせつめい。\nサンプルのアイテムです。"},
                         {"use_message", name + " をつかった！"},
                         {"stick_limit", kind.id < 6 ? 99 : 9}});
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
        {"magic_stick_power", weapon("ちからのつえ", "重い杖。", 5, 2, 24, 16, 36,
                                     enchants({{"strength_up", 1, 30}, {"exp_up", 1, 30}}),
                                     enchants({{"shizuku_speed", 1, 10}}))},
        {"shizuku", weapon("しずくの剣", "しずくの武器。", 1, 0, 20, 15, 30)},
        {"momono_sword", weapon("もものの剣", "もものの武器。", 8, 0, 22, 15, 30)},
        {"matsuba", weapon("まつばの傘", "まつばの武器。", 3, 2, 18, 15, 30)},
        {"miyako_hand", weapon("みやこの手", "みやこの武器。", 9, 1, 20, 20, 30, enchants({{"thunder", 1, 60}}))},
        {"azuma_tutorial_sword", weapon("あずまの木刀", "練習用。", 4, 0, 8, 8, 20)},
        {"huyou_axe", weapon("ふようの斧", "ふようの武器。", 10, 2, 30, 20, 45)},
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

// Shot patterns every bullet script may use; loading it twice only redefines them.
constexpr const char* kBulletProp = R"lua(-- Shot patterns shared by the bullet scripts.
function ring(x, y, n, speed, type, color, state)
    for i = 0, n - 1 do
        Shot.create(x, y, type, color, speed, PI * 2 * i / n, state)
    end
end

function aimed(x, y, tx, ty, speed, type, color, state)
    return Shot.create(x, y, type, color, speed, math.atan(ty - y, tx - x), state)
end
)lua";

// Twin stream, focused while slow; every fourth volley adds a homing needle.
constexpr const char* kPlayerShootPattern = R"lua(-- The player's shots.
function PlayerShootProcess(count)
    if count % 4 ~= 0 then return end
    PlayerShoot.spawn(-20, -30, 0, 24, NORMAL_SHOT, 2, 0, 0)
    PlayerShoot.spawn(20, -30, 0, 24, NORMAL_SHOT, 2, 0, 0)
    if count % 16 == 0 then
        PlayerShoot.spawn(0, -30, 0, 16, NEEDLE_SHOT, 1, 1, 0)
    end
end

function PlayerShootSlowProcess(count)
    if count % 4 ~= 0 then return end
    PlayerShoot.spawn(-8, -30, 0, 28, NEEDLE_SHOT, 3, 0, 0)
    PlayerShoot.spawn(8, -30, 0, 28, NEEDLE_SHOT, 3, 0, 0)
end

function PlayerShootTrans(id)
end
)lua";

// Minions stand still; shots with state word 1 curve, lasers grow their body.
constexpr const char* kMinionOperator = R"lua(-- The minions of every stage.
function MinionMover(stage, index)
end

function MinionBullet(stage, index)
end

function LaunchedShot(stage, id)
    if Shot.getState1(id) == 1 then
        Shot.setAngle(Shot.getAngle(id) + 0.01)
    end
end

function LaunchedLaser(stage, id)
    local length = Laser.getBodyLength(id)
    if length < 600 then
        Laser.setBodyLength(length + 8)
    end
end
)lua";

std::string bossAttack(int boss, int attack) {
    return "-- Boss " + std::to_string(boss) + ", attack " + std::to_string(attack) +
           " (sample data)\n"
           "function Bullet_init()\nend\n\n"
           "function Bullet_process()\nend\n";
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
    for (const std::string& name : scripts) files["/Script/Event/" + name + ".lua"] = luaPlaceholder("event " + name);
    files["/Script/MinionOperation/operator.lua"] = kMinionOperator;
    files["/Script/PlayerShootPattern/operator.lua"] = kPlayerShootPattern;
    files["/Script/Library/Object/Bullet/BulletProp.lua"] = kBulletProp;
    for (int attack = 0; attack < 3; ++attack)
        files["/Script/BossBullet/Boss1/at" + std::to_string(attack) + ".lua"] = bossAttack(1, attack);
    return files;
}

}  // namespace tools
