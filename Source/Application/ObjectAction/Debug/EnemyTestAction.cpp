#include "Application/ObjectAction/Debug/EnemyTestAction.h"

namespace act {

void EnemyTestAction::start() {}

}  // namespace act
