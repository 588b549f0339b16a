#pragma once
// The ware list of the shops: icon-and-name rows scrolling in a clipped band,
// and the picture, description and price of the selected ware.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application/GameObjects/GameObject/GameObject.h"

namespace ui {
class UIVerticalScroller;
}

namespace obj {

struct GOMShopItem {
    int image = 0;
    int price = 0;  // points
    std::string name;
    std::string description;
    std::function<void()> onBuy;
};

class GOMShopSelector : public GameObject {
public:
    explicit GOMShopSelector(GameMasterHandler* handler);

    void addItem(int image, int price, const std::string& name, const std::string& description,
                 std::function<void()> onBuy);
    // False without wares.
    bool canAfford(int points) const;
    // Empty without wares.
    std::string getSelectedName() const;
    // Runs the selected ware's on-buy; a ware without one buys nothing.
    void buy();
    // The selected ware's index: the scroller's selected row, 0 without wares.
    int getSelectedIndex() const;

    void draw() override;
    void update() override;

    const std::shared_ptr<ui::UIVerticalScroller>& getScroller() const { return scroller_; }
    const std::vector<GOMShopItem>& getItems() const { return items_; }

private:
    const GOMShopItem* selected() const;

    std::shared_ptr<ui::UIVerticalScroller> scroller_;
    std::vector<GOMShopItem> items_;
};

}  // namespace obj
