/*
 * Keeps a fixed pool of NPC objects, each paired with the mover at the same slot, and fills it
 * from the current stage's entry of the NPC list JSON. loadStageNpcs resets every slot, the kind
 * table and the players' obstacles, then passes each record through spawnFromRecord to spawnNpc,
 * which takes the lowest inactive slot. The kind table keeps, per kind, the slots in placement
 * order so findNpcIndex can return the n-th NPC of a kind. start must run before update, since it
 * finds the siblings and builds the collision; update drives behaviour, NPC, mover and talk test
 * slot by slot.
 */
#include "Application/ObjectAction/Npc/NpcAction.h"

#include <cfloat>
#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Collision/NpcCollision.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerTalkToCollider.h"
#include "Application/GameObjects/GameObject/JsonRecord.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Npc/NpcJsonEncoder.h"
#include "Application/ObjectAction/Npc/NpcMoveActionPattern.h"
#include "Application/ObjectAction/Npc/NpcMover.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"
#include "Application/Vocabulary/NpcKinds.h"
#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "Resource/Data/JsonList.h"
#include "Resource/ResourceList.h"

namespace act {

namespace {

// Used only to name the file in log lines; the data itself comes from the resource list's NPC
// slot.
constexpr const char* kListPath = "/json_data/npc_list.json";
// Players keep this far (plus their own radius) from every NPC but a save point.
constexpr float kObstacleRadius = 40.0f;

// A float from any JSON number or a boolean; false for another type or a
// value a float cannot hold.
bool readFloat(const nlohmann::json& object, const char* key, float& out) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if (it->is_boolean()) {
        // A JSON true reads as 1.0 and false as 0.0.
        out = it->get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    // NaN, infinities and doubles beyond float range, such as 1e39, are refused instead of being
    // cast.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(value);
    return true;
}

// The talk scripts "0" .. "n-1" of a record; false when one is missing or not a string.
bool readScriptPaths(const nlohmann::json& record, std::vector<std::string>& out) {
    const auto it = record.find("script_path_list");
    if (it == record.end() || !it->is_object()) return false;
    // A failure part-way leaves the earlier paths in out; the caller then skips the whole record.
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json* path = obj::recordMember(*it, i);
        if (!path || !path->is_string()) return false;
        out.push_back(path->get<std::string>());
    }
    return true;
}

const std::unordered_map<std::string_view, int>& kindMap() {
    // Built once on first use, mapping each kind name of NPC_KINDS to its id.
    static const std::unordered_map<std::string_view, int> map = [] {
        std::unordered_map<std::string_view, int> m;
        for (const IdName& kind : NPC_KINDS) m.emplace(kind.name, kind.id);
        return m;
    }();
    return map;
}

void logRecord(const std::string& stage, std::size_t index, const std::string& what) {
    obj::logRecordProblem(std::string(kListPath) + ": stage " + stage + ", NPC record " + std::to_string(index) + ": " +
                          what);
}

}  // namespace

// kinds_ starts with one empty row per kind; all 200 NPCs and movers exist from the start, each
// mover bound to the NPC of its index.
NpcAction::NpcAction(GameMasterHandler* handler) : ObjectAction(handler), kinds_(kKindCount) {
    npcs_.reserve(kPoolSize);
    movers_.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) {
        npcs_.push_back(std::make_shared<obj::GOCNpc>(handler));
        movers_.push_back(std::make_shared<NpcMover>(handler, npcs_.back().get()));
    }
    encoder_ = std::make_shared<NpcJsonEncoder>(this);
    // The pattern keeps the addresses of npcs_ and movers_, which the reserve above keeps from
    // reallocating while the pool is filled.
    pattern_ = std::make_shared<NpcMoveActionPattern>(handler, npcs_, movers_);
}

NpcAction::~NpcAction() = default;

void NpcAction::start() {
    playerAction_ = findSibling<PlayerAction>();
    dictionary_ = findSibling<PlayerDictionaryAction>();
    stageModels_ = findSibling<StageObjectsModelAction>();
    // collision_ stays null until this runs, and update skips the talk test while it is.
    collision_ = std::make_shared<collision::NpcCollision>(getHandler(), findSibling<EventAreaAction>());
    pattern_->start();
}

void NpcAction::update() {
    // In 2D mode NPCs neither act nor are talk-tested; draw still runs.
    if (getHandler()->is2DMode()) return;
    for (int i = 0; i < kPoolSize; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // One pattern object serves every slot, re-aimed at each before its update.
        pattern_->setIndex(i);
        pattern_->update();
        npcs_[slot]->update();
        movers_[slot]->update();
        // Without a player the NPCs still act; only the talk test is skipped.
        if (collision_ && playerAction_ && playerAction_->getPlayer())
            collision_->update(*npcs_[slot], *playerAction_->getPlayer()->getTalkToCollider());
    }
}

void NpcAction::draw() {
    for (auto& npc : npcs_) npc->draw();
}

void NpcAction::loadStageNpcs() {
    // Resetting before reading means a missing or broken list leaves the stage with no NPCs.
    for (auto& npc : npcs_) npc->reset();
    kinds_.assign(kKindCount, {});
    // The obstacles point at the NPCs just reset; only NPCs add them.
    if (dictionary_)
        for (auto& player : dictionary_->getPlayers()) player->getCircleCollider()->clearObstacles();

    auto* data = getResourceList()->at<res::NpcData>(res::SLOT_NPC_DATA);
    if (!data) return;
    const nlohmann::json& document = data->getParsed();
    if (res::isEmptyDocument(document) || !document.is_object()) return;
    // The stage number is the key: stage 3 looks up "3".
    const std::string key = std::to_string(getHandler()->getStage());
    const auto stages = document.find("stage_npc_list");
    if (stages == document.end() || !stages->is_object()) {
        obj::logRecordProblem(std::string(kListPath) + " has no \"stage_npc_list\" object; no NPCs");
        return;
    }
    const auto stage = stages->find(key);
    // A stage absent from the list has no NPCs and logs nothing.
    if (stage == stages->end()) return;
    const auto list = stage->is_object() ? stage->find("npc_list") : stage->end();
    // is_structured accepts an array or an object; each element is a record, numbered by position
    // for the log.
    if (!stage->is_object() || list == stage->end() || !list->is_structured()) {
        obj::logRecordProblem(std::string(kListPath) + ": stage " + key + " has no \"npc_list\"; no NPCs");
        return;
    }
    std::size_t index = 0;
    for (const auto& record : *list) spawnFromRecord(record, key, index++);
}

void NpcAction::spawnFromRecord(const nlohmann::json& record, const std::string& stageKey, std::size_t recordIndex) {
    std::vector<std::string> paths;
    std::string type;
    Vec3 position;
    bool loop = false;
    float size = 1.0f;
    int moveType = 0, angleType = 0;
    // contains is tested first because the const operator[] needs the key to exist.
    const nlohmann::json* place = record.is_object() && record.contains("position") ? &record["position"] : nullptr;
    // Every member is required; the first missing or wrongly typed one skips the whole record and
    // stops the remaining reads.
    if (!record.is_object() || !readScriptPaths(record, paths) || !obj::readRecordString(record, "type", type) ||
        !place || !readFloat(*place, "x", position.x) || !readFloat(*place, "y", position.y) ||
        !readFloat(*place, "z", position.z) || !obj::readRecordBool(record, "is_loop_script", loop) ||
        !readFloat(record, "size", size) || !obj::readRecordInt(record, "move_type", moveType) ||
        !obj::readRecordInt(record, "angle_type", angleType)) {
        logRecord(stageKey, recordIndex, "a member is missing or of the wrong type; skipped");
        return;
    }
    int kind = 0;
    // An unknown type is placed as kind 0 rather than skipped.
    if (const auto found = kindMap().find(type); found != kindMap().end()) {
        kind = found->second;
    } else {
        logRecord(stageKey, recordIndex, "unknown type \"" + type + "\"; placed as a save point");
    }
    // Angle types are 0..7: 9 is logged and replaced by 0, while move_type passes unchecked and
    // values outside 1..4 just stand still.
    if (angleType < 0 || angleType > 7) {
        logRecord(stageKey, recordIndex, "angle_type " + std::to_string(angleType) + " is not 0..7; 0 used");
        angleType = 0;
    }
    spawnNpc(position, kind, angleType, moveType, size, loop, paths);
}

void NpcAction::spawnNpc(const Vec3& position, int kind, int angleType, int moveType, float size, bool isLoopScript,
                         const std::vector<std::string>& scriptPaths) {
    // spawnNpc is public, so a kind from outside the map is range-checked here too.
    if (kind < 0 || kind >= kKindCount) {
        obj::logRecordProblem("NPC kind " + std::to_string(kind) + " is not an NPC kind; nothing placed");
        return;
    }
    const int slot = findFreeSlot();
    // A full pool drops the NPC without a log line.
    if (slot < 0) return;
    obj::GOCNpc& npc = *npcs_[static_cast<std::size_t>(slot)];
    npc.setIndex(slot);
    // The list position is the home the behaviours return to and the encoder writes back.
    npc.setListPosition(position);
    npc.setPosition(position);
    // The base GameObject index holds the kind, while the NPC's own index above holds the slot;
    // the encoder reads them the same way.
    npc.obj::GameObject::setIndex(kind);
    npc.setDirection(angleType);
    npc.setMoveType(moveType);
    npc.setSize(size);
    npc.getEventScript()->set(isLoopScript, scriptPaths);
    npc.activate();
    if (kind == 0) {
        // A save point stands as a stage model and stops nobody.
        if (stageModels_) stageModels_->spawnModel(position, 1);
    } else if (dictionary_) {
        // The obstacle follows the NPC's live position, so walkers push too.
        for (auto& player : dictionary_->getPlayers())
            player->getCircleCollider()->addObstacle(&npc.getPosition(), kObstacleRadius);
    }
    // Appended last, so kinds_[k][n] is the slot of the n-th placed NPC of kind k.
    kinds_[static_cast<std::size_t>(kind)].push_back(slot);
}

int NpcAction::findFreeSlot() const {
    for (int i = 0; i < kPoolSize; ++i)
        if (!npcs_[static_cast<std::size_t>(i)]->isActive()) return i;
    return -1;
}

int NpcAction::findNpcIndex(int kind, int n) const {
    // Casting through unsigned turns a negative kind or n into a huge index, e.g. -1 into
    // 4294967295, which fails the size checks and gives -1.
    const auto row = static_cast<std::size_t>(static_cast<unsigned>(kind));
    if (row >= kinds_.size()) return -1;
    const auto at = static_cast<std::size_t>(static_cast<unsigned>(n));
    return at < kinds_[row].size() ? kinds_[row][at] : -1;
}

}  // namespace act
