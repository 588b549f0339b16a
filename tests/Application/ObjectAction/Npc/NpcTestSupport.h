#pragma once
// The NPC action with the player actions over an unloaded resource table, an
// NPC list document set straight into its resource, and seeded draws.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Npc/NpcMover.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Data/EventData.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace npctest {

struct NpcFixture : ::testing::Test {
    void SetUp() override {
        handler.setStage(1);
        player = actions.addAction<act::PlayerAction>();
        npcs = actions.addAction<act::NpcAction>();
        actions.startAll();
        // Delays 0..60 and choices 0..4 come from their queues (0 when empty).
        LibHelper::setRandomFreshForTesting([this](int n) {
            std::deque<int>& queue = n == 60 ? delays : choices;
            if (n == 60) ++delayDraws;
            if (queue.empty()) return 0;
            const int v = queue.front();
            queue.pop_front();
            return v;
        });
    }
    void TearDown() override { LibHelper::resetRandomFreshForTesting(); }

    void setList(const std::string& text) {
        handler.getResourceLoader()->getResourceList()->at<res::NpcData>(res::SLOT_NPC_DATA)->getDocument() =
            nlohmann::json::parse(text);
    }
    obj::GOCNpc& npc(int slot) { return *npcs->getNpcs()[static_cast<std::size_t>(slot)]; }
    act::NpcMover& mover(int slot) { return *npcs->getMovers()[static_cast<std::size_t>(slot)]; }
    int activeCount() {
        int n = 0;
        for (const auto& p : npcs->getNpcs()) n += p->isActive() ? 1 : 0;
        return n;
    }
    // Places one NPC of kind 2 with the move type at the home position.
    obj::GOCNpc& place(int moveType, const Vec3& home = Vec3(100, 0, 100)) {
        npcs->spawnNpc(home, 2, 6, moveType, 1.0f, false, {});
        return npc(npcs->findNpcIndex(2, static_cast<int>(npcs->getKindTable()[2].size()) - 1));
    }

    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::PlayerAction* player = nullptr;
    act::NpcAction* npcs = nullptr;
    std::deque<int> delays, choices;
    int delayDraws = 0;
};

}  // namespace npctest
