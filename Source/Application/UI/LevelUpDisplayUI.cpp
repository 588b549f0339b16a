/*
 * Runs the level-up panel. setup stores the three level numbers and the carousel pointer, then
 * places a private animated character at the screen centre, sets its direction and motion and
 * starts its 2D mover towards (660, 320). open starts a kFadeFrames tween of +255 and startClose
 * one of -255. update drives the character every frame but steps the fade only until it finishes,
 * then marks the panel settled; a finished closing fade also deactivates it. draw uses getAlpha as
 * the blend alpha for everything it renders.
 */
#include "Application/UI/LevelUpDisplayUI.h"

#include <string>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/UI/GOImageScrollHoliSelector.h"
#include "Application/UI/PlayerMotionViewForUI.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/LevelUpDisplayImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace ui {

LevelUpDisplayUI::LevelUpDisplayUI(GameMasterHandler* handler)
    : UIObject(handler), motionView_(std::make_shared<PlayerMotionViewForUI>(handler)) {}

LevelUpDisplayUI::~LevelUpDisplayUI() = default;

void LevelUpDisplayUI::setup(int oldLevel, int nextLevel, int level, obj::GOCPlayer& character,
                             obj::GOImageScrollHoliSelector* carousel) {
    carousel_ = carousel;
    oldLevel_ = oldLevel;
    nextLevel_ = nextLevel;
    level_ = level;
    auto shown = motionView_->place(Vec3(960.0f, 540.0f, 0.0f), character.getIndex(), 0.5f);
    shown->setDirection(6);
    shown->getMotion()->setMotion(5);
    shown->getMover2D()->setTarget(660.0f, 320.0f, 30);
    shown->getMover2D()->start();
}

void LevelUpDisplayUI::open() {
    motionView_->open();
    fade_.reset();
    fade_.start(kFadeFrames, 255.0f);
    opening_ = true;
    settled_ = false;
    active_ = true;
}

void LevelUpDisplayUI::startClose() {
    fade_.reset();
    fade_.start(kFadeFrames, -255.0f);
    opening_ = false;
    settled_ = false;
}

void LevelUpDisplayUI::update() {
    if (!active_) return;
    motionView_->update();
    // Once settled, the fade is no longer stepped and getAlpha reports a constant 255, while the
    // character keeps animating.
    if (settled_) return;
    fade_.update();
    if (!fade_.isFinished()) return;
    settled_ = true;
    fade_.reset();
    // After a closing fade the panel goes inactive, so update and draw return at once until open
    // is called again.
    if (!opening_) active_ = false;
}

void LevelUpDisplayUI::draw() {
    if (!active_) return;
    LibHelper::setDrawBlendMode(1, getAlpha());
    // Clips the carousel to the band x 608..1312; the next line restores the full 1920x1080 area
    // before the panel picture is drawn.
    LibHelper::setDrawArea(608, 0, 1312, 1080);
    if (carousel_ != nullptr) carousel_->draw();
    LibHelper::setDrawArea(0, 0, 1920, 1080);
    const auto* images = getResourceList()->at<res::LevelUpDisplayImage>(res::SLOT_LEVEL_UP_DISPLAY_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, images->getDisplay(), 1);
    motionView_->draw();
    const auto* fonts = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE);
    const unsigned white = LibHelper::getColor(255, 255, 255);
    LibHelper::drawMultilineString(1080, 325, std::to_string(nextLevel_), white,
                                   fonts->getFont(res::FontImage::SB_BONUS_CALL));
    // The arrow is not ASCII, so this string goes through toAcp; the plain number above does not.
    LibHelper::drawMultilineString(1080, 405,
                                   LibHelper::toAcp(std::to_string(oldLevel_) + "→" + std::to_string(level_)), white,
                                   fonts->getFont(res::FontImage::SELECT));
    // Resets the blend mode so that later drawing is not faded with this panel's alpha.
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace ui
