#pragma once
// Picture of the shop selector.
#include "Resource/Resource.h"

namespace res {

class ShopPanelImage : public Resource {
public:
    void init() override { itemShop_ = 0; }
    void load() override;
    void release() override;

    int getItemShop() const { return itemShop_; }

private:
    int itemShop_ = 0;
};

}  // namespace res
