/*
 * Loads the current stage's event areas from the event data, tests them against the player in 3D
 * play, and runs one event script at a time. update either drives the running script until it
 * stops and then calls endEvent, or, outside 2D mode, ticks the cooldowns and updates and collides
 * each area that is not cooling, stopping at the first one that starts running and keeping its
 * index. runEventScript replaces any script, resets the scene counter and hands the script to the
 * minions; endEvent undoes those steps and stops the area. The cooldown table is indexed by area
 * id and is rebuilt on each load.
 */
#include "Application/ObjectAction/Event/EventAreaAction.h"

#include <string>

#include "Application/Collision/EventAreaCollision.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedCallCounts.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/EventAreaCooldownAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/EventScript.h"
#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "Resource/Data/JsonList.h"
#include "Resource/ResourceLoader.h"

namespace act {

EventAreaAction::EventAreaAction(GameMasterHandler* handler) : ObjectAction(handler) {}

EventAreaAction::~EventAreaAction() = default;

void EventAreaAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    // The pointer is kept so that runEventScript can clear and restart the counter for every new
    // script.
    sceneCounter_ = component->addAction<EventAreaSceneCounterAction>();
}

void EventAreaAction::start() {
    // An empty table lets update tick before any load: it reports no area as cooling, and set on
    // it does nothing.
    cooldowns_ = std::make_shared<EventAreaCooldownAction>(0);
    collision_ = std::make_shared<collision::EventAreaCollision>(getHandler(), this);
    areas_.clear();
}

void EventAreaAction::draw() {
    for (const auto& area : areas_) area->draw();
}

void EventAreaAction::loadEventAreas() {
    // The table, the areas and the running index are reset first, so a stage with no data or no
    // list ends with no areas.
    cooldowns_ = std::make_shared<EventAreaCooldownAction>(0);
    areas_.clear();
    runningArea_ = -1;
    auto* data = getHandler()->getResourceLoader()->find<res::EventData>();
    if (data == nullptr) return;
    // The document is parsed only when it is found empty.
    if (res::isEmptyDocument(data->getDocument())) data->parse();
    const nlohmann::json& document = data->getDocument();
    if (res::isEmptyDocument(document) || !document.is_object()) return;
    // The stage number as text is the key: stage 3 reads stage_event_list["3"]["event_list"].
    const std::string key = std::to_string(getHandler()->getStage());
    const auto lists = document.find("stage_event_list");
    if (lists == document.end() || !lists->is_object() || !lists->contains(key)) return;
    const nlohmann::json& stage = (*lists)[key];
    if (!stage.is_object() || !stage.contains("event_list")) return;
    const nlohmann::json& list = stage["event_list"];
    // An object is accepted too, and the loop then visits its values.
    if (!list.is_array() && !list.is_object()) return;
    for (const auto& record : list) {
        auto area = std::make_shared<obj::GOEventArea>(getHandler(), this);
        // A record that fromJson rejects is skipped without a log.
        if (!area->fromJson(record)) continue;
        // The saved progress and the cooldowns are indexed by the id: keep it inside their cap.
        if (area->getId() < 0 || area->getId() >= obj::GOCPlayerSavedCallCounts::kMaxId) {
            kwlog::writef(kwlog::Level::Warning, kwlog::Area::Game,
                          "event area of stage %s skipped: id %d outside 0..%d", key.c_str(), area->getId(),
                          obj::GOCPlayerSavedCallCounts::kMaxId - 1);
            continue;
        }
        addEventArea(area);
    }
    if (!areas_.empty()) {
        // The table gets one entry more than the area count: 3 areas give 4 entries. A larger id
        // reads as not cooling, and set grows the table to reach it.
        cooldowns_ = std::make_shared<EventAreaCooldownAction>(static_cast<int>(areas_.size()) + 1);
        // When no area loads, savedEventData_ keeps its previous value.
        if (auto* common = findSibling<PlayerCommonDataAction>()) savedEventData_ = common->getSavedEventData().get();
    }
}

void EventAreaAction::addEventArea(std::shared_ptr<obj::GOEventArea> area) {
    // Each area is activated and aimed at the player when a PlayerAction sibling exists, and it
    // adds a cooldown slot when a table exists.
    area->activate();
    if (auto* player = findSibling<PlayerAction>()) area->setTarget(player->getPlayer().get());
    areas_.push_back(std::move(area));
    if (cooldowns_) cooldowns_->addSlot();
}

void EventAreaAction::setPlayer(obj::GameObject* player) {
    for (const auto& area : areas_) area->setTarget(player);
}

void EventAreaAction::setPlayer(const std::shared_ptr<obj::GOCPlayer>& player) { setPlayer(player.get()); }

void EventAreaAction::update() {
    // While a script runs, the areas are neither updated nor tested, and the cooldowns do not
    // tick.
    if (running_) {
        if (eventScript_) {
            eventScript_->update();
            if (!eventScript_->isRunning()) endEvent();
        }
        return;
    }
    if (getHandler()->is2DMode()) return;
    cooldowns_->tick();
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        obj::GOEventArea& area = *areas_[i];
        // The cooldown is looked up by the area's id, not by its position in the list.
        if (cooldowns_->isCooling(area.getId())) continue;
        area.update();
        collision_->update(area);
        // Only the first running area in list order is kept, and later areas are not updated that
        // frame.
        if (area.isRunning()) {
            runningArea_ = static_cast<int>(i);
            break;
        }
    }
}

void EventAreaAction::runEventScript(const std::string& path, const Vec3& middle) {
    auto* linker = findSibling<ScriptLinkerAction>();
    // Without a ScriptLinkerAction sibling no script starts, and any running script keeps running.
    if (linker == nullptr) return;
    // The old script's destructor empties the static lists the new one builds: it goes first.
    eventScript_.reset();
    eventScript_ = std::make_unique<script::EventScript>(linker->getScriptWrapper(), linker->getScriptComponent(),
                                                         getComponent(), middle);
    eventScript_->loadScript(path);
    running_ = true;
    // The counter is cleared before setScene(0), so the new script restarts at scene 0 with no
    // skip pending; the player's position becomes the origin for distance skips.
    if (sceneCounter_ != nullptr) {
        sceneCounter_->clear();
        auto* player = findSibling<PlayerAction>();
        if (player != nullptr && player->getPlayer()) sceneCounter_->setStartPosition(player->getPlayer()->getPosition());
        sceneCounter_->setScene(0);
    }
    if (auto* minions = findSibling<MinionAction>()) minions->setEventScript(eventScript_.get());
}

void EventAreaAction::endEvent() {
    // Closing the novel hides its text box and deactivates its models.
    if (auto* novel = findSibling<NovelAction>()) novel->closeNovel();
    running_ = false;
    eventScript_.reset();
    if (auto* minions = findSibling<MinionAction>()) minions->setEventScript(nullptr);
    // runningArea_ stays -1 when the script was not started by an area, so then no area is
    // stopped.
    if (runningArea_ != -1 && runningArea_ < static_cast<int>(areas_.size()))
        areas_[static_cast<std::size_t>(runningArea_)]->stop();
    runningArea_ = -1;
}

obj::GOEventArea* EventAreaAction::getRunningEventArea() const {
    // Null when no area runs or when the index is past the current list.
    if (runningArea_ < 0 || runningArea_ >= static_cast<int>(areas_.size())) return nullptr;
    return areas_[static_cast<std::size_t>(runningArea_)].get();
}

}  // namespace act
