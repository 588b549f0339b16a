#pragma once
// The potion shop: eight potions dropped at the player's feet; each take
// shows the potion's use message.
#include "Application/ObjectAction/Menu/ShopAction.h"

namespace act {

class PotionShop : public ShopAction {
public:
    using ShopAction::ShopAction;

    void start() override;
    void setupParameter();

protected:
    // The ware's on-buy has already set the use message.
    void noticeBought() override {}
};

}  // namespace act
