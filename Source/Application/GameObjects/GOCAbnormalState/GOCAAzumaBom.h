#pragma once
// "azuma_bom": the charge fills five times as fast, and a charged swing
// leaves a six-second damage area where it started.
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

namespace act {
class PlayerWeaponAction;
class MinionAction;
class BossAction;
}  // namespace act

namespace obj {

class GOCAAzumaBom : public GOCAbnormalState {
public:
    GOCAAzumaBom(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    ~GOCAAzumaBom() override = default;
    void reset() override;
    void updateOnPlayer() override;
    bool isBombRunning() const { return bombRunning_; }
    bool isCharged() const { return charged_; }
    int getBombCount() const { return bombCount_; }
    const Vec3& getBombPosition() const { return bombPosition_; }

private:
    act::PlayerWeaponAction* weapon_ = nullptr;
    act::MinionAction* minions_ = nullptr;
    act::BossAction* bosses_ = nullptr;
    Vec3 bombPosition_;
    bool bombRunning_ = false;
    bool charged_ = false;
    int bombSeconds_ = 0;
    int bombCount_ = 0;
};

}  // namespace obj
