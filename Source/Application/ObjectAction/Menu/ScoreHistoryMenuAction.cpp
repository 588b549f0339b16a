/*
 * Shows the ten score-history entries as text rows with a cursor. updateRows() opens the list and
 * formats each entry of the global data. update() moves the cursor and hands the shot key to the
 * virtual save() and the menu or bomb key to the virtual close(). draw() renders a translucent
 * panel with the selected row highlighted. Subclasses replace save() and close() to change what
 * those keys do.
 */
#include "Application/ObjectAction/Menu/ScoreHistoryMenuAction.h"

#include <cstdio>

#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/Scene/Scene.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/UserData/GlobalData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

ScoreHistoryMenuAction::ScoreHistoryMenuAction(GameMasterHandler* handler)
    : ObjectAction(handler), selector_(std::make_shared<obj::GOMSelector>(handler)) {
    selector_->setRepeatInterval(6);
}

ScoreHistoryMenuAction::~ScoreHistoryMenuAction() = default;

int ScoreHistoryMenuAction::getCursor() const { return selector_->getCursor(); }

void ScoreHistoryMenuAction::setCursor(int row) { selector_->setCursor(row); }

std::string ScoreHistoryMenuAction::rowText(int index, const res::ScoreData& entry) {
    char number[16];
    // The index is shown one-based with two digits, so entry 4 prints as "05, ".
    std::snprintf(number, sizeof number, "%02d, ", index + 1);
    if (!entry.is_saved) return std::string(number) + "No Data---------------------------------------";
    char score[16];
    // The score is zero-padded to ten digits, so 1234 prints as 0000001234; the 16-byte buffer
    // holds ten digits and the terminator.
    std::snprintf(score, sizeof score, "%010u", static_cast<unsigned>(entry.total_score));
    return std::string(number) + "スコア：" + score + ", 日付：" + entry.date;
}

void ScoreHistoryMenuAction::updateRows() {
    open_ = true;
    rows_.clear();
    const auto resources = getResourceList();
    // Without a resource list or global data, the rows are built from a default-constructed info
    // instead.
    const auto* global = resources ? resources->at<res::GlobalData>(res::SLOT_GLOBAL_DATA) : nullptr;
    const res::GrobalDataInfo fresh;
    const res::GrobalDataInfo& info = global != nullptr && global->getInfo() ? *global->getInfo() : fresh;
    // Exactly kRows rows are built, one per entry in stored order.
    for (int i = 0; i < kRows; ++i) rows_.push_back(rowText(i, info.score_data_list[static_cast<size_t>(i)]));
}

void ScoreHistoryMenuAction::close() {
    open_ = false;
    playMenuSe(*this, kSeSelectCancel);
    if (auto* scene = getHandler()->getCurrentScene()) scene->requestChange(0);
}

void ScoreHistoryMenuAction::update() {
    if (!open_) return;
    if (selector_->isUpPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorPrev(kRows);
    }
    if (selector_->isDownPressed()) {
        playMenuSe(*this, kSeSelect);
        selector_->moveCursorNext(kRows);
    }
    const app::KeyInput& keys = app::keyInput();
    if (keys.get(app::KEY_SHOT) == 1) save();
    // The shot key and the cancel keys are checked independently, so both handlers can run in the
    // same frame.
    if (keys.get(app::KEY_MENU) == 1 || keys.get(app::KEY_BOMB) == 1) close();
}

void ScoreHistoryMenuAction::draw() {
    if (!open_) return;
    // Blend mode 1 at 170 draws the panel translucent over the scene. Mode 0 restores normal
    // drawing before the text is drawn.
    LibHelper::setDrawBlendMode(1, 170);
    LibHelper::drawBoxCentred(960, 640, 1150, 750, LibHelper::getColor(25, 25, 55), 1);
    LibHelper::setDrawBlendMode(0, 0);
    const int font = menuFont(*this, res::FontImage::SELECT);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const bool on = i == selector_->getCursor();
        // The selected row moves 20 px left and is drawn in white, the others in grey. Rows are
        // spaced 70 px apart, so row 9 sits at y 930.
        LibHelper::drawString(430 + (on ? -20 : 0), 300 + 70 * i, LibHelper::toAcp(rows_[static_cast<size_t>(i)]),
                              on ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(120, 120, 120), font);
    }
}

}  // namespace act
