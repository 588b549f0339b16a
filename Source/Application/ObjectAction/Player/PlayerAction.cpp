#include "Application/ObjectAction/Player/PlayerAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"

namespace act {

void PlayerAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    dictionary_ = component->addAction<PlayerDictionaryAction>();
    component->addAction<PlayerCommonDataAction>();
    component->addAction<PlayerDamageAction>();
}

void PlayerAction::start() { frameCount_ = 0; }

std::shared_ptr<obj::GOCPlayer> PlayerAction::getPlayer() const { return dictionary_->getCurrentPlayer(); }

Vec3 PlayerAction::getAimPoint() const {
    if (!getHandler()->is2DMode()) return Vec3(960.0f, 450.0f, 0.0f);
    const auto player = getPlayer();
    return Vec3(player->getX(), player->getY() - 40.0f, player->getZ());
}

float PlayerAction::getGrazeRange() const {
    return getHandler()->is2DMode() ? 60.0f : 150.0f * getHandler()->getScale3D();
}

float PlayerAction::getHitRange() const {
    return getHandler()->is2DMode() ? 2.5f : 2.5f * getHandler()->getScale3D();
}

void PlayerAction::update() {
    ++frameCount_;
    getPlayer()->update();
}

void PlayerAction::draw() {
    if (blink_ && frameCount_ % 6 < 3) return;
    getPlayer()->draw();
}

}  // namespace act
