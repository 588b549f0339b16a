#pragma once
// The Lua binding of the game's sound: "SoundFunc", play_se, play_bgm, stop_bgm, fade_out_bgm and
// the music and sound-effect ids.
#include <lua.hpp>

#include <string>

#include "Application/Script/GameObjectScript.h"

namespace app {
class SoundPlayer;
}
namespace component {
class ObjectActionComponent;
}

namespace script {

class SoundScript : public GameObjectScript {
public:
    // Takes the sound player through the scene's sound player action; none without one.
    explicit SoundScript(component::ObjectActionComponent* actions);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int SoundFunc(lua_State* state);

private:
    static app::SoundPlayer* soundPlayer_;
};

}  // namespace script
