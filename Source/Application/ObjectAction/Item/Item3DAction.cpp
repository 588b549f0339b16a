#include "Application/ObjectAction/Item/Item3DAction.h"

#include "Application/GameObjects/GOItem/GOItem3D.h"

namespace act {

Item3DAction::Item3DAction(GameMasterHandler* handler) : ObjectAction(handler) {
    items_.reserve(kItems);
    for (int i = 0; i < kItems; ++i) items_.push_back(std::make_shared<obj::GOItem3D>(handler));
}

Item3DAction::~Item3DAction() = default;

void Item3DAction::draw() {
    for (const auto& item : items_) item->draw();
}

void Item3DAction::update() {
    for (const auto& item : items_) item->update();
}

void Item3DAction::spawnItem(float x, float z, int kind, bool isTool) {
    for (const auto& item : items_) {
        if (item->isActive()) continue;
        item->activate();
        item->setPosition(Vec3(x, 70.0f, z));
        item->setIndex(kind);
        item->setSize(1.0f);
        item->setTool(isTool);
        return;
    }
}

void Item3DAction::clearItems() {
    for (const auto& item : items_) item->reset();
}

}  // namespace act
