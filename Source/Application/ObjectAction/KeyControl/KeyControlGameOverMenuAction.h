#pragma once
// The shot key decides the game-over menu once its guard is over.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class GameOverMenuAction;

class KeyControlGameOverMenuAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

private:
    GameOverMenuAction* menu_ = nullptr;
};

}  // namespace act
