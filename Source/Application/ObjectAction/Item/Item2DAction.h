#pragma once
// The items of the 2D mode: a fixed pool of sprites that fall across the
// screen, fly to the player when it comes near and are picked up.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOItem2D;
}
namespace collision {
class Item2DCollision;
}

namespace act {

class ItemAcquisitionPattern;

class Item2DAction : public ObjectAction {
public:
    static constexpr int kPoolSize = 1000;

    explicit Item2DAction(GameMasterHandler* handler);
    ~Item2DAction() override;

    // Builds this action's own acquisition pattern and pick-up test: the
    // pattern finds its actions when built, so after the whole list exists.
    void start() override;
    void draw() override;
    // Per slot: the pick-up test, then the item's own move.
    void update() override;

    // Places an item in the lowest free slot, falling down the screen (or
    // toward -x in the turned view). Returns the slot, -1 when the pool is full.
    int spawnItem(float x, float y, int kind, bool isTool);
    void clearItems();
    const std::vector<std::shared_ptr<obj::GOItem2D>>& getItems() const { return items_; }
    ItemAcquisitionPattern* getAcquisition() const { return acquisition_.get(); }

private:
    std::shared_ptr<ItemAcquisitionPattern> acquisition_;
    std::shared_ptr<collision::Item2DCollision> collision_;
    std::vector<std::shared_ptr<obj::GOItem2D>> items_;
};

}  // namespace act
