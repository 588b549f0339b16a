/*
 * Writes the game's state into the play data's current document through SaveDataJsonGenerator and
 * shows a timed notice. save starts the notice. update drives a fade-in, a hold counted by
 * frameCount_, then a fade-out, and draw paints the notice with the fade's alpha.
 */
#include "Application/ObjectAction/System/AutoSaveAction.h"

#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"
#include "Resource/Images/SaveMenuImage.h"
#include "Resource/UserData/PlayData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

namespace {
constexpr int kFadeFrames = 30;
// Counted from the save: the fade-in ends near frame 30, the fade-out starts at 300 and ends near
// 330.
constexpr int kHoldUntil = 300;
}  // namespace

AutoSaveAction::~AutoSaveAction() = default;

void AutoSaveAction::start() { generator_ = std::make_shared<SaveDataJsonGenerator>(getComponent()); }

// With no play data or no generator (a save before start), nothing is written and no notice shows.
void AutoSaveAction::save() {
    const auto resources = getResourceList();
    auto* play = resources ? resources->at<res::PlayData>(res::SLOT_PLAY_DATA) : nullptr;
    if (play == nullptr || generator_ == nullptr) return;
    generator_->generate();
    play->setCurrent(generator_->getJson());
    visible_ = true;
    holding_ = true;
    fade_.reset();
    fade_.start(kFadeFrames, 255.0f);
    frameCount_ = 0;
}

int AutoSaveAction::getAlpha() const { return fade_.isRunning() ? static_cast<int>(fade_.getValue()) : 255; }

void AutoSaveAction::update() {
    if (!visible_) return;
    fade_.update();
    // Checked before the fade-out starts, so visibility ends only after the fade-out, not at the
    // end of the hold.
    if (fade_.isFinished() && !holding_) visible_ = false;
    if (frameCount_ == kHoldUntil && fade_.isFinished() && holding_) {
        holding_ = false;
        fade_.reset();
        fade_.start(kFadeFrames, -255.0f);
    }
    ++frameCount_;
}

void AutoSaveAction::draw() {
    if (!visible_) return;
    LibHelper::setDrawBlendMode(1, getAlpha());
    const auto* images = menuImage<res::SaveMenuImage>(*this, res::SLOT_SAVE_MENU_IMAGE);
    LibHelper::drawImage(0, 1000, images->getAutoSave(), 1);
    LibHelper::drawString(10, 1020,
                          LibHelper::toAcp("自動セーブしました。\nゲームを閉じるまでメニューからやり直すことができます。"),
                          LibHelper::getColor(255, 255, 255), menuFont(*this, res::FontImage::LORE));
    // Restores full alpha so later draws aren't faded.
    LibHelper::setDrawBlendMode(1, 255);
}

}  // namespace act
