/*
 * Keeps a fixed pool of 2D item sprites for the whole scene and recycles their slots. The
 * constructor builds every sprite once. spawnItem reuses the lowest inactive slot, and update runs
 * the pick-up test against the acquisition pattern before each item moves. The pattern and the
 * test exist only after start, so an update before it only moves items.
 */
#include "Application/ObjectAction/Item/Item2DAction.h"

#include "Application/Collision/Item2DCollision.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"

namespace act {

namespace {
// Straight down the screen, or toward -x in the turned view.
constexpr float kFallAngle = 1.5707964f;
constexpr float kFallSpeed = 4.0f;
constexpr float kTurnedAngle = 3.1415927f;
constexpr float kTurnedSpeed = 5.0f;
constexpr float kAttractedSpeed = 12.0f;
constexpr float kSize = 0.7f;
}  // namespace

Item2DAction::Item2DAction(GameMasterHandler* handler) : ObjectAction(handler) {
    items_.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) items_.push_back(std::make_shared<obj::GOItem2D>(handler));
}

Item2DAction::~Item2DAction() = default;

void Item2DAction::start() {
    acquisition_ = std::make_shared<ItemAcquisitionPattern>(getHandler(), getComponent());
    collision_ = std::make_shared<collision::Item2DCollision>(getHandler(), getComponent());
}

void Item2DAction::update() {
    for (auto& item : items_) {
        if (collision_) collision_->update(*item, acquisition_.get());
        item->update();
    }
}

void Item2DAction::draw() {
    for (auto& item : items_) item->draw();
}

// Example: with slots 0 and 1 active and slot 2 free, the item goes to slot 2 and 2 is returned.
int Item2DAction::spawnItem(float x, float y, int kind, bool isTool) {
    for (int slot = 0; slot < kPoolSize; ++slot) {
        obj::GOItem2D& item = *items_[static_cast<std::size_t>(slot)];
        if (item.isActive()) continue;
        item.activate();
        // Activate keeps the spin a script gave the slot's last item; a new item starts still.
        item.setSpin(false);
        item.setPosition(Vec3(x, y, 0.0f));
        item.setIndex(kind);
        item.setSize(kSize);
        // Direction 1 picks the turned view: angle pi at speed 5, instead of pi/2 at speed 4.
        const bool turned = getHandler()->get2DDirection() == 1;
        item.setAngle(turned ? kTurnedAngle : kFallAngle);
        item.setSpeed(turned ? kTurnedSpeed : kFallSpeed);
        item.setAttractedSpeed(kAttractedSpeed);
        item.setTool(isTool);
        return slot;
    }
    return -1;
}

// Each slot is reset in place, and the pool keeps its size, so later spawns reuse the same
// sprites.
void Item2DAction::clearItems() {
    for (auto& item : items_) item->reset();
}

}  // namespace act
