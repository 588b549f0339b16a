#include "Application/ObjectAction/Debug/ItemTestAction.h"

namespace act {

void ItemTestAction::start() {}

}  // namespace act
