/*
 * Lets Lua scripts play sound effects and music through SoundFunc, reached via play_se, play_bgm,
 * stop_bgm and fade_out_bgm in the prelude. The constructor finds the sound player once through
 * the scene's sound player action and keeps it in a class-wide static, so the newest construction
 * decides which player every call uses. getText emits the code constants, one line per music id
 * and per sound-effect id, and then the prelude.
 */
#include "Application/Script/Binding/SoundScript.h"

#include <typeinfo>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/System/SoundPlayerAction.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/SoundIds.h"
#include "Resource/Sound/SoundPlayer.h"

namespace script {

app::SoundPlayer* SoundScript::soundPlayer_ = nullptr;

SoundScript::SoundScript(component::ObjectActionComponent* actions) {
    // Cleared first, so a construction without the action leaves no player from an earlier scene
    // behind.
    soundPlayer_ = nullptr;
    if (actions == nullptr) return;
    auto* action = static_cast<act::SoundPlayerAction*>(actions->findExact(typeid(act::SoundPlayerAction)));
    if (action != nullptr) soundPlayer_ = action->getSoundPlayer().get();
}

void SoundScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("SoundFunc", &SoundScript::SoundFunc);
}

// No index and no flag: the id sits right under the code. Ids outside the tables play nothing.
int SoundScript::SoundFunc(lua_State* state) {
    using C = SoundCode;
    ScriptWrapper stack = stackOf(state);
    // Without a player, every code returns untouched.
    if (soundPlayer_ == nullptr) return returnTop(state);
    switch (static_cast<C>(getFuncCode(state))) {
        case C::SOUND_PLAY_SE: {
            const int id = stack.toInteger(-2);
            if (id >= 0 && id < static_cast<int>(SE_IDS.size())) soundPlayer_->playSe(id);
            break;
        }
        case C::SOUND_PLAY_BGM: {
            const int id = stack.toInteger(-2);
            if (id >= 0 && id < static_cast<int>(BGM_IDS.size())) soundPlayer_->playBgm(id);
            break;
        }
        case C::SOUND_STOP_BGM:
            soundPlayer_->pauseBgm();
            break;
        case C::SOUND_FADE_OUT_BGM:
            // fade_out_bgm takes no length, so every fade passes the fixed 120.
            soundPlayer_->fadeOutBgm(120);
            break;
        default:
            break;
    }
    return returnTop(state);
}

namespace {

const char* const kPrelude =
    "\n"
    "function play_se(type)\n"
    "    SoundFunc(type, FUNC_SOUND_PLAY_SE)\n"
    "end\n"
    "function play_bgm(type)\n"
    "    SoundFunc(type, FUNC_SOUND_PLAY_BGM)\n"
    "end\n"
    "function stop_bgm()\n"
    "    SoundFunc(FUNC_SOUND_STOP_BGM)\n"
    "end\n"
    "function fade_out_bgm()\n"
    "    SoundFunc(FUNC_SOUND_FADE_OUT_BGM)\n"
    "end\n";

}  // namespace

std::string SoundScript::getText() const {
    std::string t = kSoundTable.luaText();
    // Music ids come first, then sound-effect ids, each written as "<name> = <id>".
    for (const IdName& row : BGM_IDS) t += std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    for (const IdName& row : SE_IDS) t += std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    return t + kPrelude;
}

}  // namespace script
