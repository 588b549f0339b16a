#pragma once
// Experience and levels of the current character. Least form so far: the graze experience the
// bullet collisions give, capped by the story as the full action caps it.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;

class PlayerExperienceAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;

    // level * 200 + 200.
    int getNextLevelExperience() const;
    // Story 0 allows up to level 5, each story five more; from story 5 on there is no cap.
    bool canGainExperience() const;
    // 1 + the exp-up bonus; past the threshold the excess is dropped and the level rises.
    void addGrazeExperience();

private:
    PlayerAction* playerAction_ = nullptr;
};

}  // namespace act
