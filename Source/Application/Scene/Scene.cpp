#include "Application/Scene/Scene.h"

namespace app {

void Scene::requestChange(int index) {
    changeRequested_ = true;
    requested_ = index;
}

void Scene::setNext(int index) {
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
