#pragma once
// Editor overlay: the player's position, where the next area or NPC will stand.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;

class EditterPlayerInfoAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;

    // "[プレイヤー座標]x:..,y:..,z:.." for the current character, "" without one.
    std::string positionLine() const;

private:
    PlayerAction* playerAction_ = nullptr;
};

}  // namespace act
