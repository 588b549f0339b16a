/*
 * Holds a scene's change state. requestChange only records a pending index. applyRequest, called
 * from stepFade once the fade finishes, copies that index to next_. setNext sets next_ directly
 * and discards any pending request.
 */
#include "Application/Scene/Scene.h"

#include "library/LibHelper/LibHelperDraw.h"

namespace app {

void Scene::requestChange(int index) {
    changeRequested_ = true;
    requested_ = index;
}

void Scene::requestChangeWithFade(int index) {
    // The qualified call avoids virtual dispatch. Scenes that override requestChange to call this
    // function would otherwise recurse without end.
    Scene::requestChange(index);
    fade_.reset();
    fade_.start(kFadeFrames, 255.0f);
}

void Scene::stepFade() {
    fade_.update();
    if (fade_.isFinished()) applyRequest();
}

void Scene::drawFadeOverlay() const {
    if (!fade_.isRunning()) return;
    // The overlay's alpha follows the fade value, so the screen darkens toward black as the fade
    // runs.
    LibHelper::setDrawBlendMode(1, static_cast<int>(fade_.getValue()));
    LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(0, 0, 0), 1);
    LibHelper::setDrawBlendMode(0, 0);
}

void Scene::setNext(int index) {
    // Choosing a different next scene drops the pending request, so a fade that finishes later
    // cannot overwrite it.
    if (index != next_) {
        changeRequested_ = false;
        requested_ = 0;
    }
    next_ = index;
}

void Scene::applyRequest() {
    if (changeRequested_) next_ = requested_;
}

}  // namespace app
