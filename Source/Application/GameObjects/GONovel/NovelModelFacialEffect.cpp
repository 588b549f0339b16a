/*
 * Runs one short animated mark beside a character's face, chosen by type and started at an offset
 * from the model's position. Each update advances a counter and picks or moves the picture. reset
 * ends the effect at once, while END ends it on its next update.
 */
#include "Application/GameObjects/GONovel/NovelModelFacialEffect.h"

#include "Resource/Images/NovelImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

void NovelModelFacialEffect::start(int type, float x, float y) {
    offsetX_ = x;
    // The y offset is negated, so a positive y places the effect above the point it is drawn at.
    offsetY_ = -y;
    // A value of -1 means no picture has been fetched yet; SWEAT, BLACK and ANGRY fetch theirs on
    // their first update.
    image_ = -1;
    count_ = 0;
    frame_ = 0;
    scale_ = 1.0f;
    active_ = true;
    type_ = type;
}

void NovelModelFacialEffect::reset() {
    image_ = -1;
    active_ = false;
    count_ = 0;
    frame_ = 0;
    type_ = ACCENT;
    scale_ = 1.0f;
}

void NovelModelFacialEffect::update() {
    if (!active_) return;
    const auto* pictures = getResourceList()->at<res::NovelImage>(res::SLOT_NOVEL_IMAGE);
    switch (type_) {
    case ACCENT:
    case HAPPY:
        // Two pictures in turn every 25 frames, the second one first.
        if (count_ % 25 == 0) {
            frame_ = (frame_ + 1) % 2;
            image_ = type_ == ACCENT ? pictures->getAccent(frame_) : pictures->getHappy(frame_);
        }
        break;
    case SWEAT:
    case BLACK:
        // Slides 50 pixels down into place over 25 frames.
        if (image_ == -1) {
            image_ = type_ == SWEAT ? pictures->getSweat() : pictures->getBlack();
            // The mark is lifted 50 once, then moved down 2 per update for counts 0 to 24: 25 × 2
            // = 50 brings it back into place.
            offsetY_ -= 50.0f;
        }
        if (count_ < 25) offsetY_ += 2.0f;
        break;
    case ANGRY:
        // Swells to twice its size and back.
        if (image_ == -1) image_ = pictures->getAngry();
        // Five steps of 0.2 take the scale from 1.0 to 2.0 by count 4; it holds through count 14,
        // and five steps down return it to 1.0 by count 19.
        if (count_ >= 0 && count_ < 5) scale_ += 0.2f;
        if (count_ >= 15 && count_ < 20) scale_ -= 0.2f;
        break;
    // After this, draw shows nothing, because it checks active_.
    case END: active_ = false; break;
    default: break;
    }
    ++count_;
}

void NovelModelFacialEffect::draw(float x, float y) const {
    if (!active_) return;
    LibHelper::drawRotaGraph(x + offsetX_, y + offsetY_, scale_, 0.0, image_, 1);
}

}  // namespace obj
