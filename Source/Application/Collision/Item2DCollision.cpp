/*
 * Each frame, pulls a live 2D item toward the current character once it is within the attract
 * range, and collects it within the pick-up range. The player and stock actions are looked up
 * once, at construction, in the given action component. update then reads the character's position
 * and turns the item toward it. On pick-up it plays the sound, stores a tool in the saved list or
 * hands any other kind to the acquisition pattern, and resets the item.
 */
#include "Application/Collision/Item2DCollision.h"

#include <cmath>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Resource/Sound/SoundPlayer.h"

namespace collision {

namespace {
constexpr int kGotItem = 21;

template <class T>
T* find(component::ObjectActionComponent* component) {
    // A null component gives null, and update then treats the item as having no player to reach.
    return component ? static_cast<T*>(component->findExact(typeid(T))) : nullptr;
}
}  // namespace

Item2DCollision::Item2DCollision(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : BrimoEngineAbstruct(handler),
      playerAction_(find<act::PlayerAction>(component)),
      playerCommonDataAction_(find<act::PlayerCommonDataAction>(component)) {}

void Item2DCollision::update(obj::GOItem2D& item, act::ItemAcquisitionPattern* acquisition) {
    if (!item.isActive() || !playerAction_) return;
    const Vec3& player = playerAction_->getPlayer()->getPosition();
    const auto collider = item.getCollider();
    // Both tests measure from the item's collider to the player's position. The pick-up range (50)
    // lies inside the attract range (250), so an item picked up this frame is also turned toward
    // the character first.
    if (collider->hitTestOwner(player, kAttractRange)) {
        item.setAngle(static_cast<float>(std::atan2(static_cast<double>(player.y) - item.getY(),
                                                    static_cast<double>(player.x) - item.getX())));
        item.setAttracted(true);
    }
    // The attracted flag is never cleared here; only the pick-up distance ends the item's life.
    if (!collider->hitTestOwner(player, kPickUpRange)) return;
    if (auto sound = getSoundPlayer()) sound->playSe(kGotItem);
    if (item.isTool()) {
        if (playerCommonDataAction_) playerCommonDataAction_->getSavedItemList()->add(item);
    } else if (acquisition) {
        acquisition->acquire(item.getIndex());
    }
    // The reset runs even when no stock or acquisition pattern took the item, so the item is gone
    // either way.
    item.reset();
}

}  // namespace collision
