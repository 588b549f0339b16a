#pragma once
// The Lua binding through which events move the stage's NPCs: "NpcMoveFunc" and the NpcMove
// table. Scene-gated; no set flag and no index: an NPC is named by (kind, number on the stage).
#include <string>

#include "Application/Script/GameObjectScript.h"

namespace act {
class NpcAction;
}
namespace component {
class ObjectActionComponent;
}

namespace script {

class GONpcScript : public GameObjectScript {
public:
    explicit GONpcScript(component::ObjectActionComponent* actions);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int NpcMoveFunc(lua_State* state);
    static void setSceneFlag(bool open) { sceneFlag_ = open; }
    static bool isSceneFlag() { return sceneFlag_; }
    static const char* preludeText();

private:
    static act::NpcAction* npcAction_;
    static bool sceneFlag_;
};

}  // namespace script
