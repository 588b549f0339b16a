#pragma once
// Runs a boss fight attack by attack: loads each attack script, waits its start
// delay, calls it every frame, ends it by its kill rule or time limit, settles
// its bonus and then loads the next attack or ends the fight.
#include <memory>
#include <string>

#include "Application/ObjectAction/ObjectAction.h"
#include "Application/Utility/Invoker.h"

namespace script {
class BossBulletScript;
}

namespace act {

class BossAction;
class BossBulletBonusAction;
class BossBulletBonusMessageAction;
class BossBulletExpBonusAction;
class ScoreBonusAction;
class ScoreAction;
class InvokeListAction;

class BossBulletAction : public ObjectAction {
public:
    // Frames between loading an attack file and its Bullet_init.
    static constexpr int kLoadDelay = 15;
    // Frames between the end of an attack and its clear bonus.
    static constexpr int kClearBonusDelay = 120;

    explicit BossBulletAction(GameMasterHandler* handler);
    ~BossBulletAction() override;

    // Adds the bonus, message and experience companions right after this action.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void update() override;

    void setBulletRange(int first, int last);
    void setFinishScriptName(const std::string& name);
    // Ignored while a fight is under way (a state other than idle or a pending load).
    void startBossBullet(int storyId);

    void setWaitTime(int frames) { waitTime_ = frames; }
    void setTime(int frames) { timeLimit_ = frames; }
    void setTimeDurability(bool on) { timeDurability_ = on; }
    void setNeedAllKill(bool on) { needAllKill_ = on; }
    // The flag false turns the all-kill rule on.
    void setNeedTargetKill(bool on, int index);
    void setCompleteBonus(bool on) { completeBonus_ = on; }
    // The player was hit: the attack's bonus is lost.
    void loseBonus() { bonusValid_ = false; }

    // 0 idle, 1 waiting, 2 running, 3 ended, 4 loading the next attack.
    int getState() const { return state_; }
    // Tests only: what the enemies and collisions see of a running fight.
    void setState(int state) { state_ = state; }
    int getTimeCount() const { return timeCount_; }
    int getTimeLimit() const { return timeLimit_; }
    int getWaitTime() const { return waitTime_; }
    // Whole seconds of the running attack; 0 in any other state.
    int getElapsedSeconds() const { return state_ == 2 ? timeCount_ / 60 : 0; }
    int getRemainingBullets() const { return endBullet_ - bulletNumber_ + 1; }
    int getBulletNumber() const { return bulletNumber_; }
    int getStoryId() const { return storyId_; }
    bool isTimeDurability() const { return timeDurability_; }
    bool isBonusValid() const { return bonusValid_; }
    bool isNeedAllKill() const { return needAllKill_; }
    bool isNeedTargetKill() const { return needTargetKill_; }
    int getTargetIndex() const { return targetIndex_; }
    bool isCompleteBonus() const { return completeBonus_; }
    bool isLoadPending() const { return loadTimer_.isActive(); }
    const std::string& getFinishScriptName() const { return finishScriptName_; }
    bool hasFinishScript() const { return hasFinishScript_; }
    script::BossBulletScript* getScript() const { return script_.get(); }
    // Drops the running script and loads the attack again (the debug reload key).
    void reloadScript();

    BossBulletBonusAction* getBonusAction() const { return bonusAction_; }
    BossBulletBonusMessageAction* getBonusMessageAction() const { return bonusMessageAction_; }
    BossBulletExpBonusAction* getExpBonusAction() const { return expBonusAction_; }

    // "/Script/BossBullet/Boss<story>/at<attack>.lua".
    static std::string scriptPath(int storyId, int bulletNumber);

private:
    void loadScript();
    void afterLoad();
    void startAttack();
    // True when the attack is over by its limit or its kill rule.
    bool checkEnd();
    bool killRuleMet();
    void endAttack();
    void clearBonus();
    void finishFight();
    void reset();

    BossAction* bossAction_ = nullptr;
    BossBulletBonusAction* bonusAction_ = nullptr;
    BossBulletBonusMessageAction* bonusMessageAction_ = nullptr;
    BossBulletExpBonusAction* expBonusAction_ = nullptr;
    ScoreBonusAction* scoreBonusAction_ = nullptr;
    ScoreAction* scoreAction_ = nullptr;
    InvokeListAction* invokeListAction_ = nullptr;
    std::unique_ptr<script::BossBulletScript> script_;
    std::string finishScriptName_;
    app::Invoker loadTimer_;
    bool hasFinishScript_ = false;
    bool needAllKill_ = false;
    bool needTargetKill_ = false;
    bool timeDurability_ = false;
    bool bonusValid_ = true;
    bool completeBonus_ = false;
    int state_ = 0;
    int waitTime_ = 0;
    int timeLimit_ = 0;
    int storyId_ = 0;
    int bulletNumber_ = 0;
    int firstBullet_ = 0;
    int endBullet_ = 0;
    int targetIndex_ = 0;
    int timeCount_ = 0;
};

}  // namespace act
