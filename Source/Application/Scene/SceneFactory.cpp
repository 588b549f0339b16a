#include "Application/Scene/SceneFactory.h"

#include "Application/Scene/GameLayer.h"

namespace app {

// Slots whose scene is not built yet hold a plain scene that stays where it is.
std::shared_ptr<Scene> createScene(int index, GameMasterHandler* handler) {
    switch (index) {
        case SCENE_GAME:
            return std::make_shared<GameLayer>(handler);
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
