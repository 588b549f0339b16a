#pragma once
// Base of the melee weapon actions: the weapon object a character swings,
// the three swing moves, the hit-stop that holds a move after a hit, and the
// charge state the key routing and the weapon HUD read.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace obj {
class GameObject;
class GOWeapon;
}  // namespace obj

namespace act {

class WeaponAroundRotateMove;
class WeaponRollingMove;
class WeaponGiantSwingMove;

class WeaponAction : public ObjectAction {
public:
    explicit WeaponAction(GameMasterHandler* handler);
    ~WeaponAction() override;

    // Not charging, not disabled, count 0; fresh moves; the hit-stop reset.
    void start() override;
    void draw() override;
    // Weapon and hit-stop step; the moves step only while the weapon is live,
    // not charging and not held by the hit-stop; then onFrame.
    void update() override;

    // Called after the moves each frame the weapon is live and not charging.
    virtual void onFrame() {}
    // Called by a move when it ends.
    virtual void onSwingEnd() {}

    // Starts the move of the current pattern (0, 1 or 3) at the swing angle;
    // any other pattern starts none.
    void startMove();
    // Holds the running move for n frames: the hit-stop is reset, then started.
    void startTimer(int frames);
    bool isHitStopped() const { return hitStop_.isRunning(); }
    const app::Tween& getHitStop() const { return hitStop_; }

    const std::shared_ptr<obj::GOWeapon>& getWeapon() const { return weapon_; }
    obj::GameObject* getHolder() const { return holder_; }
    void setHolder(obj::GameObject* holder) { holder_ = holder; }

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

    float getSwingAngle() const { return swingAngle_; }
    void setSwingAngle(float angle) { swingAngle_ = angle; }
    int getWindUp() const { return windUp_; }
    void setWindUp(int frames) { windUp_ = frames; }
    int getMovePattern() const { return movePattern_; }
    void setMovePattern(int pattern) { movePattern_ = pattern; }

    const std::shared_ptr<WeaponAroundRotateMove>& getAroundRotateMove() const { return aroundRotate_; }
    const std::shared_ptr<WeaponRollingMove>& getRollingMove() const { return rolling_; }
    const std::shared_ptr<WeaponGiantSwingMove>& getGiantSwingMove() const { return giantSwing_; }

private:
    std::shared_ptr<WeaponAroundRotateMove> aroundRotate_;
    std::shared_ptr<WeaponRollingMove> rolling_;
    std::shared_ptr<WeaponGiantSwingMove> giantSwing_;
    std::shared_ptr<obj::GOWeapon> weapon_;
    obj::GameObject* holder_ = nullptr;
    app::Tween hitStop_;
    bool charging_ = false;
    bool disabled_ = false;
    float swingAngle_ = 0.0f;
    int windUp_ = 0;
    int movePattern_ = 0;
    int chargeCount_ = 0;
};

}  // namespace act
