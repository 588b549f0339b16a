/*
 * Keeps one health ring per boss of the boss action, in the same order, and drives them. update()
 * starts a ring's fill when its boss is active and the ring is not visible, then steps every ring;
 * draw() places each ring at its boss's position with the boss's hit points. Both stop while there
 * are no rings or the boss bullet action reports a time-durability attack. fill() and both loops
 * index rings and bosses with the same i, so the two lists must stay aligned.
 */
#include "Application/ObjectAction/Score/BossHealthAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/UI/BossHealthUI.h"

namespace act {

BossHealthAction::BossHealthAction(GameMasterHandler* handler, BossAction* bossAction)
    : BrimoEngineAbstruct(handler), bossAction_(bossAction) {
    // Without a boss action no rings exist, so showing() stays false and update and draw never use
    // the null pointer.
    if (bossAction_ == nullptr) return;
    // The bullet action is found among the boss action's siblings.
    bossBulletAction_ = bossAction_->findSibling<BossBulletAction>();
    for (std::size_t i = 0; i < bossAction_->getBosses().size(); ++i)
        rings_.push_back(std::make_shared<ui::BossHealthUI>(handler));
}

BossHealthAction::~BossHealthAction() = default;

void BossHealthAction::fill(int i, int frames) {
    const auto& boss = bossAction_->getBosses()[static_cast<std::size_t>(i)];
    // An inactive boss's ring is not filled.
    if (boss->isActive()) rings_[static_cast<std::size_t>(i)]->startFill(*boss->getHealthPoint(), frames);
}

void BossHealthAction::startFill(int i) {
    // Only this entry point checks the range; startFillAll takes it from the ring count.
    if (i >= 0 && i < static_cast<int>(rings_.size())) fill(i, kFillFrames);
}

void BossHealthAction::startFillAll(int frames) {
    for (int i = 0; i < static_cast<int>(rings_.size()); ++i) fill(i, frames);
}

void BossHealthAction::hideAll() {
    for (const auto& ring : rings_) ring->hide();
}

bool BossHealthAction::showing() const {
    // Hidden while a time-durability attack runs.
    return !rings_.empty() && !(bossBulletAction_ && bossBulletAction_->isTimeDurability());
}

void BossHealthAction::update() {
    if (!showing()) return;
    const auto& bosses = bossAction_->getBosses();
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        // A ring that turned invisible, for example after hideAll, fills again while its boss is
        // active.
        if (bosses[i]->isActive() && !rings_[i]->isVisible()) startFill(static_cast<int>(i));
        rings_[i]->update();
    }
}

void BossHealthAction::draw() {
    if (!showing()) return;
    const auto& bosses = bossAction_->getBosses();
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        const Vec3& at = bosses[i]->getPosition();
        rings_[i]->drawGauge(at.x, at.y, *bosses[i]->getHealthPoint());
    }
}

}  // namespace act
