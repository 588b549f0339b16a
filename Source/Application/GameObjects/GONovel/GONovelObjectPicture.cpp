/*
 * Shows an object picture that fades in when activated and fades out when closed, after which
 * update deactivates it. While the fade tween runs, its value sets the draw alpha. After it
 * finishes, the picture draws with normal blending.
 */
#include "Application/GameObjects/GONovel/GONovelObjectPicture.h"

#include "Resource/Images/NovelImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

void GONovelObjectPicture::activate() {
    setActive(true);
    fade_.reset();
    // The value rises by 255 over 30 frames.
    fade_.start(30, 255.0f);
    closing_ = false;
}

void GONovelObjectPicture::spawn(float x, float y, int type) {
    activate();
    setX(x);
    setY(y);
    setIndex(type);
}

void GONovelObjectPicture::fadeOut(int frames) {
    fade_.reset();
    fade_.start(frames, -255.0f);
    closing_ = true;
}

void GONovelObjectPicture::update() {
    if (!isActive()) return;
    countFrame();
    fade_.update();
    // Only a closing fade hides the picture; a finished fade-in leaves it shown.
    if (closing_ && fade_.isFinished()) {
        setActive(false);
        fade_.reset();
    }
}

void GONovelObjectPicture::draw() {
    if (!isActive()) return;
    // A fade value of 127, for example, draws the picture about half transparent.
    if (fade_.isRunning()) LibHelper::setDrawBlendMode(1, static_cast<int>(fade_.getValue()));
    else LibHelper::setDrawBlendMode(0, 0);
    // Ids outside the object pictures draw nothing.
    const int picture = getResourceList()->at<res::NovelImage>(res::SLOT_NOVEL_IMAGE)->getObjectPicture(getIndex());
    LibHelper::drawRotaGraph(getX(), getY(), 1.0, 0.0, picture, 1);
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace obj
