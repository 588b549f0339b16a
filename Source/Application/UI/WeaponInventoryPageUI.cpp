/*
 * Builds the text for the weapon page's detail panel and draws it next to the weapon's picture.
 * The two effect texts start with a heading line and add one line per enchant, "name (Lv:2
 * Time:30)" for hits and "name (lv:2/time:30)" for counters. Each drops its time part when the
 * time is not above zero.
 */
#include "Application/UI/WeaponInventoryPageUI.h"

#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/WeaponImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace ui {

std::string WeaponInventoryPageUI::hitEffectText(const obj::GOWeaponStatus& weapon) {
    std::string text = "特殊効果：\n";
    for (const auto& e : weapon.getHitEnchantList()) {
        text += e.name + " (Lv:" + std::to_string(e.level);
        if (e.time > 0) text += " Time:" + std::to_string(e.time);
        text += ")\n";
    }
    return text;
}

std::string WeaponInventoryPageUI::counterEffectText(const obj::GOWeaponStatus& weapon) {
    std::string text = "特殊効果(カウンター)：\n";
    for (const auto& e : weapon.getCounterEnchantList()) {
        text += e.name + " (lv:" + std::to_string(e.level);
        if (e.time > 0) text += "/time:" + std::to_string(e.time);
        text += ")\n";
    }
    return text;
}

void WeaponInventoryPageUI::draw() {
    // With no weapon set, the panel draws nothing at all.
    if (weapon_ == nullptr) return;
    const obj::GOWeaponStatus& w = *weapon_;
    const auto* weapons = getResourceList()->at<res::WeaponImage>(res::SLOT_WEAPON_IMAGE);
    // The picture is drawn at 1410, 400 at 0.6 scale and chosen by the weapon's type.
    LibHelper::drawRotaGraph(1410.0f, 400.0f, 0.6, 0.0, weapons->getHandle(w.getGpathicType()), 1);
    const int mini = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::MINI_LORE);
    const unsigned orange = LibHelper::getColor(255, 169, 0);
    // The effect texts go through toAcp before drawString, while the damage, charge and lore lines
    // are handed to drawLabel as they are.
    LibHelper::drawString(910, 240, LibHelper::toAcp(hitEffectText(w)), orange, mini);
    LibHelper::drawString(910, 400, LibHelper::toAcp(counterEffectText(w)), orange, mini);
    drawLabel(960, 640,
              "攻撃力：" + std::to_string(w.getHitDamage()) + " （カウンター時：" +
                  std::to_string(w.getCounterDamage()) + "）");
    drawLabel(960, 700, "チャージ秒数：" + std::to_string(w.getChargeTime()));
    drawLabel(940, 840, w.getLore());
}

}  // namespace ui
