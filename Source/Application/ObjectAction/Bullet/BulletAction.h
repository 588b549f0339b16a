#pragma once
// Owns the bullet pools of the game scene.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ShotAction;

class BulletAction : public ObjectAction {
public:
    explicit BulletAction(GameMasterHandler* handler);
    ~BulletAction() override;

    std::shared_ptr<ShotAction> getShotAction() const { return shotAction_; }

private:
    std::shared_ptr<ShotAction> shotAction_;
};

}  // namespace act
