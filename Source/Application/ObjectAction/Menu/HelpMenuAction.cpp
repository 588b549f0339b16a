/*
 * Runs the help list: setComponent adds the ten page actions, start turns their titles into two
 * columns of rows, and update moves a cursor through the current column and opens the chosen page
 * by id. Unlock state lives in the global save data as one bit per page id; isUnlocked reads it,
 * and unlockHelp writes it, saves and rebuilds the rows. While a page has set pageOpen_, this list
 * neither updates nor draws until the page clears it.
 */
#include "Application/ObjectAction/Menu/HelpMenuAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/HelpPages.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/Scene/Scene.h"
#include "Application/GameMasterHandler.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/GlobalData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

HelpMenuAction::HelpMenuAction(GameMasterHandler* handler)
    : ObjectAction(handler), selector_(std::make_shared<obj::GOMSelector>(handler)) {
    selector_->setRepeatInterval(6);
    // Both columns exist from the start, so start can index them before any row is added.
    columns_.resize(kColumnCount);
}

HelpMenuAction::~HelpMenuAction() = default;

void HelpMenuAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    pages_ = {component->addAction<ShootAngleHelpAction>(),     component->addAction<LifeHelpAction>(),
              component->addAction<NpcHelpAction>(),            component->addAction<LevelUpHelpAction>(),
              component->addAction<InGameMenuHelpAction>(),     component->addAction<SaveMenuHelpAction>(),
              component->addAction<DifficultyMenuHelpAction>(), component->addAction<MeleeHelpAction>(),
              component->addAction<AtlasHelpAction>(),          component->addAction<PlayerSelectHelpAction>()};
}

HelpAction* HelpMenuAction::getPage(int id) const {
    return id >= 0 && id < kPageCount ? pages_[static_cast<size_t>(id)] : nullptr;
}

int HelpMenuAction::getCursor() const { return selector_->getCursor(); }

void HelpMenuAction::start() {
    // A row's column is p / kRowsPerColumn: ids 0 to 7 fill column 0, and ids 8 and 9 land in
    // column 1 as rows 0 and 1. start only appends, so the rows must be cleared before it runs
    // again.
    for (int p = 0; p < kPageCount; ++p) {
        std::string text = pages_[static_cast<size_t>(p)] ? pages_[static_cast<size_t>(p)]->getTitle() : "";
        if (!isUnlocked(p)) text = kLockedTitle;
        columns_[static_cast<size_t>(p / kRowsPerColumn)].push_back(text);
    }
}

void HelpMenuAction::open() {
    shown_ = true;
    frameCount_ = 0;
}

bool HelpMenuAction::isUnlocked(int id) const {
    const auto* global = getResourceList()->at<res::GlobalData>(res::SLOT_GLOBAL_DATA);
    if (global == nullptr || id < 0 || id >= res::GrobalDataInfo::kHelpPages) return false;
    return global->getInfo()->unlock_help_list.test(static_cast<size_t>(id));
}

bool HelpMenuAction::openHelp(int id) {
    if (!isUnlocked(id)) return false;
    // An unlocked id with no page action still answers true.
    if (HelpAction* page = getPage(id)) page->open();
    return true;
}

void HelpMenuAction::unlockHelp(int id) {
    auto* global = getResourceList()->at<res::GlobalData>(res::SLOT_GLOBAL_DATA);
    if (global == nullptr || id < 0 || id >= res::GrobalDataInfo::kHelpPages || isUnlocked(id)) return;
    global->getInfo()->unlock_help_list.set(static_cast<size_t>(id));
    global->save();
    // Clearing and resizing before start keeps the rows from being appended a second time.
    for (auto& column : columns_) column.clear();
    columns_.resize(kColumnCount);
    start();
}

int HelpMenuAction::rowsInColumn() const { return static_cast<int>(columns_[static_cast<size_t>(column_)].size()); }

void HelpMenuAction::update() {
    if (!shown_ || pageOpen_) return;
    // Pre-increment with < 5 skips updates 1 to 4 after open or resetFrameCount; the fifth update
    // reads input.
    if (++frameCount_ < 5) return;
    if (selector_->isRightPressed()) {
        playMenuSe(*this, kSeSelect);
        // The cursor goes back to row 0 because the second column holds only two rows, and an old
        // row index could point past them.
        selector_->setCursor(0);
        column_ = (column_ + 1) % kColumnCount;
    }
    if (selector_->isLeftPressed()) {
        selector_->setCursor(0);
        playMenuSe(*this, kSeSelect);
        column_ = (column_ + 1) % kColumnCount;
    }
    if (selector_->isUpPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorPrev(rowsInColumn());
    }
    if (selector_->isDownPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorNext(rowsInColumn());
    }
    const app::KeyInput& keys = app::keyInput();
    // Turns cursor and column into a page id: row 1 of column 1 gives 1 + 8 * 1 = 9. openHelp
    // ignores locked ids.
    if (keys.get(app::KEY_SHOT) == 1) openHelp(selector_->getCursor() + kRowsPerColumn * column_);
    if (keys.get(app::KEY_MENU) == 1 || keys.get(app::KEY_BOMB) == 1) back();
}

void HelpMenuAction::back() {
    shown_ = false;
    playMenuSe(*this, kSeSelectCancel);
    if (auto* scene = getHandler()->getCurrentScene()) scene->requestChange(0);
}

void HelpMenuAction::draw() {
    if (!shown_ || pageOpen_) return;
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBoxCentred(960, 640, 650, 750, LibHelper::getColor(25, 25, 55), 1);
    LibHelper::setDrawBlendMode(0, 0);
    const int font = menuFont(*this, res::FontImage::SELECT);
    const auto& rows = columns_[static_cast<size_t>(column_)];
    const int n = std::min(kRowsPerColumn, static_cast<int>(rows.size()));
    for (int i = 0; i < n; ++i) {
        // The selected row is drawn 20 pixels further right and in white, the others in grey; rows
        // sit 90 pixels apart, starting at y 300.
        const bool on = i == selector_->getCursor();
        LibHelper::drawString(on ? 700 : 680, 300 + 90 * i, LibHelper::toAcp(rows[static_cast<size_t>(i)]),
                              on ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(120, 120, 120), font);
    }
}

}  // namespace act
