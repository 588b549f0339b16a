#pragma once
// The badge of the game's difficulty in the top right corner.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class DifficultyUIAction : public ObjectAction {
public:
    static constexpr int kBadges = 4;

    using ObjectAction::ObjectAction;
    // A difficulty outside 0..3 (from a damaged save) draws no badge.
    void draw() override;
};

}  // namespace act
