/*
 * Opens a choice popup for the weapon under the weapon page's cursor and applies the choice to the
 * saved weapon list. start must run first to find the sibling menu, key control and page. open
 * stops both siblings and un-stops this action, and the popup's close callback reverses all three.
 * Each choice captures the cursor index at open time, so a later cursor move cannot change its
 * target.
 */
#include "Application/ObjectAction/Menu/WeaponSelectAction.h"

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Menu/WeaponInventoryPageAction.h"
#include "Application/UI/GOMChoicesSelector.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

WeaponSelectAction::WeaponSelectAction(GameMasterHandler* handler)
    : ObjectAction(handler), popup_(std::make_shared<obj::GOMChoicesSelector>(handler)) {}

WeaponSelectAction::~WeaponSelectAction() = default;

void WeaponSelectAction::start() {
    menu_ = findSibling<InGameMenuAction>();
    keys_ = findSibling<KeyControlMenuAction>();
    page_ = menu_ != nullptr ? menu_->getWeaponPage() : nullptr;
}

void WeaponSelectAction::open() {
    playMenuSe(*this, kSeSelectOk);
    // The select sound plays even when no popup follows.
    if (page_ == nullptr || page_->getSavedWeapons() == nullptr) return;
    const int c = page_->getSelectedIndex();
    // An empty list or a cursor past its end opens nothing and leaves the siblings running.
    if (page_->weaponCount() == 0 || c >= page_->weaponCount()) return;
    if (menu_ != nullptr) menu_->setStopped(true);
    if (keys_ != nullptr) keys_->setStopped(true);
    setStopped(false);
    std::vector<std::string> labels{"装備する"};
    std::vector<obj::GOMChoicesSelector::Callback> callbacks{[this, c] { equip(c); }};
    // Slot 0 gets only the equip choice, so this popup never erases the first weapon.
    if (c != 0) {
        labels.push_back("削除する");
        callbacks.push_back([this, c] { erase(c); });
    }
    popup_->setOnClose([this] {
        if (menu_ != nullptr) menu_->setStopped(false);
        if (keys_ != nullptr) keys_->setStopped(false);
        setStopped(true);
    });
    popup_->open(labels, callbacks, true);
}

void WeaponSelectAction::equip(int index) {
    if (page_ != nullptr && page_->getSavedWeapons() != nullptr) page_->getSavedWeapons()->setUsingWeaponIndex(index);
}

void WeaponSelectAction::erase(int index) {
    if (page_ == nullptr || page_->getSavedWeapons() == nullptr) return;
    auto* weapons = page_->getSavedWeapons();
    weapons->erase(index);
    // Keeps the equipped index on its weapon: with D equipped at 3 in A B C D, erasing B (1) moves
    // D's index to 2.
    if (index < weapons->getUsingWeaponIndex()) weapons->setUsingWeaponIndex(weapons->getUsingWeaponIndex() - 1);
    page_->start();
    // index is at least 1 here, since erase is offered only for c != 0, so the cursor lands on the
    // weapon before the erased one.
    page_->getList()->selectIndex(index - 1);
}

void WeaponSelectAction::update() { popup_->update(); }

void WeaponSelectAction::draw() { popup_->draw(); }

}  // namespace act
