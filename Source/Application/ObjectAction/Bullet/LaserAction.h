#pragma once
// The pool of straight lasers, handed out from a free stack.
#include <memory>
#include <vector>

#include "Application/ObjectAction/Bullet/BulletFreeStack.h"
#include "Application/ObjectAction/ObjectAction.h"
#include "Application/Utility/LiveSlots.h"

namespace obj {
class GOBulletLaser;
}
namespace collision {
class LaserCollision;
}

namespace act {

class BossBulletAction;
class RoodAction;
class ScriptLinkerAction;

class LaserAction : public ObjectAction {
public:
    static constexpr int kLasers = 4000;

    explicit LaserAction(GameMasterHandler* handler);
    ~LaserAction() override;

    void start() override;
    void update() override;
    void draw() override;

    // A free slot with its laser switched on; -1 when the pool is full.
    int acquire();
    // Releases a live laser and frees its slot; a slot that is not live is left alone.
    void erase(int slot);
    // The live flag as a script sets it: off frees a live slot, on takes a free slot.
    void setLive(int slot, bool live);
    void clear();

    const std::vector<std::shared_ptr<obj::GOBulletLaser>>& getLasers() const { return lasers_; }
    const BulletFreeStack& getFreeSlots() const { return freeSlots_; }
    collision::LaserCollision* getCollision() const { return collision_.get(); }

private:
    void freeReleased();

    std::vector<std::shared_ptr<obj::GOBulletLaser>> lasers_;
    app::LiveSlots live_{kLasers};  // the update and drawing walk these alone
    BulletFreeStack freeSlots_;
    std::vector<int> released_;
    std::shared_ptr<collision::LaserCollision> collision_;
    RoodAction* roodAction_ = nullptr;
    ScriptLinkerAction* scriptLinker_ = nullptr;
    BossBulletAction* bossBulletAction_ = nullptr;
};

}  // namespace act
