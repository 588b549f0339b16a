/*
 * Unit tests for the abnormal-state component and its base state, using a probe subclass that
 * records which icon rows it is asked to draw and how many update steps reach it per owner kind.
 * The tests check name lookup, the rules for applying a weaker, equal or stronger level, expiry
 * and the remaining-time text, and that drawing, updating and resetting the list only touch the
 * states they should.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"

namespace {

// Shared by every probe. Each call to drawIcon appends its row, so a test must clear it before the
// drawing it checks.
std::vector<int> g_rows;

// A state that records what the component asks of it.
class ProbeState : public obj::GOCAbnormalState {
public:
    using GOCAbnormalState::GOCAbnormalState;
    // Records the row the component chose, so the test can see the numbering rather than any
    // drawing.
    void drawIcon(int row) override { g_rows.push_back(row); }
    // Counts the steps routed to the enemy-owner path; the expiry test expects every update with
    // an enemy owner to land here.
    void updateOnEnemy() override { ++enemySteps; }
    void updateOnPlayer() override { ++playerSteps; }
    int enemySteps = 0;
    int playerSteps = 0;
};

// Owners are built once with a null resource loader. The tests only compare their addresses, and
// use which kind of owner is set to pick the update path.
GameMasterHandler g_handler(nullptr);
obj::GOCEnemy g_enemy(&g_handler);
obj::GOCPlayer g_player(&g_handler);
obj::GOCEnemy* const kEnemy = &g_enemy;
obj::GOCPlayer* const kPlayer = &g_player;

}  // namespace

TEST(AbnormalStates, LookupByNameAndUnknownNames) {
    component::GOCAbnormalStateComponent states(nullptr, nullptr, nullptr);
    auto* thunder = states.add<ProbeState>(kEnemy, "thunder");
    auto* ice = states.add<ProbeState>(kEnemy, "ice");
    EXPECT_EQ(states.get("thunder"), thunder);
    EXPECT_EQ(states.get("ice"), ice);
    EXPECT_EQ(thunder->getEnemyOwner(), kEnemy);
    EXPECT_EQ(thunder->getPlayerOwner(), nullptr);
    // An unknown name gives no state, and does not register itself.
    EXPECT_EQ(states.get("thundr"), nullptr);
    // Repeating the failed lookup and then checking the size shows the miss added no entry.
    EXPECT_EQ(states.get("thundr"), nullptr);
    EXPECT_EQ(states.size(), 2u);
}

TEST(AbnormalStates, ApplyKeepsTheStrongerAndRestartsOnEqualOrHigher) {
    ProbeState s(nullptr, nullptr);
    s.setPlayerOwner(kPlayer);
    s.apply(2, 10);
    // Each update with a player owner both advances the count and reaches updateOnPlayer, so five
    // updates give 5 for both.
    for (int i = 0; i < 5; ++i) s.update();
    EXPECT_EQ(s.getCount(), 5);
    EXPECT_EQ(s.playerSteps, 5);
    s.apply(1, 99);  // weaker: ignored
    EXPECT_EQ(s.getLevel(), 2);
    EXPECT_EQ(s.getCount(), 5);
    s.apply(2, 3);  // equal: restarts with the new duration
    EXPECT_EQ(s.getCount(), 0);
    EXPECT_EQ(s.getDuration(), 3);
    EXPECT_TRUE(s.isActive());
    s.clear();
    EXPECT_FALSE(s.isActive());
    s.update();  // inactive states do not step
    EXPECT_EQ(s.getCount(), 0);
}

TEST(AbnormalStates, ExpiryAndRemainingTime) {
    ProbeState s(nullptr, nullptr);
    s.setEnemyOwner(kEnemy);
    s.apply(1, 125);
    // The duration is in seconds: 125 shows as two minutes and five seconds.
    EXPECT_EQ(s.remainingText(), "02:05");
    // At 60 updates a second, 61 updates move the text down by one second, to 02:04.
    for (int i = 0; i < 61; ++i) s.update();
    EXPECT_EQ(s.remainingText(), "02:04");
    EXPECT_FALSE(s.isExpired());
    // An equal level restarts the state, now for one second, so exactly 60 more updates expire it.
    s.apply(1, 1);
    for (int i = 0; i < 60; ++i) s.update();
    EXPECT_TRUE(s.isExpired());
    // 61 plus 60 updates, all routed to the enemy path because only the enemy owner is set.
    EXPECT_EQ(s.enemySteps, 121);
}

TEST(AbnormalStates, ListRowsCountActiveStatesOnly) {
    component::GOCAbnormalStateComponent states(nullptr, nullptr, nullptr);
    std::vector<ProbeState*> list;
    // Six probes are registered in order, named s0 to s5, on a player owner.
    for (int i = 0; i < 6; ++i) list.push_back(states.add<ProbeState>(kPlayer, "s" + std::to_string(i)));
    list[2]->apply(1, 5);
    list[5]->apply(1, 5);
    g_rows.clear();
    states.drawList();
    // Only the two active states draw, and their rows run 1, 2 in registration order. The row is
    // not the state's index (2 and 5).
    EXPECT_EQ(g_rows, (std::vector<int>{1, 2}));
    states.updateAll();
    EXPECT_EQ(list[2]->getCount(), 1);
    // updateAll steps only active states, so the idle first probe stays at count 0.
    EXPECT_EQ(list[0]->getCount(), 0);
    states.resetAll();
    EXPECT_FALSE(list[5]->isActive());
}
