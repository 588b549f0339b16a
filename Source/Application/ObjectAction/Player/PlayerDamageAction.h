#pragma once
// The one way the player loses health: a 60-frame hit phase in which further
// hits and the player's movement are ignored, then 240 frames of
// invincibility; the character blinks from the hit to their end. Extra
// hearts are spent before hit points; below 0 hp the game is over.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;
class PlayerDictionaryAction;
class Player3DMotionAction;
class ScoreAction;
class BossBulletAction;
class GameOverMenuAction;

class PlayerDamageAction : public ObjectAction {
public:
    static constexpr int kHitPhaseFrames = 60;
    static constexpr int kInvincibleFrames = 240;
    static constexpr int kDamageSe = 10;

    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

    // One hit of the given amount on the current character; ignored while
    // invincible, in the hit phase or in the invincibility after it.
    void damage(int amount);
    // The hit phase runs.
    bool isDamaged() const { return hitPhase_; }
    bool isAfterHitInvincible() const { return afterHit_; }
    bool isInvincible() const { return invincible_; }
    // Set by the bombs.
    void setInvincible(bool on) { invincible_ = on; }

private:
    void endHitPhase();
    void gameOver();
    // The characters' status, at full health, into the in-memory play document.
    void writeStatusBack();

    PlayerAction* player_ = nullptr;
    PlayerDictionaryAction* dictionary_ = nullptr;
    Player3DMotionAction* motion3D_ = nullptr;
    ScoreAction* score_ = nullptr;
    BossBulletAction* bossBullet_ = nullptr;
    GameOverMenuAction* gameOverMenu_ = nullptr;
    bool invincible_ = false;
    bool hitPhase_ = false;
    bool afterHit_ = false;
    int invincibleCounter_ = 0;
    int hitPhaseCounter_ = 0;
};

}  // namespace act
