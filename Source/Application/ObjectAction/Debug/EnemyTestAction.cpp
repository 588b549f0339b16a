/*
 * Puts one test minion into the running scene at start: it takes a free minion slot, gives it 9000
 * health and kind 4, summons it, then sets it to drop ten items of kind 0.
 */
#include "Application/ObjectAction/Debug/EnemyTestAction.h"

#include "Application/GameObjects/GOCharacter/GOCEHealthPoint.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"

namespace act {

namespace {

constexpr int kTestHp = 9000;
constexpr int kTestKind = 4;  // MINION_TOSORUN_Z
constexpr int kDropKind = 0;
constexpr int kDropCount = 10;

}  // namespace

void EnemyTestAction::start() {
    auto* minions = findSibling<MinionAction>();
    if (minions == nullptr) return;
    // The minion is set up in place in its pool slot. Health and kind are set before summon, and
    // the drop item after.
    const int slot = minions->popFreeSlot();
    // Every slot taken: no test minion.
    if (slot < 0) return;
    obj::GOCEMinion& minion = *minions->getMinions()[static_cast<std::size_t>(slot)];
    minion.getHealthPoint()->set(kTestHp);
    minion.setIndex(kTestKind);
    minions->summon(slot);
    minion.setDropItem(kDropKind, kDropCount, true);
}

}  // namespace act
