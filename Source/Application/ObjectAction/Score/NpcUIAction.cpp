#include "Application/ObjectAction/Score/NpcUIAction.h"

#include "Application/ObjectAction/Event/EventAreaAction.h"

namespace act {

void NpcUIAction::start() { eventAreaAction_ = findSibling<EventAreaAction>(); }

void NpcUIAction::draw() {}

}  // namespace act
