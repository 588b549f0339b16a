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

template <class T>
T* find(component::ObjectActionComponent* actions) {
    return actions != nullptr ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
}

}  // namespace

Item3DCollision::Item3DCollision(GameMasterHandler* handler, component::ObjectActionComponent* actions)
    : BrimoEngineAbstruct(handler),
      playerAction_(find<act::PlayerAction>(actions)),
      playerCommonDataAction_(find<act::PlayerCommonDataAction>(actions)),
      itemDataAction_(find<act::ItemDataAction>(actions)) {}

void Item3DCollision::update(obj::GOItem3D& item, act::ItemAcquisitionPattern& acquisition) {
    if (!item.isActive() || playerAction_ == nullptr || !playerAction_->getPlayer()) return;
    const Vec3& player = playerAction_->getPlayer()->getPosition();
    const Vec3& at = item.getPosition();
    // Always drifting toward the player in the ground plane.
    item.setAngle(static_cast<float>(std::atan2(static_cast<double>(player.z) - at.z, static_cast<double>(player.x) - at.x)));
    item.setSpeed(1.7f);
    if (!item.getCollider()->hitTestOwner(player, 200.0f)) return;
    const int kind = item.getIndex();
    const int limit = itemDataAction_ != nullptr ? itemDataAction_->getStickLimit(kind) : 32;
    const auto stock = playerCommonDataAction_ != nullptr ? playerCommonDataAction_->getSavedItemList() : nullptr;
    if (stock && stock->countByType(kind) >= limit) return;
    if (getSoundPlayer()) getSoundPlayer()->playSe(21);  // GOT_ITEM
    if (item.isTool()) {
        if (stock) {
            obj::GOItem copy(getHandler());
            copy.setIndex(kind);
            copy.setTool(true);
            stock->add(copy);
        }
    } else {
        acquisition.acquire(kind);
    }
    item.reset();
}

}  // namespace collision
