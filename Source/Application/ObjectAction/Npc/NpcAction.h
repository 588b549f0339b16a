#pragma once
// The NPCs of the 3D areas: a fixed pool placed from the stage's NPC list,
// moved by their behaviours, talked to by the player, and found by kind.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Application/ObjectAction/Npc/NpcMoveAction.h"
#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace collision {
class NpcCollision;
}

namespace act {

class NpcJsonEncoder;
class NpcMoveActionPattern;
class PlayerAction;
class PlayerDictionaryAction;
class StageObjectsModelAction;

class NpcAction : public ObjectAction {
public:
    static constexpr int kPoolSize = 200;
    static constexpr int kKindCount = 14;

    explicit NpcAction(GameMasterHandler* handler);
    ~NpcAction() override;

    void start() override;
    void draw() override;
    // In 3D mode, per slot: behaviour, NPC, mover, talk test.
    void update() override;

    // Replaces the NPCs by those of the current stage's list.
    void loadStageNpcs();
    // Places one NPC in the lowest free slot; nothing when the pool is full
    // or the kind is not an NPC kind.
    void spawnNpc(const Vec3& position, int kind, int angleType, int moveType, float size, bool isLoopScript,
                  const std::vector<std::string>& scriptPaths);
    // The lowest inactive slot; -1 when every NPC is active.
    int findFreeSlot() const;
    // The slot of the n-th NPC placed with the kind; -1 when there is none.
    int findNpcIndex(int kind, int n) const;

    NpcList& getNpcs() { return npcs_; }
    NpcMoverList& getMovers() { return movers_; }
    const std::shared_ptr<NpcJsonEncoder>& getEncoder() const { return encoder_; }
    // Per kind, the slots of its NPCs in the order they were placed.
    const std::vector<std::vector<int>>& getKindTable() const { return kinds_; }

private:
    // One record of the stage's list; a record that does not read is skipped with a log line.
    void spawnFromRecord(const nlohmann::json& record, const std::string& stageKey, std::size_t recordIndex);

    NpcList npcs_;
    NpcMoverList movers_;
    std::vector<std::vector<int>> kinds_;
    std::shared_ptr<collision::NpcCollision> collision_;
    std::shared_ptr<NpcJsonEncoder> encoder_;
    std::shared_ptr<NpcMoveActionPattern> pattern_;
    PlayerAction* playerAction_ = nullptr;
    PlayerDictionaryAction* dictionary_ = nullptr;
    StageObjectsModelAction* stageModels_ = nullptr;
};

}  // namespace act
