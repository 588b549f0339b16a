#include "Application/ObjectAction/Bullet/BulletAction.h"

#include "Application/ObjectAction/Bullet/ShotAction.h"

namespace act {

BulletAction::BulletAction(GameMasterHandler* handler)
    : ObjectAction(handler), shotAction_(std::make_shared<ShotAction>(handler)) {}

BulletAction::~BulletAction() = default;

}  // namespace act
