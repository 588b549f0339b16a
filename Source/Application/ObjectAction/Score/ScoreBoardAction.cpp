/*
 * Heads the display. setComponent adds seven display actions to the same component after this one.
 * start builds the boss and minion health objects from the boss and minion siblings. These two
 * objects are held here rather than added to the component, so the component never runs them
 * itself. draw and update forward to the boss health object only.
 */
#include "Application/ObjectAction/Score/ScoreBoardAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Score/BossBulletUIAction.h"
#include "Application/ObjectAction/Score/BossCutInAction.h"
#include "Application/ObjectAction/Score/BossHealthAction.h"
#include "Application/ObjectAction/Score/DifficultyUIAction.h"
#include "Application/ObjectAction/Score/NpcUIAction.h"
#include "Application/ObjectAction/Score/PlayerUIAction.h"
#include "Application/ObjectAction/Score/SoundNameAction.h"
#include "Application/ObjectAction/Score/StatusPanelAction.h"

namespace act {

ScoreBoardAction::ScoreBoardAction(GameMasterHandler* handler) : ObjectAction(handler) {}

ScoreBoardAction::~ScoreBoardAction() = default;

void ScoreBoardAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<BossBulletUIAction>();
    component->addAction<BossCutInAction>();
    component->addAction<NpcUIAction>();
    component->addAction<StatusPanelAction>();
    component->addAction<PlayerUIAction>();
    component->addAction<SoundNameAction>();
    component->addAction<DifficultyUIAction>();
}

void ScoreBoardAction::start() {
    // The health objects are built anew on each start and take whichever sibling findSibling
    // returns.
    bossHealth_ = std::make_shared<BossHealthAction>(getHandler(), findSibling<BossAction>());
    minionHealth_ = std::make_shared<MinionHealthAction>(getHandler(), findSibling<MinionAction>());
}

void ScoreBoardAction::draw() {
    // The guard makes draw and update before start do nothing.
    if (bossHealth_) bossHealth_->draw();
}

void ScoreBoardAction::update() {
    if (bossHealth_) bossHealth_->update();
}

}  // namespace act
