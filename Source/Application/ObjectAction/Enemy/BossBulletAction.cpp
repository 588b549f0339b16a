/*
 * Runs a boss fight as a series of scripted attacks, numbered over a range, each loaded from its
 * own Lua file. The states are: 0 idle, 1 waiting after a load, 2 running the script each update,
 * 3 ending the attack, and 4 waiting for the next load. Every load completes after kLoadDelay
 * through a timer that update drives. An attack ends on its kill rule or its time limit and
 * settles bonuses; then either the next number loads, or the fight finishes with a finish script
 * or a mode change. The range and finish script must be set before each startBossBullet, because
 * finishing a fight resets them.
 */
#include "Application/ObjectAction/Enemy/BossBulletAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusMessageAction.h"
#include "Application/ObjectAction/Enemy/BossBulletExpBonusAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/BossHealthAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Score/ScoreBoardAction.h"
#include "Application/ObjectAction/Score/ScoreBonusAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/BossBulletScript.h"
#include "Common/Log.h"

namespace act {

BossBulletAction::BossBulletAction(GameMasterHandler* handler) : ObjectAction(handler) {}

BossBulletAction::~BossBulletAction() = default;

void BossBulletAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    // These actions are added to the same component as soon as it is assigned, so they exist
    // before start.
    bonusAction_ = component->addAction<BossBulletBonusAction>();
    bonusMessageAction_ = component->addAction<BossBulletBonusMessageAction>();
    expBonusAction_ = component->addAction<BossBulletExpBonusAction>();
}

void BossBulletAction::start() {
    bossAction_ = findSibling<BossAction>();
    scoreBonusAction_ = findSibling<ScoreBonusAction>();
    scoreAction_ = findSibling<ScoreAction>();
    invokeListAction_ = findSibling<InvokeListAction>();
    reset();
}

std::string BossBulletAction::scriptPath(int storyId, int bulletNumber) {
    // Story 2, attack 3 gives "/Script/BossBullet/Boss2/at3.lua".
    return "/Script/BossBullet/Boss" + std::to_string(storyId) + "/at" + std::to_string(bulletNumber) + ".lua";
}

void BossBulletAction::setBulletRange(int first, int last) {
    firstBullet_ = first;
    endBullet_ = last;
}

void BossBulletAction::setFinishScriptName(const std::string& name) {
    finishScriptName_ = name;
    hasFinishScript_ = true;
}

void BossBulletAction::startBossBullet(int storyId) {
    // A pending load counts as a fight under way, so a second call before afterLoad is refused
    // too.
    if (state_ != 0 || loadTimer_.isActive()) {
        kwlog::write(kwlog::Level::Warning, kwlog::Area::Game,
                     "startBossBullet(" + std::to_string(storyId) + ") ignored: a boss fight is under way\n");
        return;
    }
    bulletNumber_ = firstBullet_;
    storyId_ = storyId;
    loadScript();
}

void BossBulletAction::setNeedTargetKill(bool on, int index) {
    // Clearing the target rule selects the all-kill rule instead.
    needTargetKill_ = on;
    needAllKill_ = !on;
    targetIndex_ = index;
}

void BossBulletAction::reloadScript() {
    // The old script is dropped before the new one is made. The state is left unchanged.
    script_.reset();
    loadScript();
}

void BossBulletAction::loadScript() {
    // The per-attack rules return to their defaults before the load. If the script sets none, the
    // zero wait and zero time limit end the attack on its first frame.
    waitTime_ = 0;
    timeLimit_ = 0;
    targetIndex_ = 0;
    needAllKill_ = false;
    needTargetKill_ = false;
    timeDurability_ = false;
    completeBonus_ = false;
    bonusValid_ = true;
    auto* linker = findSibling<ScriptLinkerAction>();
    script_ = std::make_unique<script::BossBulletScript>(linker ? linker->getScriptWrapper() : nullptr,
                                                         getComponent());
    script_->loadScript(scriptPath(storyId_, bulletNumber_));
    // Cancelling first leaves at most one afterLoad pending.
    loadTimer_.cancel();
    loadTimer_.start([this] { afterLoad(); }, kLoadDelay);
}

void BossBulletAction::afterLoad() {
    if (script_) script_->callInit();
    if (auto* board = findSibling<ScoreBoardAction>())
        if (auto health = board->getBossHealthAction()) health->startFillAll(waitTime_);
    state_ = 1;
    timeCount_ = 0;
}

void BossBulletAction::update() {
    // A post-load step that fires here acts in this same update.
    loadTimer_.update();
    // States 0 and 4 skip counting, so the wait counts only from afterLoad.
    if (state_ == 0 || state_ == 4 || !script_) return;
    // If afterLoad fired in this update, a zero wait starts the attack in the same update. The
    // else-if stops process from running a second time for frame 0.
    if (state_ == 1) {
        // At or past the wait: a negative wait starts at once instead of never.
        if (timeCount_ >= waitTime_) startAttack();
    } else if (state_ == 2) {
        script_->process(timeCount_);
        if (checkEnd()) state_ = 3;
    }
    if (state_ == 3) {
        timeCount_ = 0;
        endAttack();
    } else {
        ++timeCount_;
    }
}

void BossBulletAction::startAttack() {
    if (bossAction_) {
        // Damage gathered before the attack starts never lands.
        bossAction_->clearDamage();
        bossAction_->clearDamageAreas();
    }
    state_ = 2;
    timeCount_ = 0;
    script_->process(0);
    if (checkEnd()) state_ = 3;
}

bool BossBulletAction::killRuleMet() {
    // With no boss action, only the all-kill rule holds, and it holds vacuously.
    if (!bossAction_) return !needTargetKill_ && needAllKill_;
    bool met = needAllKill_ && !needTargetKill_;
    const auto& bosses = bossAction_->getBosses();
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        obj::GOCEBoss& boss = *bosses[i];
        if (!boss.isActive()) continue;
        // A boss at exactly 0 hp is not down.
        const bool down = boss.getHealthPoint()->getHp() < 0;
        if (needTargetKill_) {
            if (!down) continue;
            if (static_cast<int>(i) == targetIndex_) met = true;
            else boss.playBreakEffect();
        } else if (needAllKill_) {
            if (down) boss.playBreakEffect();
            else met = false;
        } else if (down) {
            met = true;
        }
    }
    return met;
}

bool BossBulletAction::checkEnd() {
    // The kill rule is evaluated before the time test, so break effects still play on the frame
    // the time runs out.
    const bool killed = killRuleMet();
    // At or past the limit: a limit lowered below the count still ends the attack.
    if (timeCount_ >= timeLimit_) {
        // Running out of time voids the bonus unless this is a survive-the-timer attack, even if a
        // kill lands on the same frame.
        if (!timeDurability_) bonusValid_ = false;
        return true;
    }
    return killed;
}

void BossBulletAction::endAttack() {
    script_.reset();
    if (auto* bullets = findSibling<BulletAction>()) bullets->clearBullets(true);
    // Bonuses settle before loadScript resets bonusValid_ and completeBonus_, so they reflect the
    // attack just ended.
    clearBonus();
    ++bulletNumber_;
    if (bossAction_) bossAction_->stopMovers();
    // With range 1 to 3, ending attack 3 makes the number 4 and finishes the fight.
    if (bulletNumber_ <= endBullet_) {
        state_ = 4;
        timeCount_ = 0;
        loadScript();
        return;
    }
    finishFight();
}

void BossBulletAction::finishFight() {
    if (bossAction_) bossAction_->desummonAll(true);
    if (auto* board = findSibling<ScoreBoardAction>())
        if (auto health = board->getBossHealthAction()) health->hideAll();
    // Reset first, so that the finish script may start the next fight.
    const bool finishScript = hasFinishScript_;
    reset();
    if (finishScript) {
        auto* events = findSibling<EventAreaAction>();
        auto* player = findSibling<PlayerAction>();
        // Without an event area action, no finish script runs and no mode change happens.
        if (events != nullptr)
            events->runEventScript("/Script/Event/" + finishScriptName_ + ".lua",
                                   player != nullptr ? player->getSavedPosition() : Vec3());
    } else if (auto* modeChange = findSibling<ModeChangeAction>()) {
        modeChange->changeMode(0);
    }
}

void BossBulletAction::clearBonus() {
    if (bonusAction_ && bossAction_) bonusAction_->settleDrops(bonusValid_, *bossAction_);
    if (bonusMessageAction_) bonusMessageAction_->startMessage(bonusValid_);
    // A score bonus that is not running gets no message line and no score change.
    if (scoreBonusAction_ && scoreBonusAction_->isRunning()) {
        if (bonusValid_) {
            const int n = scoreBonusAction_->takeBonus();
            if (bonusMessageAction_) bonusMessageAction_->appendMessage("+" + std::to_string(n));
            if (scoreAction_) scoreAction_->add(n);
        } else {
            scoreBonusAction_->cancel();
            if (bonusMessageAction_) bonusMessageAction_->appendMessage("Bonus failed...");
        }
    }
    if (completeBonus_ && invokeListAction_ && expBonusAction_) {
        BossBulletExpBonusAction* exp = expBonusAction_;
        // The lambda captures the bonus action, not this action.
        invokeListAction_->add([exp] { exp->grantClearBonus(); }, kClearBonusDelay);
    }
}

void BossBulletAction::reset() {
    bonusValid_ = true;
    hasFinishScript_ = false;
    needAllKill_ = false;
    needTargetKill_ = false;
    timeDurability_ = false;
    completeBonus_ = false;
    state_ = 0;
    waitTime_ = 0;
    timeLimit_ = 0;
    // The range is cleared as well, so each fight needs setBulletRange again.
    firstBullet_ = 0;
    endBullet_ = 0;
    targetIndex_ = 0;
    timeCount_ = 0;
    bulletNumber_ = 0;
    loadTimer_.cancel();
}

}  // namespace act
