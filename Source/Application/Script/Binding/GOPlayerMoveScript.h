#pragma once
// The Lua binding through which events take the controls away and walk the player:
// "PlayerMoveFunc" and the PlayerMove table. Scene-gated; no set flag and no index.
#include <memory>
#include <string>

#include "Application/Script/GameObjectScript.h"

namespace act {
class KeyControlPlayerAction;
class Player3DMotionAction;
class Player3DTimeMoverAction;
}  // namespace act
namespace component {
class ObjectActionComponent;
}

namespace script {

// The actions the C function drives: the first of exactly each class in the list, or null.
struct GOPlayerMoveScriptObjectActionInstanceList {
    act::Player3DMotionAction* motion = nullptr;
    act::Player3DTimeMoverAction* timeMover = nullptr;
    act::KeyControlPlayerAction* keyControlPlayer = nullptr;
};

class GOPlayerMoveScript : public GameObjectScript {
public:
    explicit GOPlayerMoveScript(component::ObjectActionComponent* actions);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int PlayerMoveFunc(lua_State* state);
    static void setSceneFlag(bool open) { sceneFlag_ = open; }
    static bool isSceneFlag() { return sceneFlag_; }
    // Gives the keys back when an event ends, whatever this binding's gate.
    static void unfreezeControl();
    static const char* preludeText();

private:
    static std::shared_ptr<GOPlayerMoveScriptObjectActionInstanceList> actions_;
    static bool sceneFlag_;
};

}  // namespace script
