#include "Application/ObjectAction/Item/Item3DAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"

namespace act {

Item3DAction::Item3DAction(GameMasterHandler* handler) : ObjectAction(handler) {
    items_.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) items_.push_back(std::make_shared<obj::GOItem3D>(handler));
}

Item3DAction::~Item3DAction() = default;

bool Item3DAction::spawnItem(float x, float z, int kind, bool isTool) {
    for (auto& item : items_) {
        if (item->isActive()) continue;
        item->activate();
        item->setPosition(Vec3(x, 70.0f, z));
        item->setIndex(kind);
        item->setSize(1.0f);
        item->setTool(isTool);
        return true;
    }
    return false;
}

void Item3DAction::update() {
    if (getHandler()->is2DMode()) return;
    for (auto& item : items_) {
        if (item->isActive()) item->update();
    }
}

void Item3DAction::draw() {
    if (getHandler()->is2DMode()) return;
    for (auto& item : items_) {
        if (item->isActive()) item->draw();
    }
}

}  // namespace act
