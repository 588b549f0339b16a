/*
 * Holds the logic shared by the shops: finding the sibling actions they need, opening and closing,
 * dropping items at the player's feet, and the purchase flow. buy() checks the player's points,
 * runs the selected ware's on-buy function through the list, and uses handedOver_, which that
 * function sets, to choose between the refusal notice and the subclass's noticeBought(). update()
 * and draw() do nothing while the shop is hidden.
 */
#include "Application/ObjectAction/Menu/ShopAction.h"

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/UI/GOMShopSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

ShopAction::ShopAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      list_(std::make_shared<obj::GOMShopSelector>(handler)),
      window_(std::make_shared<ui::MessageWindowUI>(handler)) {}

ShopAction::~ShopAction() = default;

void ShopAction::startShop() {
    window_->setSize(600, 200);
    window_->setHoldFrames(140);
    // Any of these siblings may be missing. getPoints() and dropItem() fall back to 0 and false in
    // that case.
    playerAction_ = findSibling<PlayerAction>();
    commonData_ = findSibling<PlayerCommonDataAction>();
    item3D_ = findSibling<Item3DAction>();
    itemData_ = findSibling<ItemDataAction>();
}

int ShopAction::getPoints() const { return commonData_ != nullptr ? commonData_->getPoint() : 0; }

void ShopAction::open(std::function<void()> onClose) {
    shown_ = true;
    // Hiding the window on open clears any notice left over from the last visit.
    window_->setVisible(false);
    onClose_ = onClose ? std::move(onClose) : [] {};
}

void ShopAction::close() {
    shown_ = false;
    onClose_();
}

bool ShopAction::dropItem(int kind, bool isTool) {
    if (item3D_ == nullptr || playerAction_ == nullptr) return false;
    const Vec3 p = playerAction_->getPlayer()->getPosition();
    // Spawns the item at the player's x and z; the spawner's result tells whether a free place was
    // found.
    return item3D_->spawnItem(p.x, p.z, kind, isTool);
}

void ShopAction::buy() {
    // Affordability is judged against the current points before anything is handed over.
    if (!list_->canAfford(getPoints())) {
        playMenuSe(*this, kSeRefused);
        window_->setText(kTooPoor);
        return;
    }
    const std::string name = list_->getSelectedName();
    // The flag is reset before the ware's on-buy function runs, so only a success reported by that
    // function counts.
    handedOver_ = false;
    list_->buy();
    if (!handedOver_) {
        playMenuSe(*this, kSeRefused);
        window_->setText(kNoRoom);
        return;
    }
    playMenuSe(*this, kSeBought);
    noticeBought();
}

void ShopAction::update() {
    if (!shown_) return;
    list_->update();
    window_->update();
    const app::KeyInput& keys = app::keyInput();
    if (keys.get(app::KEY_SHOT) == 1) {
        buy();
        // The window is opened after every purchase attempt, so the refusal text, the bought
        // notice or the text the ware set is shown.
        window_->open();
    }
    if (keys.get(app::KEY_BOMB) == 1 || keys.get(app::KEY_MENU) == 1) close();
}

void ShopAction::draw() {
    if (!shown_) return;
    list_->draw();
    window_->draw();
    drawPoints(getPoints());
}

void ShopAction::drawPoints(int points) const {
    LibHelper::drawString(190, 150, LibHelper::toAcp("所持ポイント:" + std::to_string(points) + " pt"),
                          LibHelper::getColor(255, 255, 255), menuFont(*this, res::FontImage::LORE));
}

}  // namespace act
