#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"

#include <algorithm>

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"

namespace act {

PlayerCommonDataAction::PlayerCommonDataAction(GameMasterHandler* handler)
    : ObjectAction(handler), savedItemList_(std::make_shared<obj::GOCPlayerSavedItemList>()) {}

void PlayerCommonDataAction::addPoint(int n) { point_ = std::min(point_ + n, kMaxPoint); }

void PlayerCommonDataAction::subPoint(int n) { point_ = std::max(point_ - n, 0); }

}  // namespace act
