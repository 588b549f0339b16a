/*
 * Maps a slot index to the scene class that runs it, giving each one the same handler pointer; an
 * index without its own case gets a local IdleScene, which has no drawing or input of its own.
 */
#include "Application/Scene/SceneFactory.h"

#include "Application/Scene/ConfigLayer.h"
#include "Application/Scene/DebugMenuLayer.h"
#include "Application/Scene/DeveloperLayers.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/HelpLayer.h"
#include "Application/Scene/PlayDataSelectLayer.h"
#include "Application/Scene/ScoreHistoryLayer.h"
#include "Application/Scene/TitleLayer.h"

namespace app {

// Any other slot holds a plain scene that stays where it is.
std::shared_ptr<Scene> createScene(int index, GameMasterHandler* handler) {
    // Each SceneIndex value has its own case except SCENE_QUIT, which falls to the default branch.
    switch (index) {
        case SCENE_TITLE: return std::make_shared<TitleLayer>(handler);
        case SCENE_GAME: return std::make_shared<GameLayer>(handler);
        case SCENE_PLAY_DATA_SELECT: return std::make_shared<PlayDataSelectLayer>(handler);
        case SCENE_SCORE_HISTORY: return std::make_shared<ScoreHistoryLayer>(handler);
        case SCENE_HELP: return std::make_shared<HelpLayer>(handler);
        case SCENE_CONFIG: return std::make_shared<ConfigLayer>(handler);
        case SCENE_DEBUG_MENU: return std::make_shared<DebugMenuLayer>(handler);
        case SCENE_NOVEL_EDITING: return std::make_shared<NovelEditingLayer>(handler);
        case SCENE_EVENT_EDITING: return std::make_shared<EventEditingLayer>(handler);
        case SCENE_NPC_EDITING: return std::make_shared<NpcEditingLayer>(handler);
        case SCENE_WEAPON_TEST: return std::make_shared<WeaponTestLayer>(handler);
        case SCENE_ITEM_TEST: return std::make_shared<ItemTestLayer>(handler);
        case SCENE_ENEMY_TEST: return std::make_shared<EnemyTestLayer>(handler);
        case SCENE_NPC_TEST: return std::make_shared<NpcTestLayer>(handler);
        default: {
            // IdleScene keeps every hook of Scene except update, so enter, draw, leave, decide and
            // cancel do nothing.
            class IdleScene : public Scene {
            public:
                using Scene::Scene;
                int update() override {
                    // The pending request is applied before getNext is read, so a requestChange
                    // takes effect on the same update. SceneController seeds next with the current
                    // slot, so with no request the scene returns its own index and stays.
                    applyRequest();
                    return getNext();
                }
            };
            return std::make_shared<IdleScene>(handler);
        }
    }
}

}  // namespace app
