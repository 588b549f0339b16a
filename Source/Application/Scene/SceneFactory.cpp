#include "Application/Scene/SceneFactory.h"

namespace app {

// Slots whose scene is not built yet hold a plain scene that stays where it is.
std::shared_ptr<Scene> createScene(int index, GameMasterHandler* handler) {
    switch (index) {
        default: {
            class IdleScene : public Scene {
            public:
                using Scene::Scene;
                int update() override {
                    applyRequest();
                    return getNext();
                }
            };
            (void)index;
            return std::make_shared<IdleScene>(handler);
        }
    }
}

}  // namespace app
