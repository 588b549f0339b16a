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

template <class T>
T* find(component::ObjectActionComponent* actions) {
    return actions != nullptr ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
}

}  // namespace

Item2DCollision::Item2DCollision(GameMasterHandler* handler, component::ObjectActionComponent* actions)
    : BrimoEngineAbstruct(handler),
      playerAction_(find<act::PlayerAction>(actions)),
      playerCommonDataAction_(find<act::PlayerCommonDataAction>(actions)) {}

void Item2DCollision::update(obj::GOItem2D& item, act::ItemAcquisitionPattern& acquisition) {
    if (!item.isActive() || playerAction_ == nullptr || !playerAction_->getPlayer()) return;
    const Vec3& player = playerAction_->getPlayer()->getPosition();
    const Vec3& at = item.getPosition();
    if (item.getCollider()->hitTestOwner(player, 250.0f)) {
        item.setAngle(static_cast<float>(std::atan2(static_cast<double>(player.y) - at.y, static_cast<double>(player.x) - at.x)));
        item.setAttracted(true);
    }
    if (!item.getCollider()->hitTestOwner(player, 50.0f)) return;
    if (getSoundPlayer()) getSoundPlayer()->playSe(21);  // GOT_ITEM
    if (item.isTool()) {
        if (playerCommonDataAction_ != nullptr) {
            obj::GOItem copy(getHandler());
            copy.setIndex(item.getIndex());
            copy.setTool(true);
            playerCommonDataAction_->getSavedItemList()->add(copy);
        }
    } else {
        acquisition.acquire(item.getIndex());
    }
    item.reset();
}

}  // namespace collision
