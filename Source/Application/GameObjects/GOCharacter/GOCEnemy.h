#pragma once
// Base of the bosses and minions: a character with hit points.
#include <memory>

#include "Application/GameObjects/GOCharacter/GOCEHealthPoint.h"
#include "Application/GameObjects/GOCharacter/GOCharacter.h"
#include "Common/Tween.h"

namespace obj {

class GOCEnemy : public GOCharacter<GOCEnemy> {
public:
    explicit GOCEnemy(GameMasterHandler* handler);

    void reset() override;

    std::shared_ptr<GOCEHealthPoint> getHealthPoint() const { return health_; }
    // Hit points scaled by the story number: 1.0 + 0.5 per story up to 5, 4.8 from 6 on.
    void setHpByStoryNumber(int n);

    float getSavedBulletAngle() const { return savedBulletAngle_; }
    void setSavedBulletAngle(float angle) { savedBulletAngle_ = angle; }
    // Frames of a boss's melee dash towards its target.
    float getWeaponCustom() const { return weaponCustom_; }
    void setWeaponCustom(float frames) { weaponCustom_ = frames; }

protected:
    // The draw brightness of the spawn-in: (200, 0, 55) turning to the true
    // colours while all three colour tweens run, else white.
    static void setSpawnInBright(const app::Tween& red, const app::Tween& green, const app::Tween& blue);
    // The three colour tweens restarted for the 30 frames of the spawn-in.
    static void startSpawnInColour(app::Tween& red, app::Tween& green, app::Tween& blue);
    // A minion's clear gives it a fresh record.
    void renewHealthPoint() { health_ = std::make_shared<GOCEHealthPoint>(); }

private:
    std::shared_ptr<GOCEHealthPoint> health_ = std::make_shared<GOCEHealthPoint>();
    float savedBulletAngle_ = 0.0f;
    float weaponCustom_ = 14.0f;
};

}  // namespace obj
