#pragma once
// Base of the item and potion shops: a ware list, a notice window and the
// points. An event opens a shop; the bomb or menu key closes it. A ware is
// paid for only when it was really handed over. Shops do not pause the scene.
#include <functional>
#include <memory>
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOMShopSelector;
}
namespace ui {
class MessageWindowUI;
}

namespace act {

class PlayerAction;
class PlayerCommonDataAction;
class Item3DAction;
class ItemDataAction;

class ShopAction : public ObjectAction {
public:
    static constexpr int kSeRefused = 27;
    static constexpr int kSeBought = 22;
    static constexpr const char* kTooPoor = "財布をよーく覗いてみたが、やはり足りなかった。\n\n・・・あきらめよう。";
    static constexpr const char* kNoRoom = "これ以上は持てません！";

    explicit ShopAction(GameMasterHandler* handler);
    ~ShopAction() override;

    void draw() override;
    void update() override;

    void open(std::function<void()> onClose);
    void close();
    void buy();
    void drawPoints(int points) const;

    bool isShown() const { return shown_; }
    int getPoints() const;
    const std::shared_ptr<obj::GOMShopSelector>& getList() const { return list_; }
    const std::shared_ptr<ui::MessageWindowUI>& getWindow() const { return window_; }

protected:
    // The shared part of both shops' start.
    void startShop();
    // Drops an item of the kind at the player's feet; false when no place is free.
    bool dropItem(int kind, bool isTool);
    // The notice after a successful purchase of the selected ware; the potion
    // shop's wares set their own.
    virtual void noticeBought() = 0;
    // Set by the on-buy functions: whether the ware was handed over.
    bool handedOver_ = false;

    PlayerAction* playerAction_ = nullptr;
    PlayerCommonDataAction* commonData_ = nullptr;
    Item3DAction* item3D_ = nullptr;
    ItemDataAction* itemData_ = nullptr;
    std::shared_ptr<obj::GOMShopSelector> list_;
    std::shared_ptr<ui::MessageWindowUI> window_;

private:
    std::function<void()> onClose_ = [] {};
    bool shown_ = false;
};

}  // namespace act
