#pragma once
// Puts the game into 3D play when the game scene's actions are built, and again when dropped.
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class GameStarterAction : public ObjectAction {
public:
    explicit GameStarterAction(GameMasterHandler* handler) : ObjectAction(handler) { handler->set2DMode(false); }
    ~GameStarterAction() override { getHandler()->set2DMode(false); }
};

}  // namespace act
