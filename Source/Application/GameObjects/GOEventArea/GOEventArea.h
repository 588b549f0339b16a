#pragma once
// A place in a stage that starts event scripts when the player comes within
// its range: the record of the stage's event list and its run state. The
// trigger itself is the event-area action's.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/GameObjects/GOEventArea/GOEventGround.h"
#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

class GOEventArea : public GameObject {
public:
    GOEventArea(GameMasterHandler* handler, act::EventAreaAction* owner);

    void activate() override;
    void draw() override;
    void update() override;

    // Reads a record of the event list. A record with a key or index missing
    // or a value of another type is reported and leaves the area as it was.
    bool fromJson(nlohmann::json record);
    nlohmann::json toJson() const;
    // The same record from explicit values (the event editor).
    static nlohmann::json makeJson(int id, const Vec3& position, bool isOnceTrigger, bool isLoopScriptId,
                                   int unlockStoryNumber, int cooldown, float areaRange, int groundType,
                                   const std::vector<std::string>& scriptPathList);

    const std::vector<std::string>& getScriptPathList() const { return scriptPathList_; }
    GameObject* getTarget() const { return target_; }
    void setTarget(GameObject* target) { target_ = target; }
    bool isRunning() const { return running_; }
    void setRunning(bool running) { running_ = running; }
    void stop() { running_ = false; }
    bool isOnceTrigger() const { return isOnceTrigger_; }
    bool isLoopScriptId() const { return isLoopScriptId_; }
    int getId() const { return id_; }
    int getUnlockStoryNumber() const { return unlockStoryNumber_; }
    int getCooldown() const { return cooldown_; }
    float getAreaRange() const { return areaRange_; }
    int getScriptIndex() const { return scriptIndex_; }
    void setScriptIndex(int index) { scriptIndex_ = index; }
    std::shared_ptr<GOEventGround>& getGround() { return ground_; }
    act::EventAreaAction* getOwner() const { return owner_; }

private:
    std::shared_ptr<GOEventGround> ground_;
    act::EventAreaAction* owner_;
    GameObject* target_ = nullptr;
    bool running_ = false;
    bool isOnceTrigger_ = false;
    bool isLoopScriptId_ = false;
    int id_ = 0;
    int unlockStoryNumber_ = -1;
    int cooldown_ = 0;
    float areaRange_ = 1000.0f;
    int scriptIndex_ = 0;
    std::vector<std::string> scriptPathList_;
};

}  // namespace obj
