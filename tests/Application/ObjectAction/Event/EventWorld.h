/*
 * Builds a windowless event scene for tests on top of a scratch directory. writeFile, writeEvent
 * and writeAreas put resources and the stage's event list under that directory. build then creates
 * an ObjectActionComponent with the event area, player, script linker, mode change, area change,
 * novel and fader actions, starts them, reloads EventData and loads the areas. Tests drive the
 * scene with frame and frames, and read the linker's Lua state through run, global and number.
 * Files and areas must be written before build, and the Lua and frame helpers need build first
 * because the action pointers stay null until then.
 */
#pragma once
// A game scene's event machinery without a window: the event, player, script, change and
// novel actions over a scratch data root that holds the event list and the event files.
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/EventScript.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/Data/EventData.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"

namespace eventtest {

// One event area as writeAreas serialises it; its fields go to GOEventArea::makeJson in
// declaration order, and range defaults to 100.
struct AreaRecord {
    int id = 0;
    Vec3 position;
    bool once = false;
    bool loop = false;
    int unlock = 0;
    int cooldown = 0;
    float range = 100.0f;
    std::vector<std::string> scripts;
};

// An event file that records its name in the global "ran" and ends in its first scene.
inline std::string recordingEvent(const std::string& name) {
    // Each run appends the name and a comma, so running "a" then "b" leaves ran as "a,b,".
    return "function EventScene()\n    Scene(0)\n    ran = (ran or '') .. '" + name + ",'\n    EndEvent()\nend\n";
}

class EventWorld {
public:
    // The source cache is cleared first so each world starts with an empty cache before it writes
    // any file.
    EventWorld() {
        script::ScriptSourceCache::clearForTesting();
        // The linker's chunk includes the bullet library.
        writeFile("/Script/Library/Object/Bullet/BulletProp.lua", "-- none\n");
    }
    // The component is reset before the EventScript statics and the source cache are cleared, so
    // its actions are torn down while that shared state still exists.
    ~EventWorld() {
        component_.reset();
        script::EventScript::resetStaticsForTesting();
        script::ScriptSourceCache::clearForTesting();
    }

    // Paths are given from the resource root and land under the scratch directory, e.g.
    // "/Script/Event/a.lua" becomes "resource/Script/Event/a.lua".
    void writeFile(const std::string& path, const std::string& text) const { dir_.write("resource" + path, text); }
    void writeEvent(const std::string& name, const std::string& text) const {
        writeFile("/Script/Event/" + name + ".lua", text);
    }
    // Rewrites the whole event list with only this stage. Stage 1 gives
    // {"stage_event_list":{"1":{"event_list":[...]}}}, and an empty records vector still writes an
    // empty array.
    void writeAreas(int stage, const std::vector<AreaRecord>& records) const {
        nlohmann::json list = nlohmann::json::array();
        for (const AreaRecord& a : records)
            list.push_back(obj::GOEventArea::makeJson(a.id, a.position, a.once, a.loop, a.unlock, a.cooldown, a.range, 0,
                                                      a.scripts));
        writeFile("/json_data/event_list.json",
                  nlohmann::json{{"stage_event_list", {{std::to_string(stage), {{"event_list", list}}}}}}.dump());
    }

    // Builds and starts the actions in their frame order, then loads the handler's stage's areas.
    void build(int stage = 1) {
        handler.setStage(stage);
        component_ = std::make_unique<component::ObjectActionComponent>(&handler);
        areas = component_->addAction<act::EventAreaAction>();
        // The scene counter is taken from the area action rather than added as an action of its
        // own.
        counter = areas->getSceneCounter();
        player = component_->addAction<act::PlayerAction>();
        linker = component_->addAction<act::ScriptLinkerAction>();
        modeChange = component_->addAction<act::ModeChangeAction>();
        areaChange = component_->addAction<act::AreaChangeAction>();
        novel = component_->addAction<act::NovelAction>();
        fader = component_->addAction<act::FaderAction>();
        component_->startAll();
        // The common data action is not added by build; it is looked up among the component's
        // actions once all have started.
        common = areas->findSibling<act::PlayerCommonDataAction>();
        // Unloading before get forces EventData to be read again, so the event list written by
        // writeAreas is used rather than one loaded earlier.
        loader->unload<res::EventData>();
        loader->get<res::EventData>();
        areas->loadEventAreas();
    }

    void frame() { component_->updateAll(); }
    // A count of zero or less runs no update.
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    void placePlayer(const Vec3& p) { character().setPosition(p); }

    lua_State* lua() const { return linker->getScriptWrapper()->getState(); }
    void run(const std::string& text) const { linker->getScriptWrapper()->doString(text); }
    // Anything that lua_tostring cannot give as text, nil included, reads as an empty string,
    // while numbers come back as their text. The pop keeps the Lua stack balanced.
    std::string global(const std::string& name) const {
        lua_getglobal(lua(), name.c_str());
        const char* text = lua_tostring(lua(), -1);
        std::string value = text != nullptr ? text : "";
        lua_pop(lua(), 1);
        return value;
    }
    // A missing or non-numeric global reads as 0.
    double number(const std::string& name) const {
        lua_getglobal(lua(), name.c_str());
        const double value = lua_tonumber(lua(), -1);
        lua_pop(lua(), 1);
        return value;
    }
    std::vector<std::string> errors() const { return linker->getScriptWrapper()->getErrors(); }
    component::ObjectActionComponent& component() { return *component_; }

    // Declared before handler, so it is already built when the handler is initialised from it.
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler{loader};
    act::EventAreaAction* areas = nullptr;
    act::EventAreaSceneCounterAction* counter = nullptr;
    act::PlayerAction* player = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
    act::ModeChangeAction* modeChange = nullptr;
    act::AreaChangeAction* areaChange = nullptr;
    act::NovelAction* novel = nullptr;
    act::FaderAction* fader = nullptr;

private:
    kwtest::ScratchDir dir_;
    // Null until build creates it.
    std::unique_ptr<component::ObjectActionComponent> component_;
};

}  // namespace eventtest
