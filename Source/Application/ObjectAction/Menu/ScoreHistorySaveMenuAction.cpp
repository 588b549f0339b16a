/*
 * Extends the score history so a row can be overwritten with the current score. The shot key opens
 * a yes/no confirm, and yes calls writeScore(), which fills the entry under the cursor and saves
 * the global data. If the save fails, the entry is put back and a message window is shown. close()
 * runs the callback given to open() instead of changing scenes. The message window is updated and
 * drawn even while the list is closed, so a failure notice can finish showing.
 */
#include "Application/ObjectAction/Menu/ScoreHistorySaveMenuAction.h"

#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/UI/GOMConfirmSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Resource/UserData/GlobalData.h"

namespace act {

ScoreHistorySaveMenuAction::ScoreHistorySaveMenuAction(GameMasterHandler* handler)
    : ScoreHistoryMenuAction(handler),
      confirm_(std::make_shared<obj::GOMConfirmSelector>(handler)),
      window_(std::make_shared<ui::MessageWindowUI>(handler)) {
    window_->setSize(600, 200);
    window_->setHoldFrames(120);
}

ScoreHistorySaveMenuAction::~ScoreHistorySaveMenuAction() = default;

// The score source may be missing, in which case writeScore() records 0.
void ScoreHistorySaveMenuAction::start() { score_ = findSibling<ScoreAction>(); }

void ScoreHistorySaveMenuAction::open(std::function<void()> onClose) {
    // A null callback is replaced by a no-op, so close() can always call it.
    onClose_ = onClose ? std::move(onClose) : [] {};
    updateRows();
}

void ScoreHistorySaveMenuAction::close() {
    setOpen(false);
    playMenuSe(*this, kSeSelectCancel);
    onClose_();
}

void ScoreHistorySaveMenuAction::save() {
    confirm_->open("ココに記録しますか？", [this] { writeScore(); });
}

void ScoreHistorySaveMenuAction::writeScore() {
    const int c = getCursor();
    // The cursor is checked against the stored entry count before indexing score_data_list.
    if (c < 0 || c >= res::GrobalDataInfo::kScoreEntries) return;
    const auto resources = getResourceList();
    auto* global = resources ? resources->at<res::GlobalData>(res::SLOT_GLOBAL_DATA) : nullptr;
    if (global == nullptr || !global->getInfo()) return;
    res::ScoreData& entry = global->getInfo()->score_data_list[static_cast<size_t>(c)];
    // A copy of the entry is kept so a failed save can restore the in-memory row to what is on
    // disk.
    const res::ScoreData previous = entry;
    entry.is_saved = true;
    entry.date = SaveDataJsonGenerator::dateText();
    entry.total_score = static_cast<uint32_t>(score_ != nullptr ? score_->getScore() : 0);
    if (!global->save()) {
        entry = previous;  // the row keeps showing what is on disk
        playMenuSe(*this, kSeSelectCancel);
        window_->setText(SaveMenuAction::kSaveFailed);
        window_->open();
    }
    // The rows are rebuilt on both success and failure, so the list matches the entry as it now
    // stands.
    updateRows();
}

void ScoreHistorySaveMenuAction::update() {
    window_->update();
    if (!isOpen()) return;
    // While the confirm is active it alone takes input; the base update, which moves the cursor
    // and reads the keys, is skipped.
    confirm_->update();
    if (!confirm_->isActive()) ScoreHistoryMenuAction::update();
}

void ScoreHistorySaveMenuAction::draw() {
    if (isOpen()) {
        ScoreHistoryMenuAction::draw();
        confirm_->draw();
    }
    window_->draw();
}

}  // namespace act
