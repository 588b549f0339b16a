/*
 * Shows a multiline message over a darkened screen. The text fades in on activation and out on
 * close, and update deactivates the message once a closing fade ends. The dark box always draws at
 * a fixed blend of 150, while the text's blend follows the fade tween.
 */
#include "Application/GameObjects/GONovel/GONovelSystemMessage.h"

#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

void GONovelSystemMessage::activate() {
    setActive(true);
    fade_.reset();
    // The value rises by 255 over 30 frames.
    fade_.start(30, 255.0f);
    closing_ = false;
}

void GONovelSystemMessage::close() {
    fade_.reset();
    fade_.start(30, -255.0f);
    closing_ = true;
}

void GONovelSystemMessage::update() {
    if (!isActive()) return;
    countFrame();
    fade_.update();
    // Only the closing fade hides the message; a finished fade-in leaves it shown.
    if (closing_ && fade_.isFinished()) {
        setActive(false);
        fade_.reset();
    }
}

void GONovelSystemMessage::setColour(int r, int g, int b) { colour_ = LibHelper::getColor(r, g, b); }

void GONovelSystemMessage::draw() {
    if (!isActive()) return;
    // The darkening stays while the message fades.
    LibHelper::setDrawBlendMode(1, 150);
    LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(0, 0, 0), 1);
    // Once no fade runs, the text draws unblended; mid-fade, a value of 51 draws it faint.
    if (fade_.isRunning()) LibHelper::setDrawBlendMode(1, static_cast<int>(fade_.getValue()));
    else LibHelper::setDrawBlendMode(0, 0);
    const int font =
        getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SERIF_SYSTEM_MSG);
    // The text is centred on the screen middle (960, 540) plus the position offset.
    LibHelper::drawMultilineString(static_cast<int>(getX() + 960), static_cast<int>(getY() + 540),
                                   LibHelper::toAcp(text_), colour_, font);
    // Resets blending so the next object is not drawn faded.
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace obj
