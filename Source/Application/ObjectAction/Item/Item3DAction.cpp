/*
 * Keeps a fixed pool of 3D items and reuses their free slots. spawnItem fills the first inactive
 * slot at height 70 and full size. update runs the pick-up test with this action's acquisition
 * pattern before each item moves, and both the pattern and the test exist only after start.
 */
#include "Application/ObjectAction/Item/Item3DAction.h"

#include "Application/Collision/Item3DCollision.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"

namespace act {

namespace {
constexpr float kHeight = 70.0f;
}  // namespace

Item3DAction::Item3DAction(GameMasterHandler* handler) : ObjectAction(handler) {
    items_.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) items_.push_back(std::make_shared<obj::GOItem3D>(handler));
}

Item3DAction::~Item3DAction() = default;

void Item3DAction::start() {
    acquisition_ = std::make_shared<ItemAcquisitionPattern>(getHandler(), getComponent());
    collision_ = std::make_shared<collision::Item3DCollision>(getHandler(), getComponent());
}

void Item3DAction::update() {
    for (auto& item : items_) {
        if (collision_) collision_->update(*item, acquisition_.get());
        item->update();
    }
}

void Item3DAction::draw() {
    for (auto& item : items_) item->draw();
}

// Unlike the 2D pool, this returns no slot number and sets no angle, speed or spin.
bool Item3DAction::spawnItem(float x, float z, int kind, bool isTool) {
    for (auto& item : items_) {
        if (item->isActive()) continue;
        item->activate();
        item->setPosition(Vec3(x, kHeight, z));
        item->setIndex(kind);
        item->setSize(1.0f);
        item->setTool(isTool);
        return true;
    }
    return false;
}

void Item3DAction::clearItems() {
    for (auto& item : items_) item->reset();
}

}  // namespace act
