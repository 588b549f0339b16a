#pragma once
// Owns the stage's event areas, tests them in 3D play and runs the one event script that is
// active, whether an area, an NPC talk or the end of a boss fight started it.
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace collision {
class EventAreaCollision;
}
namespace obj {
class GameObject;
class GOCPlayer;
class GOEventArea;
class GOCPlayerSavedEventData;
}  // namespace obj
namespace script {
class EventScript;
}

namespace act {

class EventAreaCooldownAction;
class EventAreaSceneCounterAction;

class EventAreaAction : public ObjectAction {
public:
    explicit EventAreaAction(GameMasterHandler* handler);
    ~EventAreaAction() override;

    // Stores the component, then adds the scene counter right after this action.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void draw() override;
    void update() override;

    // The areas of the handler's stage from the event list; called by the stage load.
    void loadEventAreas();
    void addEventArea(std::shared_ptr<obj::GOEventArea> area);
    // Gives every area the current player character.
    void setPlayer(obj::GameObject* player);
    void setPlayer(const std::shared_ptr<obj::GOCPlayer>& player);
    // Starts an event script in place of any other.
    void runEventScript(const std::string& path, const Vec3& middle);
    void endEvent();

    bool isRunning() const { return running_; }
    bool isEventRunning() const { return eventScript_ != nullptr; }
    // The running event script, or none.
    script::EventScript* getRunningScript() const { return eventScript_.get(); }
    EventAreaCooldownAction* getCooldownTable() const { return cooldowns_.get(); }
    EventAreaSceneCounterAction* getSceneCounter() const { return sceneCounter_; }
    const std::vector<std::shared_ptr<obj::GOEventArea>>& getAreas() const { return areas_; }
    int getRunningArea() const { return runningArea_; }
    // The area whose event runs, or null (none, or an NPC talk).
    obj::GOEventArea* getRunningEventArea() const;
    obj::GOCPlayerSavedEventData* getSavedEventData() const { return savedEventData_; }
    void setSavedEventData(obj::GOCPlayerSavedEventData* data) { savedEventData_ = data; }

private:
    std::shared_ptr<collision::EventAreaCollision> collision_;
    std::shared_ptr<EventAreaCooldownAction> cooldowns_;
    std::vector<std::shared_ptr<obj::GOEventArea>> areas_;
    std::unique_ptr<script::EventScript> eventScript_;
    obj::GOCPlayerSavedEventData* savedEventData_ = nullptr;
    EventAreaSceneCounterAction* sceneCounter_ = nullptr;
    bool running_ = false;
    int runningArea_ = -1;
};

}  // namespace act
