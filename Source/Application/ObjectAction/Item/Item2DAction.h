#pragma once
// The 1000 field items of the 2D mode. Least form so far: the pool, placing, clearing, update and
// draw; the pick-up test and the item effects join it later.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOItem2D;
}

namespace act {

class Item2DAction : public ObjectAction {
public:
    static constexpr int kItems = 1000;

    explicit Item2DAction(GameMasterHandler* handler);
    ~Item2DAction() override;

    void draw() override;
    void update() override;

    // The first inactive item at (x, y), falling down the screen (to the left in the right view);
    // its slot, or -1 when every item is out (so a following spin touches no item).
    int spawnItem(float x, float y, int kind, bool isTool);
    void clearItems();
    std::vector<std::shared_ptr<obj::GOItem2D>> getItems() const { return items_; }

private:
    std::vector<std::shared_ptr<obj::GOItem2D>> items_;
};

}  // namespace act
