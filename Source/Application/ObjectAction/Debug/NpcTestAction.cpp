#include "Application/ObjectAction/Debug/NpcTestAction.h"

namespace act {

void NpcTestAction::start() {}

}  // namespace act
