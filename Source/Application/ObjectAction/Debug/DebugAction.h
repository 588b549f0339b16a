#pragma once
// The developer's script reload keys in a running scene: F5+B reloads the
// script sources and the boss attack and clears the Lua errors; F5+M reloads
// the script sources. Last in the standard set, only with the debug switch on.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BossBulletAction;
class ScriptLinkerAction;

class DebugAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

private:
    BossBulletAction* bossBullet_ = nullptr;
    ScriptLinkerAction* scriptLinker_ = nullptr;
};

}  // namespace act
