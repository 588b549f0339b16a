/*
 * Page of the in-game menu that lists the current character's saved weapons. start() finds the
 * player's saved weapon list and the equip popup, builds the detail widget, and builds a scroll
 * list from the weapon names, placing the cursor on the equipped weapon. The name list is built
 * only in start(). update() passes the weapon under the cursor to the widget each frame. draw()
 * renders the page background, the widget, the clipped list with an "E" beside the equipped row,
 * and the count against the capacity. select() opens the popup only for a weapon other than the
 * equipped one.
 */
#include "Application/ObjectAction/Menu/WeaponInventoryPageAction.h"

#include <string>
#include <vector>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Menu/WeaponSelectAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Application/UI/WeaponInventoryPageUI.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

WeaponInventoryPageAction::WeaponInventoryPageAction(GameMasterHandler* handler) : MenuPageAction(handler) {}

WeaponInventoryPageAction::~WeaponInventoryPageAction() = default;

void WeaponInventoryPageAction::start() {
    auto* player = findSibling<PlayerAction>();
    // Without a player sibling the page has no weapon list, and every count reads 0.
    savedWeapons_ = player != nullptr ? player->getPlayer()->getSavedWeaponList() : nullptr;
    popup_ = findSibling<WeaponSelectAction>();
    widget_ = std::make_shared<ui::WeaponInventoryPageUI>(getHandler());
    std::vector<std::string> names;
    if (savedWeapons_) {
        for (const auto& weapon : savedWeapons_->getWeapons()) names.push_back(weapon.getName());
    }
    list_ = std::make_shared<obj::GOMScrollSelector>(getHandler(), names);
    list_->setOffset(550, 300);
    list_->setSpacing(100);
    list_->setRepeatInterval(7);
    // The cursor starts on the equipped weapon only when equippedRow() names a real row.
    if (equippedRow() >= 0) list_->selectIndex(equippedRow());
}

int WeaponInventoryPageAction::weaponCount() const {
    return savedWeapons_ ? static_cast<int>(savedWeapons_->getWeapons().size()) : 0;
}

int WeaponInventoryPageAction::getSelectedIndex() const { return list_ ? list_->getSelectedIndex() : 0; }

int WeaponInventoryPageAction::equippedRow() const {
    if (!savedWeapons_) return -1;
    const int equipped = savedWeapons_->getUsingWeaponIndex();
    // An index outside the list counts as none: with three weapons, an equipped index of 5 gives
    // -1.
    return equipped >= 0 && equipped < weaponCount() ? equipped : -1;
}

void WeaponInventoryPageAction::update() {
    if (widget_) widget_->update();
    // With no weapons the widget still updates, but no weapon is handed to it.
    if (weaponCount() == 0 || !list_) return;
    list_->update();
    const int c = list_->getSelectedIndex();
    // The selected index is checked against the count before the vector is indexed.
    if (c < weaponCount()) widget_->setWeapon(&savedWeapons_->getWeapons()[static_cast<size_t>(c)]);
}

void WeaponInventoryPageAction::draw() {
    const auto* images = menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, images->getWeaponInventoryMenu(), 1);
    if (widget_) widget_->draw();
    const int count = weaponCount();
    if (count > 0 && list_) {
        // List drawing is clipped to the band between y 146 and y 921, so scrolled rows do not
        // spill outside the panel. The full screen is restored afterwards.
        LibHelper::setDrawArea(0, 146, 1920, 921);
        list_->draw();
        // The "E" is placed at x 270, 40 px above the row's y, so it scrolls with its row.
        if (equippedRow() >= 0)
            LibHelper::drawString(270, list_->getRowY(equippedRow()) - 40, "E", LibHelper::getColor(0, 255, 0),
                                  menuFont(*this, res::FontImage::NORMAL_LORE));
        LibHelper::setDrawArea(0, 0, 1920, 1080);
    }
    const int font = menuFont(*this, res::FontImage::TOOL_BAR);
    const unsigned white = LibHelper::getColor(255, 255, 255);
    const int capacity = savedWeapons_ ? savedWeapons_->getMaxCount() : 0;
    LibHelper::drawMultilineString(600, 940, LibHelper::toAcp("使用する武器を選択できます。"), white, font);
    LibHelper::drawMultilineString(
        600, 980, LibHelper::toAcp("所持数：" + std::to_string(count) + " / " + std::to_string(capacity)), white, font);
    // A full inventory, or a capacity of 0, shows the deletion warning; otherwise it shows the
    // general limit note.
    const char* note = count >= capacity ? "(これ以上受け取ると削除されます。)" : "(上限を超えると取得できず消滅します。)";
    LibHelper::drawMultilineString(600, 1008, LibHelper::toAcp(note), LibHelper::getColor(255, 0, 0), font);
}

void WeaponInventoryPageAction::select() {
    // The OK sound plays even when the list is empty or the pick is refused.
    playMenuSe(*this, kSeSelectOk);
    if (weaponCount() == 0 || !list_) return;
    const int c = list_->getSelectedIndex();
    if (c >= weaponCount()) return;
    // Choosing the already equipped weapon, or having no popup, does nothing beyond the sound.
    if (c != savedWeapons_->getUsingWeaponIndex() && popup_ != nullptr) popup_->open();
}

}  // namespace act
