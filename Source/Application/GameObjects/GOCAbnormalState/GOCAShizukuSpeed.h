#pragma once
// "shizuku_speed": a quarter more speed per level for the player, with an aura
// circling it in 3D; on an enemy it ends at once.
#include <memory>

#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"

namespace obj {

class GOCAShizukuSpeed : public GOCAbnormalState {
public:
    GOCAShizukuSpeed(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAShizukuSpeed() override = default;
    void reset() override;
    void drawOnOwner() override;
    void updateOnEnemy() override;
    void updateOnPlayer() override;
    float getSpeedFactor() const { return speedFactor_; }
    const std::shared_ptr<GameObjectMotion>& getAuraAnimation() const { return aura_; }

private:
    std::shared_ptr<GameObjectMotion> aura_;
    float speedFactor_ = 1.0f;
};

}  // namespace obj
