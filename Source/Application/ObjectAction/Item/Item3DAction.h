#pragma once
// Least form for the shops: the pool of 500 field items of the 3D mode.
// The item work completes this class.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOItem3D;
}

namespace act {

class Item3DAction : public ObjectAction {
public:
    static constexpr int kPoolSize = 500;

    explicit Item3DAction(GameMasterHandler* handler);
    ~Item3DAction() override;

    void draw() override;
    void update() override;

    // Places an item 70 above the ground at (x, z) in the first free slot;
    // false when all 500 are in use.
    bool spawnItem(float x, float z, int kind, bool isTool);
    const std::vector<std::shared_ptr<obj::GOItem3D>>& getItems() const { return items_; }

private:
    std::vector<std::shared_ptr<obj::GOItem3D>> items_;
};

}  // namespace act
