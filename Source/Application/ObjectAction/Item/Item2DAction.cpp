#include "Application/ObjectAction/Item/Item2DAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"

namespace act {

Item2DAction::Item2DAction(GameMasterHandler* handler) : ObjectAction(handler) {
    items_.reserve(kItems);
    for (int i = 0; i < kItems; ++i) items_.push_back(std::make_shared<obj::GOItem2D>(handler));
}

Item2DAction::~Item2DAction() = default;

void Item2DAction::draw() {
    for (const auto& item : items_) item->draw();
}

void Item2DAction::update() {
    for (const auto& item : items_) item->update();
}

int Item2DAction::spawnItem(float x, float y, int kind, bool isTool) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        obj::GOItem2D& item = *items_[i];
        if (item.isActive()) continue;
        item.activate();
        item.setPosition(Vec3(x, y, 0.0f));
        item.setIndex(kind);
        item.setSize(0.7f);
        const bool rightView = getHandler()->get2DDirection() == 1;
        item.setAngle(rightView ? 3.1415927f : 1.5707964f);
        item.setSpeed(rightView ? 5.0f : 4.0f);
        item.setAttractedSpeed(12.0f);
        item.setTool(isTool);
        return static_cast<int>(i);
    }
    return -1;
}

void Item2DAction::clearItems() {
    for (const auto& item : items_) item->reset();
}

}  // namespace act
