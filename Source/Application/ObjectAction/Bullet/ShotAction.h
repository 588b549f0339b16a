#pragma once
// The pool of enemy shots: every shot is created once, active or not. Live shots are listed by
// kind each update so they draw grouped, the shining ones in one additive pass after the rest.
#include <array>
#include <memory>
#include <vector>

#include "Application/ObjectAction/Bullet/BulletFreeStack.h"
#include "Application/ObjectAction/ObjectAction.h"
#include "Application/Utility/LiveSlots.h"

namespace obj {
class GOBulletShot;
}
namespace collision {
class ShotCollision;
}

namespace act {

class BossBulletAction;
class CameraAction;
class PlayerAction;
class RoodAction;
class ScriptLinkerAction;

class ShotAction : public ObjectAction {
public:
    static constexpr int kShots = 8000;
    static constexpr int kKinds = 33;

    explicit ShotAction(GameMasterHandler* handler);
    ~ShotAction() override;

    // Needs the component set first (the bullet action hands it on).
    void start() override;
    void update() override;
    void draw() override;

    // A free slot, its shot switched on (at height 280 in 3D mode); -1 when the pool is full.
    int acquire();
    // Vanishes a live shot and frees its slot; a slot that is not live is left alone.
    void erase(int slot, bool withEffect);
    // The live flag as a script sets it: off frees a live slot, on takes a free slot.
    void setLive(int slot, bool live);
    // Every live shot vanished.
    void clear(bool withEffect);

    // Every shot of the pool; callers may walk it and skip the inactive ones.
    const std::vector<std::shared_ptr<obj::GOBulletShot>>& getShots() const { return shots_; }
    const BulletFreeStack& getFreeSlots() const { return freeSlots_; }
    collision::ShotCollision* getCollision() const { return collision_.get(); }
    const std::vector<int>& getDrawList(int kind) const { return drawLists_[static_cast<std::size_t>(kind)]; }
    const std::vector<int>& getShineDrawList(int kind) const {
        return shineDrawLists_[static_cast<std::size_t>(kind)];
    }

private:
    void freeVanished();

    std::vector<std::shared_ptr<obj::GOBulletShot>> shots_;
    app::LiveSlots live_{kShots};  // the update walks these alone
    std::array<std::vector<int>, kKinds> drawLists_;
    std::array<std::vector<int>, kKinds> shineDrawLists_;
    BulletFreeStack freeSlots_;
    std::vector<int> vanished_;
    std::unique_ptr<collision::ShotCollision> collision_;
    PlayerAction* playerAction_ = nullptr;
    RoodAction* roodAction_ = nullptr;
    ScriptLinkerAction* scriptLinker_ = nullptr;
    BossBulletAction* bossBulletAction_ = nullptr;
    CameraAction* cameraAction_ = nullptr;
};

}  // namespace act
