/*
 * At start, spawns the nine listed NPCs through the NpcAction sibling, if there is one.
 */
#include "Application/ObjectAction/Debug/NpcTestAction.h"

#include <array>

#include "Application/ObjectAction/Npc/NpcAction.h"

namespace act {

namespace {

// One spawn entry: where the NPC stands, its kind, how it moves, and the script name passed as a
// one-item list.
struct TestNpc {
    Vec3 position;
    int kind;  // NPC_KINDS
    int moveType;
    const char* script;
};

// Azuma wandering three ways, four menheras looking around, the save point and the frog.
const std::array<TestNpc, 9> kTestNpcs = {{
    {{-100.0f, 0.0f, 0.0f}, 6, 2, "test01"},
    {{100.0f, 0.0f, 0.0f}, 6, 3, "test01"},
    {{0.0f, 0.0f, 0.0f}, 6, 4, "test01"},
    {{400.0f, 0.0f, -200.0f}, 2, 1, "test01"},
    {{330.0f, 0.0f, -10.0f}, 2, 1, "test01"},
    {{-80.0f, 0.0f, 320.0f}, 2, 1, "test01"},
    {{-480.0f, 0.0f, 20.0f}, 2, 1, "test01"},
    {{-680.0f, 0.0f, 20.0f}, 0, 0, "save"},
    {{680.0f, 0.0f, -120.0f}, 1, 0, "difficulty"},
}};

}  // namespace

void NpcTestAction::start() {
    auto* npcs = findSibling<NpcAction>();
    if (npcs == nullptr) return;
    // Every entry shares the fixed arguments 0, 1.0f and false; only the table's fields differ.
    for (const TestNpc& npc : kTestNpcs) npcs->spawnNpc(npc.position, npc.kind, 0, npc.moveType, 1.0f, false, {npc.script});
}

}  // namespace act
