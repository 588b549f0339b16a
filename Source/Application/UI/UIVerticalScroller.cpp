/*
 * Drives a circular list whose row positions come from a shared cursor object moved by a glide.
 * update steps the cursor on an up or down key and starts a glide of one pitch. forEachRow adds
 * the object's offset to each row and wraps the result within the list height, so rows leaving one
 * end come in at the other.
 */
#include "Application/UI/UIVerticalScroller.h"

#include <numbers>

#include "Application/GameObjects/GameObject/GameObject.h"
#include "Application/KeyInput.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/Sound/SoundPlayer.h"

namespace ui {

namespace {
std::shared_ptr<obj::GameObject> makeCursorObject(GameMasterHandler* handler) {
    auto o = std::make_shared<obj::GameObject>(handler);
    o->reset();
    return o;
}
}  // namespace

UIVerticalScroller::UIVerticalScroller(GameMasterHandler* handler)
    : UIScroller(handler), cursorObject_(makeCursorObject(handler)), glide_(cursorObject_.get()) {}

int UIVerticalScroller::getSelected() const {
    if (rowCount_ <= 0) return 0;
    // The double modulo keeps the result from going negative: 4 rows, lead -1 and cursor 0 give (4
    // + -1) % 4 = 3.
    return (rowCount_ + (lead_ + getCursor()) % rowCount_) % rowCount_;
}

void UIVerticalScroller::forEachRow(RowCallback callback) const {
    const int total = rowCount_ * pitch_;
    const int scrollY = static_cast<int>(cursorObject_->getY());
    const int x = originX_ + static_cast<int>(cursorObject_->getX());
    const int selected = getSelected();
    for (int i = 0; i < rowCount_; ++i) {
        int v = i * pitch_ + lead_ + scrollY;
        // Wrapping by the list height makes a row scrolled off one end reappear at the other: 3
        // rows at pitch 40 with scroll -10 put row 0 at 110.
        if (total != 0) v %= total;
        if (v < 0) v += total;
        callback(i, selected, x, originY_ + v);
    }
}

void UIVerticalScroller::update() {
    glide_.update();
    // Keys are neither read nor queued during a glide.
    if (glide_.isMoving() || rowCount_ <= 0) return;
    const auto& keys = app::keyInput();
    const bool next = obj::GOMSelector::isRepeat(keys.get(app::KEY_DOWN), getRepeatInterval());
    const bool previous = obj::GOMSelector::isRepeat(keys.get(app::KEY_UP), getRepeatInterval());
    // Both keys at once cancel out, and no sound is played.
    if (next && previous) return;
    if (!next && !previous) return;
    if (const auto sound = getSoundPlayer()) sound->playSe(kSeSelect);
    if (next) {
        moveNext(rowCount_);
        glide_.start(pitch_, -std::numbers::pi_v<float> / 2, getRepeatInterval());
    } else {
        movePrevious(rowCount_);
        glide_.start(pitch_, std::numbers::pi_v<float> / 2, getRepeatInterval());
    }
}

}  // namespace ui
