#pragma once
// Base of the melee weapon actions: the weapon object a character swings and
// its charge state.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace obj {
class GOWeapon;
}

namespace act {

class WeaponAction : public ObjectAction {
public:
    explicit WeaponAction(GameMasterHandler* handler);

    void start() override;
    void draw() override;
    void update() override;

    const std::shared_ptr<obj::GOWeapon>& getWeapon() const { return weapon_; }
    // One frame of the melee key held: the swing move (still to come).
    void swing() {}

    // The melee key is held and the weapon holds still, charging.
    bool isCharging() const { return charging_; }
    void setCharging(bool on) { charging_ = on; }
    // Frames of charge.
    int getChargeCount() const { return chargeCount_; }
    void setChargeCount(int n) { chargeCount_ = n; }
    void addChargeCount(int n) { chargeCount_ += n; }
    // A swing is running: the melee key does nothing.
    bool isDisabled() const { return disabled_; }
    void setDisabled(bool on) { disabled_ = on; }
    // The hit-stop after a hit: the swing holds for the frames.
    void startTimer(int frames);
    const app::Tween& getHitStop() const { return hitStop_; }

private:
    std::shared_ptr<obj::GOWeapon> weapon_;
    bool charging_ = false;
    bool disabled_ = false;
    int chargeCount_ = 0;
    app::Tween hitStop_;
};

}  // namespace act
