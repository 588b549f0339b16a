/*
 * Each frame, steers a live 3D item in the x/z ground plane toward the current character at a
 * fixed drift speed. It collects the item within pick-up reach unless the character's stock of
 * that kind has reached its limit. The player, stock and item-table actions are found once, at
 * construction, in the given component, and any of them may be null. On collection a tool goes
 * into the saved list, any other kind goes to the acquisition pattern, and the item is reset.
 */
#include "Application/Collision/Item3DCollision.h"

#include <cmath>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Resource/Sound/SoundPlayer.h"

namespace collision {

namespace {
constexpr int kGotItem = 21;
// A kind the item table does not cover.
constexpr int kDefaultStickLimit = 32;

template <class T>
T* find(component::ObjectActionComponent* component) {
    return component ? static_cast<T*>(component->findExact(typeid(T))) : nullptr;
}
}  // namespace

Item3DCollision::Item3DCollision(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : BrimoEngineAbstruct(handler),
      playerAction_(find<act::PlayerAction>(component)),
      playerCommonDataAction_(find<act::PlayerCommonDataAction>(component)),
      itemDataAction_(find<act::ItemDataAction>(component)) {}

void Item3DCollision::update(obj::GOItem3D& item, act::ItemAcquisitionPattern* acquisition) {
    // With no player action there is no target, so the item keeps its last angle and speed.
    if (!item.isActive() || !playerAction_) return;
    const Vec3& player = playerAction_->getPlayer()->getPosition();
    // Every 3D item drifts toward the character in the ground plane.
    item.setAngle(static_cast<float>(std::atan2(static_cast<double>(player.z) - item.getZ(),
                                                static_cast<double>(player.x) - item.getX())));
    item.setSpeed(kDriftSpeed);
    if (!item.getCollider()->hitTestOwner(player, kPickUpRange)) return;
    const int kind = item.getIndex();
    // Without the item table, every kind allows 32 of it in stock.
    const int limit = itemDataAction_ ? itemDataAction_->getStickLimit(kind) : kDefaultStickLimit;
    // Without a stock there is no limit to check, and a tool is then reset away without being
    // stored.
    auto stock = playerCommonDataAction_ ? playerCommonDataAction_->getSavedItemList() : nullptr;
    // A full stock leaves the item following the character.
    if (stock && stock->countByType(kind) >= limit) return;
    // Reached only when there is room in stock. For example, with a limit of 3 and 2 tools of that
    // kind stored, the tool is added, making 3; the next such tool then keeps following the
    // character.
    if (auto sound = getSoundPlayer()) sound->playSe(kGotItem);
    if (item.isTool()) {
        if (stock) stock->add(item);
    } else if (acquisition) {
        acquisition->acquire(kind);
    }
    item.reset();
}

}  // namespace collision
