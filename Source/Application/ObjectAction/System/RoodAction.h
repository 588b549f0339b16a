#pragma once
// Loads the scene's minion operator script on its first update and holds it for the scene.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace script {
class MinionOperatorScript;
}

namespace act {

class RoodAction : public ObjectAction {
public:
    explicit RoodAction(GameMasterHandler* handler);
    ~RoodAction() override;

    void update() override;

    bool hasScript() const { return script_ != nullptr; }
    script::MinionOperatorScript* getScript() const { return script_.get(); }
    // Forwarded to the script; nothing without one.
    void process(int stage, int index);
    void launchedShot(int stage, int index);
    void launchedLaser(int stage, int index);

private:
    std::unique_ptr<script::MinionOperatorScript> script_;
};

}  // namespace act
