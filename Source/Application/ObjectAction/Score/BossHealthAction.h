#pragma once
// The health rings of the five bosses: a ring fills when its boss turns live
// and follows the boss's hit points; none of it during a survive-the-timer attack.
#include <memory>
#include <vector>

#include "Application/BrimoEngineAbstruct.h"

namespace ui {
class BossHealthUI;
}

namespace act {

class BossAction;
class BossBulletAction;
class MinionAction;

class BossHealthAction : public BrimoEngineAbstruct {
public:
    // Frames of the fill of a boss that turns live during an attack.
    static constexpr int kFillFrames = 60;

    BossHealthAction(GameMasterHandler* handler, BossAction* bossAction);
    ~BossHealthAction();

    void startFill(int i);
    void startFillAll(int frames);
    void hideAll();
    void update();
    void draw();

    const std::vector<std::shared_ptr<ui::BossHealthUI>>& getRings() const { return rings_; }

private:
    bool showing() const;
    void fill(int i, int frames);

    BossAction* bossAction_;
    BossBulletAction* bossBulletAction_ = nullptr;
    std::vector<std::shared_ptr<ui::BossHealthUI>> rings_;
};

// The minion counterpart: kept by the score board, nothing reads or draws it.
struct MinionHealthAction {
    MinionHealthAction(GameMasterHandler* owner, MinionAction* minions) : handler(owner), minionAction(minions) {}
    GameMasterHandler* handler;
    MinionAction* minionAction;
};

}  // namespace act
