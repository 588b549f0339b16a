#include "Application/Scene/SceneFactory.h"

#include "Application/Scene/ConfigLayer.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/HelpLayer.h"
#include "Application/Scene/PlayDataSelectLayer.h"
#include "Application/Scene/ScoreHistoryLayer.h"
#include "Application/Scene/TitleLayer.h"

namespace app {

// The debug and editor slots hold a plain scene that stays where it is.
std::shared_ptr<Scene> createScene(int index, GameMasterHandler* handler) {
    switch (index) {
        case SCENE_TITLE: return std::make_shared<TitleLayer>(handler);
        case SCENE_GAME: return std::make_shared<GameLayer>(handler);
        case SCENE_PLAY_DATA_SELECT: return std::make_shared<PlayDataSelectLayer>(handler);
        case SCENE_SCORE_HISTORY: return std::make_shared<ScoreHistoryLayer>(handler);
        case SCENE_HELP: return std::make_shared<HelpLayer>(handler);
        case SCENE_CONFIG: return std::make_shared<ConfigLayer>(handler);
        default: {
            class IdleScene : public Scene {
            public:
                using Scene::Scene;
                int update() override {
                    applyRequest();
                    return getNext();
                }
            };
            return std::make_shared<IdleScene>(handler);
        }
    }
}

}  // namespace app
