/*
 * Chooses and fires one of four bomb actions by the current character's index and the handler's
 * story number. setComponent registers all four on the component, and their pointers come only
 * from there. fire calls those pointers without checking them, so setComponent must run first. The
 * class also keeps the bomb flag and speed factor that other code reads and writes.
 */
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/AzumaBomAction.h"
#include "Application/ObjectAction/Weapon/MiraBomAction.h"
#include "Application/ObjectAction/Weapon/MiraLevel1BomAction.h"
#include "Application/ObjectAction/Weapon/MiraLevel1StoryBomAction.h"

namespace act {

namespace {
constexpr int kPlayerEremira = 0;
constexpr int kPlayerAzuma = 1;
constexpr int kLevel1Story = 5;
}  // namespace

void PlayerBomAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    // The bombs are added after the base stores the component.
    miraBom_ = component->addAction<MiraBomAction>();
    miraLevel1Bom_ = component->addAction<MiraLevel1BomAction>();
    miraLevel1StoryBom_ = component->addAction<MiraLevel1StoryBomAction>();
    azumaBom_ = component->addAction<AzumaBomAction>();
}

void PlayerBomAction::start() { playerAction_ = findSibling<PlayerAction>(); }

bool PlayerBomAction::isAnyBombRunning() const {
    // A null pointer counts as not running.
    return (miraBom_ && miraBom_->isActive()) || (miraLevel1Bom_ && miraLevel1Bom_->isActive()) ||
           (miraLevel1StoryBom_ && miraLevel1StoryBom_->isActive()) || (azumaBom_ && azumaBom_->isActive());
}

void PlayerBomAction::fire() {
    if (!playerAction_) return;
    const auto player = playerAction_->getPlayer();
    const int type = player->getIndex();
    const int story = getHandler()->getStoryNumber();
    // A type without a bomb leaves the gauge and the bomb state alone.
    if (type != kPlayerAzuma && type != kPlayerEremira) return;
    player->getStatus()->setBomTime(0);
    // fire only ever sets this flag; setBombActive is the way shown to clear it.
    bombActive_ = true;
    // Story 5 is tested before "below 5". For example, story 3 gives miraBom_ and story 7 gives
    // miraLevel1Bom_.
    if (type == kPlayerAzuma)
        azumaBom_->fire();
    else if (story == kLevel1Story)
        miraLevel1StoryBom_->fire();
    else if (story < kLevel1Story)
        miraBom_->fire();
    else
        miraLevel1Bom_->fire();
}

}  // namespace act
