#pragma once
// A pick-up as a plain value: its kind (the type index) and whether it is a
// tool that goes into the stock instead of taking effect at once.
#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

class GOItem : public GameObject {
public:
    explicit GOItem(GameMasterHandler* handler) : GameObject(handler) {}

    // Reset, then active.
    void activate() override;

    bool isTool() const { return isTool_; }
    void setTool(bool tool) { isTool_ = tool; }

protected:
    // The item picture of the type index (0 outside the item kinds).
    int itemImage();

private:
    bool isTool_ = false;
};

}  // namespace obj
