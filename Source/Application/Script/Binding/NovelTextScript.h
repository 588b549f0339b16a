#pragma once
// The Lua binding of the speech box: "NovelTextFunc" and the NovelText table.
// Scene-gated: it acts only while the event's current scene step runs.
#include <string>

#include "Application/Script/GameObjectScript.h"

namespace act {
class NovelAction;
}

namespace script {

class NovelTextScript : public GameObjectScript {
public:
    explicit NovelTextScript(act::NovelAction* novel);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int NovelTextFunc(lua_State* state);
    static void setSceneFlag(bool open) { sceneFlag_ = open; }
    static bool isSceneFlag() { return sceneFlag_; }
    static const char* preludeText();

private:
    static act::NovelAction* novel_;
    static bool sceneFlag_;
};

}  // namespace script
