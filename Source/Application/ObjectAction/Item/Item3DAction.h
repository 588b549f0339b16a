#pragma once
// The items of the 3D mode: a fixed pool of pictures floating above the
// ground until they are picked up or expire.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOItem3D;
}
namespace collision {
class Item3DCollision;
}

namespace act {

class ItemAcquisitionPattern;

class Item3DAction : public ObjectAction {
public:
    static constexpr int kPoolSize = 500;

    explicit Item3DAction(GameMasterHandler* handler);
    ~Item3DAction() override;

    // Builds this action's own acquisition pattern and pick-up test.
    void start() override;
    void draw() override;
    void update() override;

    // Places an item at ground point (x, z), 70 above the ground, in the
    // lowest free slot; nothing (false) when the pool is full.
    bool spawnItem(float x, float z, int kind, bool isTool);
    void clearItems();
    const std::vector<std::shared_ptr<obj::GOItem3D>>& getItems() const { return items_; }
    ItemAcquisitionPattern* getAcquisition() const { return acquisition_.get(); }

private:
    std::shared_ptr<ItemAcquisitionPattern> acquisition_;
    std::shared_ptr<collision::Item3DCollision> collision_;
    std::vector<std::shared_ptr<obj::GOItem3D>> items_;
};

}  // namespace act
