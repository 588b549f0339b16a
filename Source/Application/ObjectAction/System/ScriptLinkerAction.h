#pragma once
// Gives the scene its one Lua state: opens it at start, links every script binding into it and
// runs their texts as one chunk. Later scripts of the scene load into the same state.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace component {
class GOScriptComponent;
}
namespace script {
class ScriptWrapper;
}

namespace act {

class ScriptLinkerAction : public ObjectAction {
public:
    explicit ScriptLinkerAction(GameMasterHandler* handler);
    // Closes the state before any binding is deleted.
    ~ScriptLinkerAction() override;

    void start() override;
    // With the debug switch on, the collected Lua errors in red.
    void draw() override;

    script::ScriptWrapper* getScriptWrapper() const { return wrapper_.get(); }
    component::GOScriptComponent* getScriptComponent() const { return scripts_.get(); }

private:
    std::shared_ptr<script::ScriptWrapper> wrapper_;
    std::shared_ptr<component::GOScriptComponent> scripts_;
};

}  // namespace act
