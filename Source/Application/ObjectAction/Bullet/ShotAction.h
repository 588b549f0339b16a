#pragma once
// The pool of enemy shots: every shot is created once, active or not.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOBulletShot;
}

namespace act {

class ShotAction : public ObjectAction {
public:
    static constexpr int kShots = 8000;

    explicit ShotAction(GameMasterHandler* handler);
    ~ShotAction() override;

    // Every shot of the pool; callers may walk it and skip the inactive ones.
    const std::vector<std::shared_ptr<obj::GOBulletShot>>& getShots() const { return shots_; }

private:
    std::vector<std::shared_ptr<obj::GOBulletShot>> shots_;
};

}  // namespace act
