// The generated text in front of every event file.
#include <cstdio>

#include "Application/Script/EventScript.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

namespace {

// Formats with "%f" to six decimals, so 12.5f becomes "12.500000" and -3.0f becomes "-3.000000".
// The 64-byte buffer holds even the widest float, which takes 47 characters with sign and
// decimals.
std::string fixedPoint(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

}  // namespace

// Builds one text in a fixed order: help ids as globals, event codes as locals, the two middle
// values as locals, then the wrapper functions. The wrappers come last so the FUNC_EVENT names
// inside them resolve to the locals above as upvalues. Placed before the locals, those names would
// read globals instead.
std::string EventScript::constantsText() const {
    std::string text = kHelpTable.luaText(ScriptConstantForm::Bare);
    text += kEventTable.luaText(ScriptConstantForm::Local);
    // Only x and z are written, so the y of the position never reaches the script. With the event
    // at x 12.5, this line becomes "local AREA_MIDDLE_X = 12.500000".
    text += "local AREA_MIDDLE_X = " + fixedPoint(position_.x) + "\n";
    text += "local AREA_MIDDLE_Z = " + fixedPoint(position_.z) + "\n";
    // The prelude text is the same for every event; only the lines above it change with the
    // position.
    text += preludeText();
    return text;
}

// Each wrapper passes its values last first, then the code, so the value written last before
// the code is the one "EventFunc" reads at -2.
const char* EventScript::preludeText() {
    // Each wrapper passes the code last, so EventFunc finds it at -1 and the arguments below it in
    // reverse order. ChangeArea(3, 10, 20) calls EventFunc(20, 10, 3, code), which leaves stage 3
    // at -2, x 10 at -3 and z 20 at -4. The wrappers from summonEventMinion through
    // transEventPlayerPosition call other bindings or audio functions directly. They check IsScene
    // first and return at once outside the open scene; the rest pass straight to EventFunc. Only
    // IsScene and the two axis getters hand back EventFunc's result.
    return R"lua(function Scene(scene_count)
    EventFunc(scene_count, FUNC_EVENT_SCENE_INDEX)
end
function IsScene()
    return EventFunc(FUNC_EVENT_IS_SCENE)
end
function getEventAxisX()
    return EventFunc(FUNC_EVENT_X)
end
function getEventAxisZ()
    return EventFunc(FUNC_EVENT_Z)
end
function setFixAxisX(flag)
    EventFunc(flag, FUNC_EVENT_FIX_AXIS_X)
end
function setFixAxisZ(flag)
    EventFunc(flag, FUNC_EVENT_FIX_AXIS_Z)
end
function clearField()
    EventFunc(FUNC_EVENT_CLEAR_FIELD)
end
function DistanceSkip(distance)
    EventFunc(distance, FUNC_EVENT_DISTANCE_SKIP)
end
function DistanceXSkip(distance)
    EventFunc(distance, FUNC_EVENT_DISTANCE_X_SKIP)
end
function DistanceZSkip(distance)
    EventFunc(distance, FUNC_EVENT_DISTANCE_Z_SKIP)
end
function WaitAndSkip(time)
    EventFunc(time, FUNC_EVENT_WAIT_AND_SKIP)
end
function FadeOut(time, scale)
    EventFunc(scale, time, FUNC_EVENT_FADE_OUT)
end
function FadeIn(time, scale)
    EventFunc(scale, time, FUNC_EVENT_FADE_IN)
end
function SetStoryNumber(story_number)
    EventFunc(story_number, FUNC_EVENT_STORY_NUMBER)
end
function ChangeArea(stage_id, x, z)
    EventFunc(z, x, stage_id, FUNC_EVENT_AREA_CHANGE)
end
function ChangeMode(type, direction_type)
    EventFunc(type, direction_type, FUNC_EVENT_CHANGE_MODE)
end
function ScoreStart()
    EventFunc(FUNC_EVENT_SCORE_START)
end
function ScoreEnd()
    EventFunc(FUNC_EVENT_SCORE_END)
end
function OpenScoreSaveMenu()
    EventFunc(FUNC_EVENT_OPEN_SCORE_SAVE_MENU)
end
function summonBoss(index, type)
    EventFunc(type, index, FUNC_EVENT_SUMMON_BOSS)
end
function setAutoBossPosition()
    EventFunc(FUNC_EVENT_AUTO_BOSS_POSITION)
end
function setBossBulletRange(first_bullet, end_bullet)
    EventFunc(end_bullet, first_bullet, FUNC_EVENT_BOSS_BULLET_RANGE)
end
function setBossFinishNovelScriptName(name)
    EventFunc(name, FUNC_EVENT_BOSS_FINISH_NOVEL)
end
function startBossBullet(story_id)
    EventFunc(story_id, FUNC_EVENT_START_BOSS_BULLET)
end
function OpenSaveMenu()
    EventFunc(FUNC_EVENT_OPEN_SAVE_MENU)
end
function callAutoSave()
    EventFunc(FUNC_EVENT_AUTO_SAVE)
end
function OpenDifficultyMenu()
    EventFunc(FUNC_EVENT_OPEN_DIFFICULTY_MENU)
end
function GiveWeapon(type, is_random_status)
    EventFunc(is_random_status, type, FUNC_EVENT_GIVE_WEAPON)
end
function GiveTargetPlayerWeapon(player_type, weapon_type_name, is_random_status)
    EventFunc(is_random_status, weapon_type_name, player_type, FUNC_EVENT_GIVE_TARGET_PLAYER_WEAPON)
end
function GiveItem(is_tool, easy_type, normal_type, hard_type, vhard_type)
    EventFunc(vhard_type, hard_type, normal_type, easy_type, is_tool, FUNC_EVENT_GIVE_ITEM)
end
function OpenItemShop()
    EventFunc(FUNC_EVENT_OPEN_ITEM_SHOP)
end
function OpenPotionShop()
    EventFunc(FUNC_EVENT_OPEN_POTION_SHOP)
end
function OpenHelp(help_type)
    EventFunc(help_type, FUNC_EVENT_OPEN_HELP)
end
function PlayerUnlockType(type)
    EventFunc(type, FUNC_EVENT_PLAYER_UNLOCK_TYPE)
end
function PlayerSubUnlockType(type)
    EventFunc(type, FUNC_EVENT_PLAYER_SUB_UNLOCK_TYPE)
end
function PlayerChangeType(type)
    EventFunc(type, FUNC_EVENT_PLAYER_CHANGE_TYPE)
end
function PlayerBackType()
    EventFunc(FUNC_EVENT_PLAYER_BACK_TYPE)
end
function PlayerBomCall()
    EventFunc(FUNC_EVENT_PLAYER_BOM_CALL)
end
function PlayEnding()
    EventFunc(FUNC_EVENT_PLAY_ENDING)
end
function EndEvent()
    EventFunc(FUNC_EVENT_END)
end
function summonEventMinion(hp, add_x, add_z, type, bullet_pattern, move_pattern)
    if not IsScene() then return end
    index = Minion.searchIndex()
    Minion.setHp(hp)
    Minion.setX(getEventAxisX() + add_x)
    Minion.setZ(getEventAxisZ() + add_z)
    Minion.setSavedEventX(add_x)
    Minion.setSavedEventZ(add_z)
    Minion.setType(type)
    Minion.setMovePattern(move_pattern)
    Minion.setBulletPattern(bullet_pattern)
    Minion.summon(index)
end
function setMinionDropItem(type, count, is_tool)
    if not IsScene() then return end
    Minion.dropItem(type, count, is_tool)
end
function PlayBGMInScene(type)
    if not IsScene() then return end
    play_bgm(type)
end
function PlayNovelBGMInScene(type)
    PlayBGMInScene(type)
end
function StopBGMInScene()
    if not IsScene() then return end
    stop_bgm()
end
function PlaySEInScene(type)
    if not IsScene() then return end
    play_se(type)
end
function FadeOutBGMInScene()
    if not IsScene() then return end
    fade_out_bgm()
end
function transEventPlayerPosition(x, z)
    if not IsScene() then return end
    Player.transPosition(x, z)
end
)lua";
}

}  // namespace script
