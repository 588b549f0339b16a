/*
 * Shows a modal list of text choices, each paired with a callback. open stores the rows and
 * schedules the show through an invoker. select and cancel also go through the invoker, after
 * kDelay frames. Key handling stops while an action is pending, so each choice or cancel fires
 * only once. After the chosen callback runs, close hides the popup and runs the on-close callback.
 */
#include "Application/UI/GOMChoicesSelector.h"

#include "Application/KeyInput.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

// A held vertical key repeats every 6 frames.
GOMChoicesSelector::GOMChoicesSelector(GameMasterHandler* handler) : GOMSelector(handler) { setRepeatInterval(6); }

void GOMChoicesSelector::open(const std::vector<std::string>& labels, const std::vector<Callback>& callbacks,
                              bool cancelAllowed) {
    // The two lists must match row for row, so open leaves everything unchanged when their lengths
    // differ.
    if (labels.size() != callbacks.size()) return;
    labels_ = labels;
    callbacks_ = callbacks;
    cancelAllowed_ = cancelAllowed;
    // Any pending select or close is dropped first, so it cannot run against the new rows.
    invoker_.cancel();
    invoker_.start(
        [this] {
            setActive(true);
            // The cursor resets to the first row on every opening.
            setCursor(0);
        },
        kDelay);
}

void GOMChoicesSelector::select() {
    invoker_.start(
        [this] {
            const int row = getCursor();
            // A row without a function chooses nothing.
            const Callback chosen =
                row >= 0 && static_cast<size_t>(row) < callbacks_.size() ? callbacks_[static_cast<size_t>(row)] : nullptr;
            if (chosen) chosen();
            // close runs even when no callback was chosen, so the popup always hides after a
            // choice.
            close();
        },
        kDelay);
}

void GOMChoicesSelector::close() {
    setActive(false);
    // The copy keeps the callable alive if it calls setOnClose on this object while it runs.
    const Callback onClose = onClose_;
    if (onClose) onClose();
}

void GOMChoicesSelector::update() {
    invoker_.update();  // also while hidden: a pending show
    // Input stops once a choice or cancel is pending.
    if (!isActive() || invoker_.isActive()) return;
    const bool up = isUpPressed(), down = isDownPressed();
    if (up && down) return;
    const int rows = static_cast<int>(labels_.size());
    if (up) {
        playSelect();
        moveCursorNext(rows);
    }
    if (down) {
        playSelect();
        moveCursorPrev(rows);
    }
    const auto& keys = app::keyInput();
    // Only the first frame of the shot key counts, so holding it does not choose again.
    if (keys.get(app::KEY_SHOT) == 1) select();
    // A choice made in the same frame is already pending and wins.
    if (cancelAllowed_ && (keys.get(app::KEY_BOMB) == 1 || keys.get(app::KEY_MENU) == 1))
        invoker_.start([this] { close(); }, kDelay);
}

void GOMChoicesSelector::draw() {
    if (!isActive()) return;
    // The backing box is blended at 200 of 255, then normal drawing is restored.
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBoxCentred(960, 540, 650, 400, LibHelper::getColor(25, 25, 55), 1);
    LibHelper::setDrawBlendMode(0, 0);
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SELECT);
    // Labels sit at screen centre plus the object's position, one row every 100 pixels.
    const int x = static_cast<int>(getX()) + 960, y = static_cast<int>(getY()) + 540;
    for (size_t i = 0; i < labels_.size(); ++i) {
        const unsigned colour = static_cast<int>(i) == getCursor() ? LibHelper::getColor(255, 255, 255)
                                                                    : LibHelper::getColor(120, 120, 120);
        LibHelper::drawMultilineString(x, y + 100 * static_cast<int>(i), LibHelper::toAcp(labels_[i]), colour, font);
    }
}

}  // namespace obj
