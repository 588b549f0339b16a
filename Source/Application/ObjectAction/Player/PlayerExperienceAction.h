#pragma once
// Experience of the current character from grazes, items and boss bonuses:
// levels past a threshold that grows with the level, capped by the story.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;
class LevelUpDisplayAction;
class BulletAction;

class PlayerExperienceAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;

    // level * 200 + 200.
    int getNextLevelExperience() const;
    // The story caps the level: story 0 up to 5, 1 up to 10, ... 4 up to 25, then no cap.
    bool canGainExperience() const;
    // Levels while the experience is above the threshold (each level takes its own).
    void addExperience(int n);
    // 1 + the exp-up bonus; crossing the threshold drops the excess.
    void addGrazeExperience();
    // One level more, then as many as the remaining experience pays for.
    void levelUp();

private:
    // The bonuses of a gain: the screen is cleared and the level-up display
    // opens once, in 3D, when the level before the gain was below 50.
    void afterGain(int levelBefore);

    PlayerAction* player_ = nullptr;
    LevelUpDisplayAction* levelUpDisplay_ = nullptr;
    BulletAction* bullets_ = nullptr;
};

}  // namespace act
