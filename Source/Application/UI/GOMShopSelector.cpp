/*
 * Lists shop wares as icon-and-name rows on a panel and shows the selected ware's picture,
 * description and price beside them. A vertical scroller owned by this object holds the selection
 * and row positions. This object keeps the wares in the same order, one per scroller row, and draw
 * maps each row the scroller reports back to its ware. buy runs the selected ware's callback, and
 * canAfford compares points with its price.
 */
#include "Application/UI/GOMShopSelector.h"

#include "Application/UI/UIVerticalScroller.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/ShopPanelImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

GOMShopSelector::GOMShopSelector(GameMasterHandler* handler)
    : GameObject(handler), scroller_(std::make_shared<ui::UIVerticalScroller>(handler)) {
    // These settings fix where the rows start and that they sit 110 pixels apart. A held key
    // repeats every 7 frames.
    scroller_->setOrigin(960, 100);
    scroller_->setPitch(110);
    scroller_->setRepeatInterval(7);
    scroller_->setLead(2);
}

void GOMShopSelector::addItem(int image, int price, const std::string& name, const std::string& description,
                              std::function<void()> onBuy) {
    items_.push_back({image, price, name, description, std::move(onBuy)});
    // Each ware adds exactly one scroller row, so row i always names items_[i].
    scroller_->addRow();
}

int GOMShopSelector::getSelectedIndex() const { return scroller_->getSelected(); }

const GOMShopItem* GOMShopSelector::selected() const {
    const int i = getSelectedIndex();
    // A selection outside the wares, including an empty shop, gives no ware.
    if (i < 0 || static_cast<size_t>(i) >= items_.size()) return nullptr;
    return &items_[static_cast<size_t>(i)];
}

bool GOMShopSelector::canAfford(int points) const {
    const GOMShopItem* ware = selected();
    // The check includes equality, so 100 points buys a ware priced at 100.
    return ware && points >= ware->price;
}

std::string GOMShopSelector::getSelectedName() const {
    const GOMShopItem* ware = selected();
    return ware ? ware->name : std::string();
}

void GOMShopSelector::buy() {
    const GOMShopItem* ware = selected();
    if (!ware || !ware->onBuy) return;
    // Adding wares can reallocate items_, which would destroy the function while it runs. Running
    // a copy avoids that.
    const auto onBuy = ware->onBuy;  // the callback may add wares
    onBuy();
}

void GOMShopSelector::update() { scroller_->update(); }

void GOMShopSelector::draw() {
    const auto list = getResourceList();
    LibHelper::drawRotaGraph(960, 540, 1.0, 0.0, list->at<res::ShopPanelImage>(res::SLOT_SHOP_PANEL_IMAGE)->getItemShop(),
                             1);
    const auto* fonts = list->at<res::FontImage>(res::SLOT_FONT_IMAGE);
    const int selectFont = fonts->getFont(res::FontImage::SELECT);
    const unsigned white = LibHelper::getColor(255, 255, 255), grey = LibHelper::getColor(120, 120, 120);
    // Rows are clipped to the band between y 146 and 941, so those scrolling past it are cut off.
    LibHelper::setDrawArea(0, 146, 1920, 941);
    scroller_->forEachRow([&](int i, int selectedRow, int x, int y) {
        const GOMShopItem& ware = items_[static_cast<size_t>(i)];
        LibHelper::drawStretched(static_cast<float>(x + 20), static_cast<float>(y), 100, 100, ware.image, 1);
        LibHelper::drawMultilineString(x + 100, y, LibHelper::toAcp(ware.name), i == selectedRow ? white : grey,
                                       selectFont);
    });
    // The whole 1920 × 1080 screen is drawable again before the details are drawn.
    LibHelper::setDrawArea(0, 0, 1920, 1080);
    const GOMShopItem* ware = selected();
    // An empty shop shows only the panel and no details.
    if (!ware) return;
    LibHelper::drawStretched(535, 340, 200, 200, ware->image, 1);
    LibHelper::drawString(220, 640, LibHelper::toAcp(ware->description), LibHelper::getColor(0, 0, 0),
                          fonts->getFont(res::FontImage::ERIF_LORE));
    // The price line is built as UTF-8 and then converted, like every other text drawn here.
    LibHelper::drawString(230, 580, LibHelper::toAcp("必要ポイント:" + std::to_string(ware->price) + " pt"), white,
                          fonts->getFont(res::FontImage::LORE));
}

}  // namespace obj
