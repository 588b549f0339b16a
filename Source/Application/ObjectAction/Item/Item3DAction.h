#pragma once
// The 500 field items of the 3D mode. Least form so far: the pool, placing, clearing, update and
// draw; the pick-up test and the item effects join it later.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOItem3D;
}

namespace act {

class Item3DAction : public ObjectAction {
public:
    static constexpr int kItems = 500;

    explicit Item3DAction(GameMasterHandler* handler);
    ~Item3DAction() override;

    void draw() override;
    void update() override;

    // The first inactive item at (x, 70, z); nothing when every item is out.
    void spawnItem(float x, float z, int kind, bool isTool);
    void clearItems();
    const std::vector<std::shared_ptr<obj::GOItem3D>>& getItems() const { return items_; }

private:
    std::vector<std::shared_ptr<obj::GOItem3D>> items_;
};

}  // namespace act
