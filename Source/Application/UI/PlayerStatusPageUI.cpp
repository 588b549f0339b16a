/*
 * Draws the first page of the in-game menu: a panel, the level number, labelled lines for
 * experience, health and powers, the points held and a change button. The constructor finds the
 * player actions in the component by exact type and takes the status from the player action;
 * setStatus can replace it. open fetches the button image that draw uses, unless setButtonImage
 * supplies one.
 */
#include "Application/UI/PlayerStatusPageUI.h"

#include <string>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace ui {

PlayerStatusPageUI::PlayerStatusPageUI(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : InGameMenuUI(handler) {
    // Without a component all three pointers stay null; draw then shows the panel, 0 points and
    // the button only.
    if (component == nullptr) return;
    playerAction_ = static_cast<act::PlayerAction*>(component->findExact(typeid(act::PlayerAction)));
    commonData_ = static_cast<act::PlayerCommonDataAction*>(component->findExact(typeid(act::PlayerCommonDataAction)));
    // Keeps the raw pointer of the player's status handle; this page does not own the status.
    if (playerAction_ != nullptr) status_ = playerAction_->getPlayer()->getStatus().get();
}

void PlayerStatusPageUI::open() {
    buttonImage_ = getResourceList()->at<res::InGameMenuImage>(res::SLOT_IN_GAME_MENU_IMAGE)->getChangeState();
}

int PlayerStatusPageUI::nextLevelExperience(const obj::GOCPlayerStatus& status) {
    // Example: level 3 needs 3*200+200 = 800 experience.
    return status.getLevel() * 200 + 200;
}

void PlayerStatusPageUI::draw() {
    const auto* images = getResourceList()->at<res::InGameMenuImage>(res::SLOT_IN_GAME_MENU_IMAGE);
    const auto* fonts = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE);
    const unsigned black = LibHelper::getColor(0, 0, 0);
    LibHelper::drawRotaGraph(1190.0f, 640.0f, 0.5, 0.0, images->getPlayerLevelStatus(), 1);
    if (status_ != nullptr) {
        const obj::GOCPlayerStatus& s = *status_;
        LibHelper::drawMultilineString(1185, 690, std::to_string(s.getLevel()), black,
                                       fonts->getFont(res::FontImage::ERIF_TITLE));
        // The labels stand at x 1040 in rows 60 pixels apart, from 640 down to the points row at
        // 940.
        drawLabel(1040, 640, "レベル");
        drawLabel(1040, 700,
                  "経験値：" + std::to_string(s.getExperience()) + "/" + std::to_string(nextLevelExperience(s)));
        drawLabel(1040, 760, "体力：" + std::to_string(s.getHp()) + "/" + std::to_string(s.getHpMax()));
        drawLabel(1040, 820, "近接の基礎攻撃力：" + std::to_string(s.getMeleePower()));
        drawLabel(1040, 880, "遠距離の基礎攻撃力：" + std::to_string(s.getShotPower()));
    }
    // Points do not depend on the status, so they are drawn even when no status is set, as 0
    // without common data.
    const int points = commonData_ != nullptr ? commonData_->getPoint() : 0;
    drawLabel(1040, 940, "所持ポイント：" + std::to_string(points) + " pt");
    LibHelper::drawRotaGraph(1520.0f, 415.0f, 1.0, 0.0, buttonImage_, 1);
    LibHelper::drawMultilineString(1520, 415, LibHelper::toAcp("チェンジ！"), black,
                                   fonts->getFont(res::FontImage::ERIF_LORE));
}

}  // namespace ui
