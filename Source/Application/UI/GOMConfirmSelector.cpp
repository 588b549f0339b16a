/*
 * Shows a yes/no popup with a question. open makes it visible at once with the cursor on the
 * second label. update lets left and right move the cursor, and select waits kDelay frames through
 * the invoker. When the delay ends, on-yes runs only if the cursor is on the first label, and the
 * popup closes either way.
 */
#include "Application/UI/GOMConfirmSelector.h"

#include "Application/KeyInput.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

GOMConfirmSelector::GOMConfirmSelector(GameMasterHandler* handler) : GOMSelector(handler) { setRepeatInterval(6); }

void GOMConfirmSelector::open(const std::string& question, Callback onYes) {
    setActive(true);
    // Index 1 is the second label, so a hurried confirm picks no.
    setCursor(1);
    // Any pending choice from an earlier opening is dropped.
    invoker_.cancel();
    question_ = question;
    onYes_ = std::move(onYes);
}

void GOMConfirmSelector::select() {
    invoker_.start(
        [this] {
            // Only row 0 confirms. Row 1 runs nothing and just closes the popup.
            const Callback onYes = getCursor() == 0 ? onYes_ : nullptr;
            if (onYes) onYes();  // an empty on-yes does nothing
            setActive(false);
        },
        kDelay);
}

void GOMConfirmSelector::update() {
    // The invoker counts down only while the popup is shown. That is enough here, because the
    // popup stays shown until the pending choice runs.
    if (!isActive()) return;
    invoker_.update();
    // Closed by the delayed choice: no keys on the way out.
    if (!isActive() || invoker_.isActive()) return;
    const bool left = isLeftPressed(), right = isRightPressed();
    if (left && right) return;
    const int rows = static_cast<int>(labels_.size());
    if (left) {
        playSelect();
        // With two rows, next and previous both toggle the cursor (1 → 0 → 1), so either key flips
        // it.
        moveCursorNext(rows);
    }
    if (right) {
        playSelect();
        moveCursorPrev(rows);
    }
    // Only the first frame of a press confirms, and further keys are ignored while the choice is
    // pending.
    if (app::keyInput().get(app::KEY_SHOT) == 1) select();
}

void GOMConfirmSelector::draw() {
    if (!isActive()) return;
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBoxCentred(960, 540, 650, 400, LibHelper::getColor(25, 25, 55), 1);
    LibHelper::setDrawBlendMode(0, 0);
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SELECT);
    const int x = static_cast<int>(getX()), y = static_cast<int>(getY());
    const unsigned white = LibHelper::getColor(255, 255, 255), grey = LibHelper::getColor(120, 120, 120);
    LibHelper::drawMultilineString(x + 960, y + 440, LibHelper::toAcp(question_), white, font);
    // The first label is drawn left of the centre line at x 960 and the second to its right, both
    // 200 pixels below the question.
    LibHelper::drawMultilineString(x + 790, y + 640, LibHelper::toAcp(labels_[0]), getCursor() == 0 ? white : grey,
                                   font);
    LibHelper::drawMultilineString(x + 1130, y + 640, LibHelper::toAcp(labels_[1]), getCursor() == 1 ? white : grey,
                                   font);
}

}  // namespace obj
