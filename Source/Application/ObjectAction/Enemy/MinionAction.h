#pragma once
// The 500 minions of the game scene: a pool with a free stack. Damage is
// gathered per slot and lands in the minion's next update, where a minion
// below 0 hp drops its items and breaks.
#include <array>
#include <memory>
#include <vector>

#include "Application/ObjectAction/Bullet/BulletFreeStack.h"
#include "Application/ObjectAction/Enemy/EnemyAction.h"

namespace obj {
class GOCEMinion;
}

namespace act {

class BossBulletAction;
class CameraAction;
class Item2DAction;
class Item3DAction;
class RoodAction;
class ScriptLinkerAction;

class MinionAction : public EnemyAction {
public:
    static constexpr int kMinions = 500;
    // No more items fall from one minion than the item pool holds.
    static constexpr int kMaxDrops = 1000;

    explicit MinionAction(GameMasterHandler* handler);
    ~MinionAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // The top free slot (499 first), taken off the stack; -1 when none is free.
    int popFreeSlot() { return freeSlots_.pop(); }
    // Activates the slot's minion (y 280 in 3D) and takes the slot off the
    // free stack; returns whether the game is in 2D.
    bool summon(int slot);
    // Breaks a live minion (SE 10 and five break effects with the effect) and
    // frees its slot; nothing for one that is not live.
    void erase(obj::GOCEMinion& minion, bool withEffect);
    void clearMinions(bool withEffect);
    // The live flag as a script sets it: off frees the slot, on takes it off the free stack.
    void setLive(int slot, bool live);
    void addDamage(int slot, int n);
    void setEventScript(void* script) { eventScript_ = script; }

    // Where the items of a drop fall, r1 then r2 drawn fresh per item: within
    // 50 of (x, y) in 2D, of (x, z) in 3D. At most kMaxDrops.
    std::vector<Vec3> dropPositions(const obj::GOCEMinion& minion) const;

    const std::vector<std::shared_ptr<obj::GOCEMinion>>& getMinions() const { return minions_; }
    const BulletFreeStack& getFreeSlots() const { return freeSlots_; }
    int getDamage(int slot) const { return damage_[static_cast<std::size_t>(slot)]; }

private:
    void drop(const obj::GOCEMinion& minion);

    std::array<int, kMinions> damage_{};
    BulletFreeStack freeSlots_{kMinions};
    std::vector<std::shared_ptr<obj::GOCEMinion>> minions_;
    void* eventScript_ = nullptr;
    RoodAction* roodAction_ = nullptr;
    ScriptLinkerAction* scriptLinker_ = nullptr;
    Item2DAction* item2DAction_ = nullptr;
    Item3DAction* item3DAction_ = nullptr;
    BossBulletAction* bossBulletAction_ = nullptr;
    CameraAction* cameraAction_ = nullptr;
};

}  // namespace act
