/*
 * Holds the player's saved item list, event data and NPC data, each built once in the constructor,
 * and a point total kept in range by addPoint and subPoint.
 */
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"

#include <algorithm>
#include <cstdint>

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedEventData.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedNpcData.h"

namespace act {

PlayerCommonDataAction::PlayerCommonDataAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      savedItemList_(std::make_shared<obj::GOCPlayerSavedItemList>()),
      savedEventData_(std::make_shared<obj::GOCPlayerSavedEventData>()),
      savedNpcData_(std::make_shared<obj::GOCPlayerSavedNpcData>()) {}

PlayerCommonDataAction::~PlayerCommonDataAction() = default;

// Summed in 64 bits: a stored value near the int limits must not wrap.
void PlayerCommonDataAction::addPoint(int n) {
    // The total never goes past kMaxPoint: kMaxPoint - 1 plus 5 gives kMaxPoint.
    point_ = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(point_) + n, kMaxPoint));
}

void PlayerCommonDataAction::subPoint(int n) {
    // The total is clamped at 0 from below: with 5 points, subPoint(8) leaves 0.
    point_ = static_cast<int>(std::max<int64_t>(static_cast<int64_t>(point_) - n, 0));
}

}  // namespace act
