/*
 * Holds an editor form's widgets in three vectors, each with an index list of the entries that
 * scroll. An add call builds a widget from the handler at the end of its vector and returns its
 * index, which stays valid until that kind is cleared. A clear call empties the vector and its
 * scroll list together, so no stale indices remain. scroll moves every scrollable widget, and the
 * two checks scan the pulldowns and boxes.
 */
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"

namespace app {

namespace {

template <class W>
int append(std::vector<W>& list, std::vector<int>& scrollList, bool scrollable, GameMasterHandler* handler) {
    // emplace_back may reallocate, which invalidates references taken earlier through getButton,
    // getPulldown or getTextBox.
    list.emplace_back(handler);
    const int index = static_cast<int>(list.size()) - 1;
    if (scrollable) scrollList.push_back(index);
    return index;
}

}  // namespace

int BrimoEngineToolbar::addButton(bool scrollable) { return append(buttons_, scrollButtons_, scrollable, handler_); }
int BrimoEngineToolbar::addPulldown(bool scrollable) {
    return append(pulldowns_, scrollPulldowns_, scrollable, handler_);
}
int BrimoEngineToolbar::addTextBox(bool scrollable) {
    return append(textBoxes_, scrollTextBoxes_, scrollable, handler_);
}

void BrimoEngineToolbar::clearButtons() {
    buttons_.clear();
    scrollButtons_.clear();
}

void BrimoEngineToolbar::clearPulldowns() {
    pulldowns_.clear();
    scrollPulldowns_.clear();
}

void BrimoEngineToolbar::clearTextBoxes() {
    // Each box's key input is deleted before the vector destroys the boxes; the destructor relies
    // on this call for the same cleanup.
    for (auto& box : textBoxes_) box.deleteKeyInput();
    textBoxes_.clear();
    scrollTextBoxes_.clear();
}

bool BrimoEngineToolbar::isFormComplete() const {
    for (const auto& p : pulldowns_)
        if (p.isRequired() && !p.hasSelection()) return false;
    for (const auto& b : textBoxes_)
        if (b.isRequired() && !b.isFilled()) return false;
    return true;
}

bool BrimoEngineToolbar::isPulldownOpen() const {
    for (const auto& p : pulldowns_)
        if (p.isBusy()) return true;
    return false;
}

void BrimoEngineToolbar::scroll() {
    if (!scroller_) return;
    scroller_->update();
    const int offset = scroller_->getOffset();
    // The offset is added to the current Y on every call, so it acts as a step: an offset of 5 on
    // two calls moves a widget by 10.
    for (int i : scrollPulldowns_) pulldowns_[static_cast<size_t>(i)].setY(pulldowns_[static_cast<size_t>(i)].getY() + offset);
    for (int i : scrollButtons_) buttons_[static_cast<size_t>(i)].setY(buttons_[static_cast<size_t>(i)].getY() + offset);
    for (int i : scrollTextBoxes_)
        textBoxes_[static_cast<size_t>(i)].setY(textBoxes_[static_cast<size_t>(i)].getY() + offset);
}

}  // namespace app
