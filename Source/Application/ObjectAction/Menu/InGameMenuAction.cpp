/*
 * Drives the pause menu. It owns four page actions, shares its component with them, and forwards
 * update, draw and select to the page at page_. open pauses the scene, restarts every page and
 * starts a guard; close resumes the music and the scene. update counts the guard before anything
 * else, so for kGuardFrames updates after either call no page receives input.
 */
#include "Application/ObjectAction/Menu/InGameMenuAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/Menu/ItemInventoryPageAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Menu/MetaMenuPageAction.h"
#include "Application/ObjectAction/Menu/PlayerStatusPageAction.h"
#include "Application/ObjectAction/Menu/WeaponInventoryPageAction.h"
#include "Application/ObjectAction/Menu/WeaponSelectAction.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

InGameMenuAction::InGameMenuAction(GameMasterHandler* handler) : ObjectAction(handler) {}

InGameMenuAction::~InGameMenuAction() = default;

void InGameMenuAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<WeaponSelectAction>();
}

void InGameMenuAction::start() {
    statusPage_ = std::make_shared<PlayerStatusPageAction>(getHandler());
    weaponPage_ = std::make_shared<WeaponInventoryPageAction>(getHandler());
    itemPage_ = std::make_shared<ItemInventoryPageAction>(getHandler());
    metaPage_ = std::make_shared<MetaMenuPageAction>(getHandler());
    // Pages are created anew on each start and get the component before their own start runs.
    for (int i = 0; i < kPageCount; ++i) getPageAction(i)->setComponent(getComponent());
    startPages();
}

MenuPageAction* InGameMenuAction::getPageAction(int page) const {
    switch (page) {
        case 0: return statusPage_.get();
        case 1: return weaponPage_.get();
        case 2: return itemPage_.get();
        case 3: return metaPage_.get();
        default: return nullptr;
    }
}

void InGameMenuAction::startPages() {
    for (int i = 0; i < kPageCount; ++i) {
        if (MenuPageAction* page = getPageAction(i)) page->start();
    }
}

void InGameMenuAction::open() {
    open_ = true;
    guard_ = true;
    guardCount_ = 0;
    pause_.pause<InGameMenuAction, KeyControlMenuAction>(getComponent());
    // Every open and page change restarts all pages, so a page such as the item list rebuilds and
    // its cursor returns to the first row.
    startPages();
    page_ = 0;
    if (getHandler()->is2DMode()) {
        withSound(*this, [](app::SoundPlayer& s) { s.pauseBgm(); });
        page_ = kMetaPage;
    }
    playMenuSe(*this, kSeSelectOk);
}

void InGameMenuAction::close() {
    if (!open_) return;
    open_ = false;
    guard_ = true;
    guardCount_ = 0;
    // Music is resumed on every close, not only in 2D where open paused it.
    withSound(*this, [](app::SoundPlayer& s) { s.resumeBgm(); });
    pause_.resume();
    playMenuSe(*this, kSeSelectCancel);
}

void InGameMenuAction::changePage(int page) {
    playMenuSe(*this, kSeSelect);
    // In 2D the requested page is ignored and the meta page stays shown.
    page_ = getHandler()->is2DMode() ? kMetaPage : page;
    startPages();
}

// Wraps both ways: from page 3, next gives 0, and prevPage from 0 gives (0 + 4 - 1) % 4 = 3.
void InGameMenuAction::nextPage() { changePage((page_ + 1) % kPageCount); }

void InGameMenuAction::prevPage() { changePage((page_ + kPageCount - 1) % kPageCount); }

void InGameMenuAction::select() {
    if (MenuPageAction* page = getPageAction(page_)) page->select();
}

void InGameMenuAction::update() {
    if (guard_) {
        // The count reaches 20 on the twentieth update, which is still swallowed; pages see input
        // from the twenty-first update on.
        if (++guardCount_ >= kGuardFrames) guard_ = false;
        return;
    }
    if (!open_) return;
    MenuPageAction* page = getPageAction(page_);
    if (page != nullptr && !page->isStopped()) page->update();
}

void InGameMenuAction::draw() {
    if (!open_) return;
    if (MenuPageAction* page = getPageAction(page_)) page->draw();
}

}  // namespace act
