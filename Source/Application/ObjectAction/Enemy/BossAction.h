#pragma once
// The five bosses of the game scene. Damage from shots and weapons is
// gathered per slot and lands in the next update, only while an attack runs
// that is not survive-the-timer.
#include <array>
#include <memory>
#include <vector>

#include "Application/ObjectAction/Enemy/EnemyAction.h"

namespace obj {
class GOCEBoss;
}

namespace act {

class BossBulletAction;
class EffectAction;

class BossAction : public EnemyAction {
public:
    static constexpr int kBosses = 5;

    explicit BossAction(GameMasterHandler* handler);
    ~BossAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // Activates the slot's boss as that kind at (960, 240).
    void summonBoss(int slot, int kind);
    void addDamage(int slot, int n);
    // The first slot last summoned as the kind, live or not; -1 when none.
    int getTypeIndex(int kind) const;
    // Sends the bosses into the formation for the number of live bosses.
    void resetPosition();
    void desummonAll(bool withEffect);
    void stopMovers();
    void clearDamage() { damage_.fill(0); }
    // True while an attack runs that lets the bosses be hurt.
    bool isVulnerable() const;

    const std::vector<std::shared_ptr<obj::GOCEBoss>>& getBosses() const { return bosses_; }
    int getDamage(int slot) const { return damage_[static_cast<std::size_t>(slot)]; }

private:
    BossBulletAction* bossBulletAction_ = nullptr;
    std::array<int, kBosses> damage_{};
    std::vector<std::shared_ptr<obj::GOCEBoss>> bosses_;
};

}  // namespace act
