#pragma once
// One running event: loads an event file behind its generated prelude, serves "EventFunc" and
// runs the scene gate that lets the commands of scene n run once, in the first frame the scene
// counter stands at n. The gate also switches the seven scene-gated bindings.
#include <lua.hpp>

#include <memory>
#include <string>

#include "library/LibHelper/Vec3.h"

namespace component {
class GOScriptComponent;
class ObjectActionComponent;
}  // namespace component
namespace act {
class AreaChangeAction;
class BossAction;
class BossBulletAction;
class BulletAction;
class DifficultyMenuAction;
class EventAreaAction;
class EventAreaSceneCounterAction;
class FaderAction;
class GiveWeaponAction;
class InGameHelpPageAction;
class Item2DAction;
class ItemShop;
class MinionAction;
class ModeChangeAction;
class PlayerAction;
class PlayerBomAction;
class PlayerDictionaryAction;
class PotionShop;
class ScoreAction;
class SaveMenuAction;
class AutoSaveAction;
class ScoreHistorySaveMenuAction;
class StaffRollAction;
}  // namespace act

namespace script {

class ScriptWrapper;
class GOPlayerMoveScript;
class GONpcScript;
class NovelModelScript;
class NovelTextScript;
class NovelOverRayTextScript;
class NovelObjectPictureScript;
class NovelSystemMessageScript;

// The actions "EventFunc" reaches: the first of exactly each type in the scene's list, or null.
struct EventScriptObjectActionInstanceList {
    act::EventAreaAction* eventArea = nullptr;
    act::EventAreaSceneCounterAction* sceneCounter = nullptr;
    act::PlayerAction* player = nullptr;
    act::PlayerDictionaryAction* playerDictionary = nullptr;
    act::PlayerBomAction* playerBom = nullptr;
    act::FaderAction* fader = nullptr;
    act::AreaChangeAction* areaChange = nullptr;
    act::ModeChangeAction* modeChange = nullptr;
    act::DifficultyMenuAction* difficultyMenu = nullptr;
    act::BossAction* boss = nullptr;
    act::MinionAction* minion = nullptr;
    act::BossBulletAction* bossBullet = nullptr;
    act::BulletAction* bullet = nullptr;
    act::GiveWeaponAction* giveWeapon = nullptr;
    act::Item2DAction* item2D = nullptr;
    act::ItemShop* itemShop = nullptr;
    act::PotionShop* potionShop = nullptr;
    act::InGameHelpPageAction* help = nullptr;
    act::ScoreAction* score = nullptr;
    act::SaveMenuAction* saveMenu = nullptr;
    act::AutoSaveAction* autoSave = nullptr;
    act::ScoreHistorySaveMenuAction* scoreSaveMenu = nullptr;
    act::StaffRollAction* staffRoll = nullptr;
};

// The seven scene-gated bindings of the linker's script list.
struct EventScriptObjectScriptInstanceList {
    GOPlayerMoveScript* playerMove = nullptr;
    GONpcScript* npc = nullptr;
    NovelModelScript* novelModel = nullptr;
    NovelTextScript* novelText = nullptr;
    NovelOverRayTextScript* novelOverRayText = nullptr;
    NovelObjectPictureScript* novelObjectPicture = nullptr;
    NovelSystemMessageScript* novelSystemMessage = nullptr;
};

class EventScript {
public:
    EventScript(ScriptWrapper* wrapper, component::GOScriptComponent* scripts,
                component::ObjectActionComponent* actions, const Vec3& position);
    // Empties both static lists; nothing in Lua is released.
    ~EventScript();
    EventScript(const EventScript&) = delete;
    EventScript& operator=(const EventScript&) = delete;

    // Runs the prelude and the file as one chunk, then resets the scene state. An empty or
    // unreadable file changes nothing.
    void loadScript(const std::string& path);
    // Calls the file's EventScene while the event runs.
    void update();
    bool isRunning() const { return running_; }
    // The file given to loadScript.
    const std::string& getPath() const { return path_; }
    int getSceneMax() const { return sceneMax_; }
    void setSceneCount(int scene) { currentScene_ = scene; }
    // Scene n runs (again) from its start.
    void restartScene(int scene);

    // The generated text in front of every event file: help ids, the event codes as locals,
    // the event's middle point and the wrapper functions.
    std::string constantsText() const;
    static const char* preludeText();

    static int EventFunc(lua_State* state);

    static bool isSceneOpen() { return sceneOpen_; }
    static int getCurrentScene() { return currentScene_; }
    static int getRequestedScene() { return requestedScene_; }
    static int getLastRunScene() { return lastRunScene_; }
    // The resume callback of every menu opener: the scene counter runs again.
    static void resumeSceneCounter();
    // Program-start state of the statics, for tests that run several events in one process.
    static void resetStaticsForTesting();

private:
    static void sceneIndex(int scene);
    // Stops the scene counter and opens the menu with the resume callback; nothing at all
    // without the menu, so the counter never waits on a close that cannot come.
    template <class Menu>
    static void openMenu(Menu* menu);
    static void setGates(bool open);
    static Vec3 eventPosition();

    Vec3 position_;
    std::string path_;  // the event file, for error texts
    int sceneRef_ = -1;

    static ScriptWrapper* wrapper_;
    static std::shared_ptr<EventScriptObjectActionInstanceList> actions_;
    static std::shared_ptr<EventScriptObjectScriptInstanceList> scripts_;
    static bool sceneOpen_;
    static bool running_;
    static bool fixAxisX_;
    static bool fixAxisZ_;
    static int currentScene_;
    static int requestedScene_;
    static int lastRunScene_;
    static int sceneMax_;
};

}  // namespace script
