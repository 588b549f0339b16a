#pragma once
// The player's displays: life, bomb gauge, the experience line in 3D play, the
// melee charge bar, the abnormal states and the slow-mode hitbox marker.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace ui {
class PlayerLifeUI;
class PlayerBomUI;
class PlayerWeaponUI;
}  // namespace ui

namespace act {

class PlayerAction;
class PlayerWeaponAction;
class PlayerExperienceAction;

class PlayerUIAction : public ObjectAction {
public:
    explicit PlayerUIAction(GameMasterHandler* handler);
    ~PlayerUIAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // The row of hearts turns a quarter over 60 frames: to -pi/2 in 2D, back to 0 in 3D.
    void setLayout2D();
    void setLayout3D();
    void drawHitbox();

    std::shared_ptr<ui::PlayerLifeUI> getLifeUI() const { return life_; }

private:
    std::shared_ptr<ui::PlayerLifeUI> life_;
    std::shared_ptr<ui::PlayerBomUI> bom_;
    std::shared_ptr<ui::PlayerWeaponUI> weapon_;
    PlayerAction* playerAction_ = nullptr;
    PlayerWeaponAction* playerWeaponAction_ = nullptr;
    PlayerExperienceAction* playerExperienceAction_ = nullptr;
};

}  // namespace act
