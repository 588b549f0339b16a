/*
 * At start, if each sibling exists, spawns one kind 0 item through the 2D item action and two
 * through the 3D one, at z 400 and -400.
 */
#include "Application/ObjectAction/Debug/ItemTestAction.h"

#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"

namespace act {

void ItemTestAction::start() {
    if (auto* items = findSibling<Item2DAction>()) items->spawnItem(960.0f, 0.0f, 0, true);
    if (auto* items = findSibling<Item3DAction>()) {
        items->spawnItem(200.0f, 400.0f, 0, false);
        items->spawnItem(200.0f, -400.0f, 0, true);
    }
}

}  // namespace act
