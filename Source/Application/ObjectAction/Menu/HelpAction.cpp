/*
 * Shows one help page as an overlay. open marks the page shown, tells the owning list that a page
 * is open, and stops the event-area action; close undoes each of these. In between, update counts
 * frames, and once the deaf updates have passed, any of three keys closes the page, while draw
 * paints the panel.
 */
#include "Application/ObjectAction/Menu/HelpAction.h"

#include "Application/KeyInput.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Menu/HelpMenuAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Resource/Images/LayerScreenImage.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

HelpAction::HelpAction(GameMasterHandler* handler, int id, std::string title, std::string body)
    : ObjectAction(handler), id_(id), title_(std::move(title)), body_(std::move(body)) {}

// Prefers a HelpMenuAction sibling and falls back to InGameHelpPageAction; either may be missing,
// so every later use checks for null.
void HelpAction::start() {
    menu_ = findSibling<HelpMenuAction>();
    if (menu_ == nullptr) menu_ = findSibling<InGameHelpPageAction>();
    eventArea_ = findSibling<EventAreaAction>();
}

void HelpAction::open() {
    shown_ = true;
    if (menu_ != nullptr) menu_->setPageOpen(true);
    setStopped(false);
    // The flag is remembered before stopping, so close restores an area that was already stopped
    // instead of starting it.
    if (eventArea_ != nullptr) {
        eventAreaWasStopped_ = eventArea_->isStopped();
        eventArea_->setStopped(true);
    }
    frameCount_ = 0;
}

void HelpAction::close() {
    shown_ = false;
    if (menu_ != nullptr) {
        menu_->setPageOpen(false);
        // Restarting the list's count makes it skip its first updates again, so the key that
        // closed this page is not read by the list as well.
        menu_->resetFrameCount();
    }
    if (eventArea_ != nullptr) eventArea_->setStopped(eventAreaWasStopped_);
}

void HelpAction::update() {
    if (!shown_) return;
    ++frameCount_;
    if (frameCount_ <= kDeafUpdates) return;
    const app::KeyInput& keys = app::keyInput();
    if (keys.get(app::KEY_SHOT) == 1 || keys.get(app::KEY_MENU) == 1 || keys.get(app::KEY_BOMB) == 1) close();
}

void HelpAction::draw() {
    if (!shown_) return;
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBoxCentred(960, 615, 1000, 700, LibHelper::getColor(25, 25, 55), 1);
    LibHelper::setDrawBlendMode(0, 0);
    const unsigned white = LibHelper::getColor(255, 255, 255);
    LibHelper::drawMultilineString(960, 325, LibHelper::toAcp(title_), white,
                                   menuFont(*this, res::FontImage::NORMAL_LORE));
    const int lore = menuFont(*this, res::FontImage::LORE);
    LibHelper::drawMultilineString(960, 925, LibHelper::toAcp("※メニューからいつでも確認できます。"), white, lore);
    const auto* images = menuImage<res::LayerScreenImage>(*this, res::SLOT_LAYER_SCREEN_IMAGE);
    LibHelper::drawRotaGraph(710.0f, 640.0f, 0.7, 0.0, images->getHelp(id_), 1);
    LibHelper::drawString(910, 425, LibHelper::toAcp(body_), white, lore);
}

}  // namespace act
