#include "Application/ObjectAction/Debug/WeaponTestAction.h"

namespace act {

void WeaponTestAction::start() {}

}  // namespace act
