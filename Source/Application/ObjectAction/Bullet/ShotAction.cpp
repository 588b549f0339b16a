#include "Application/ObjectAction/Bullet/ShotAction.h"

#include "Application/GameObjects/GOBullet/GOBulletShot.h"

namespace act {

ShotAction::ShotAction(GameMasterHandler* handler) : ObjectAction(handler) {
    shots_.reserve(kShots);
    for (int i = 0; i < kShots; ++i) shots_.push_back(std::make_shared<obj::GOBulletShot>(handler));
}

ShotAction::~ShotAction() = default;

}  // namespace act
