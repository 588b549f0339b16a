#pragma once
// What the four bombs share: the actions they act on, their effect pictures,
// the running flag and the frame counter, and the finish. Each bomb's
// timeline is a table of frame ranges and steps; a step at one frame runs
// once, a range runs on every frame of it, both bounds included.
#include <climits>
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOEffect;
}
namespace res {
class AzumaBomImage;
class MiraBomImage;
}  // namespace res

namespace act {

class BossAction;
class BulletAction;
class MinionAction;
class PlayerAction;
class PlayerBomAction;
class PlayerDamageAction;

class BomAction : public ObjectAction {
public:
    BomAction(GameMasterHandler* handler, int effects);
    ~BomAction() override;

    // Finds the six actions it acts on.
    void start() override;
    // While running: every effect in order.
    void draw() override;
    // While running: the timeline's steps for the counter, the effects, counter + 1.
    void update() override;

    bool isActive() const { return active_; }
    int getFrameCount() const { return frameCount_; }
    const std::vector<std::shared_ptr<obj::GOEffect>>& getEffects() const { return effects_; }
    obj::GOEffect& effect(std::size_t i) const { return *effects_[i]; }

protected:
    // The steps of the timeline that match the frame c.
    virtual void runTimeline(int c) = 0;

    // Running from frame 0, the player invincible.
    void begin();
    // Not running, the effects hidden; the bomb state of the dispatcher and the
    // player's invincibility end once no other bomb still runs.
    void finish();
    void playSe(int id) const;
    void setInvincible() const;
    Vec3 focusPoint() const;
    // Shows effect i; the angle stays as the effect last had it.
    void activateEffect(std::size_t i, int image, const Vec3& position, float size, int blend, int alpha) const;
    // Mira's first five effects, shared by the three Mira bombs.
    void activateMiraEffects() const;
    // The erasable shots within 200 of the focus point vanish.
    void eraseNearShots() const;
    std::shared_ptr<res::MiraBomImage> miraImages() const;
    std::shared_ptr<res::AzumaBomImage> azumaImages() const;

    MinionAction* minionAction_ = nullptr;
    BossAction* bossAction_ = nullptr;
    BulletAction* bulletAction_ = nullptr;
    PlayerBomAction* playerBomAction_ = nullptr;
    PlayerDamageAction* playerDamageAction_ = nullptr;
    PlayerAction* playerAction_ = nullptr;

private:
    std::vector<std::shared_ptr<obj::GOEffect>> effects_;
    bool active_ = false;
    int frameCount_ = 0;
};

// One row of a bomb timeline: frames from..to run the step.
template <class B>
struct BomStep {
    int from;
    int to;
    void (B::*run)(int c);
};

constexpr int kEveryFrame = INT_MAX;

// Runs the rows that match c in table order; nothing after a row finished the bomb.
template <class B, class Table>
void runBomSteps(B& bomb, const Table& table, int c) {
    for (const BomStep<B>& row : table) {
        if (!bomb.isActive()) return;
        if (c >= row.from && c <= row.to) (bomb.*row.run)(c);
    }
}

}  // namespace act
