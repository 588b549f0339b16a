/*
 * Draws the player's head-up displays each frame and turns the life row between the 2D and 3D
 * layouts. start finds the player, weapon and experience siblings and builds the life, bomb and
 * weapon UI objects, which this action holds and drives. update advances only the life UI. draw
 * paints the slow-mode hitbox, the bomb gauge, the life row, the experience line in 3D, the weapon
 * bar while charging, and the abnormal-state list. setLayout2D and setLayout3D do nothing until
 * start has built the life UI.
 */
#include "Application/ObjectAction/Score/PlayerUIAction.h"

#include <string>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Application/UI/PlayerBomUI.h"
#include "Application/UI/PlayerLifeUI.h"
#include "Application/UI/PlayerWeaponUI.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {
// pi / 2 as a float, the quarter turn of the life row.
constexpr float kQuarterTurn = 1.5707964f;
// The two hitbox rings turn in opposite directions by this angle each frame, so each ring makes a
// full turn every 240 frames.
constexpr double kHitboxTurn = 0.026179938779915;  // pi / 120 a frame
}  // namespace

PlayerUIAction::PlayerUIAction(GameMasterHandler* handler) : ObjectAction(handler) {}

PlayerUIAction::~PlayerUIAction() = default;

void PlayerUIAction::start() {
    playerAction_ = findSibling<PlayerAction>();
    life_ = std::make_shared<ui::PlayerLifeUI>(getHandler(), playerAction_);
    bom_ = std::make_shared<ui::PlayerBomUI>(getHandler(), playerAction_);
    weapon_ = std::make_shared<ui::PlayerWeaponUI>(getHandler(), getComponent());
    playerWeaponAction_ = findSibling<PlayerWeaponAction>();
    playerExperienceAction_ = findSibling<PlayerExperienceAction>();
}

void PlayerUIAction::update() {
    if (life_) life_->update();
}

void PlayerUIAction::setLayout2D() {
    if (!life_) return;
    life_->setAngle(0.0f);
    life_->startRotate(60, -kQuarterTurn, -kQuarterTurn);
}

void PlayerUIAction::setLayout3D() {
    if (!life_) return;
    life_->setAngle(-kQuarterTurn);
    life_->startRotate(60, kQuarterTurn, 0.0f);
}

void PlayerUIAction::drawHitbox() {
    const auto player = playerAction_ ? playerAction_->getPlayer() : nullptr;
    if (!player) return;
    // In 2D play the rings keep their image size. In 3D they follow the handler's 3D scale, so a
    // scale of 0.5 draws them at half size.
    const double s = getHandler()->is2DMode() ? 1.0 : static_cast<double>(getHandler()->getScale3D());
    const double f = player->getFrameCount();
    const Vec3 at = playerAction_->getAimPoint();
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    // The middle ring turns backwards with the player's frame count and the edge ring forwards by
    // the same angle. At frame 120 each ring is half a turn from its start.
    LibHelper::drawRotaGraph(at.x, at.y, s, f * -kHitboxTurn, images->getHitboxMiddle(), 1);
    LibHelper::drawRotaGraph(at.x, at.y, s, f * kHitboxTurn, images->getHitboxEdge(), 1);
}

void PlayerUIAction::draw() {
    // life_ is set only in start, so nothing draws before start. bom_ is built together with life_
    // and is used below without a check.
    if (!life_ || !playerAction_) return;
    const auto player = playerAction_->getPlayer();
    // The hitbox shows only while the player moves slowly, and it is drawn under the bomb and life
    // displays.
    if (playerAction_->isSlow()) drawHitbox();
    bom_->draw();
    life_->draw();
    if (!getHandler()->is2DMode() && player && player->getStatus() && playerExperienceAction_) {
        // Reads as, for example, EXP:340 / 500, drawn at x 150, y 780.
        const std::string line = "EXP:" + std::to_string(player->getStatus()->getExperience()) + " / " +
                                 std::to_string(playerExperienceAction_->getNextLevelExperience());
        const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::LORE);
        LibHelper::drawMultilineString(150, 780, line, LibHelper::getColor(255, 255, 255), font, 0);
    }
    if (playerWeaponAction_) {
        const auto& weapon = playerWeaponAction_->getWeapon();
        // The charge bar shows only while an active weapon is charging.
        if (weapon && weapon->isActive() && playerWeaponAction_->isCharging()) weapon_->draw();
    }
    if (player && player->getAbnormalStateComponent()) player->getAbnormalStateComponent()->drawList();
}

}  // namespace act
