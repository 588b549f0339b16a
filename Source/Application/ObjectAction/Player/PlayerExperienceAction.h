#pragma once
// Least form for the item effects: experience added to the current character,
// levelling up past the threshold while the story allows it. The player
// control work completes this class (bullet clearing and the level-up display).
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;

class PlayerExperienceAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;

    // level x 200 + 200.
    int getNextLevelExperience() const;
    bool canGainExperience() const;
    void addExperience(int n);
    void levelUp();

private:
    PlayerAction* playerAction_ = nullptr;
};

}  // namespace act
