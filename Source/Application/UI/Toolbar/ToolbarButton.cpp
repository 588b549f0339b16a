/*
 * A button of an editor form, placed by its label and centre. update tests a fresh mouse sample
 * against the box each frame, and draw fills the box and draws the label clipped to it. hovered
 * and clicked are recomputed on every update.
 */
#include "Application/UI/Toolbar/ToolbarButton.h"

#include "Application/GameMasterHandler.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceLoader.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace app {

int toolbarFont(GameMasterHandler* handler) {
    // Returns -1 when the handler, the loader, the list or the font image is missing.
    if (!handler || !handler->getResourceLoader()) return -1;
    auto list = handler->getResourceLoader()->getResourceList();
    auto* fonts = list ? list->at<res::FontImage>(res::SLOT_FONT_IMAGE) : nullptr;
    return fonts ? fonts->getFont(res::FontImage::TOOL_BAR) : -1;
}

void ToolbarButton::place(const std::string& label, int x, int y) {
    label_ = label;
    position_ = Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

void ToolbarButton::update() {
    // Rebuilt on each update so that a position changed by setY, such as a toolbar scroll, is the
    // one tested.
    collider_ = DebugGUICollider(position_);
    // Both flags are cleared first, so moving the cursor off the box or releasing the button ends
    // the hover and the click.
    hovered_ = clicked_ = false;
    const MouseSample m = sampleMouse();
    if (collider_.hitTest(m.x, m.y, width_, height_)) {
        hovered_ = true;
        clicked_ = m.down;
    }
}

void ToolbarButton::draw() const {
    const int x = static_cast<int>(position_.x);
    const int y = static_cast<int>(position_.y);
    const unsigned fill = hovered_ ? LibHelper::getColor(70, 151, 192) : LibHelper::getColor(0, 81, 192);
    const unsigned text = hovered_ ? LibHelper::getColor(0, 0, 0) : LibHelper::getColor(255, 255, 255);
    LibHelper::drawBoxCentred(x, y, width_, height_, fill, 1);
    // Clips the label to the box; the area is reset to the full 1920x1080 screen after the label
    // is drawn.
    LibHelper::setDrawArea(x - width_ / 2, y - height_ / 2, x + width_ / 2, y + height_ / 2);
    const int font = toolbarFont(handler_);
    // Top-left text starts at the box's corner; otherwise the label is drawn at the box's centre
    // point.
    if (textTopLeft_)
        LibHelper::drawString(x - width_ / 2, y - height_ / 2, label_, text, font);
    else
        LibHelper::drawMultilineString(x, y, label_, text, font);
    LibHelper::setDrawArea(0, 0, 1920, 1080);
}

}  // namespace app
