/*
 * Settles an ended attack's items. It finds the first active boss whose hp is below 0 and, with
 * the bonus standing, drops the whole list around that boss's truncated position. With the bonus
 * lost, it drops one life-up at difficulty 0 and nothing at any other difficulty. When no boss is
 * down, or a lost bonus drops nothing, the list is kept as it was.
 */
#include "Application/ObjectAction/Enemy/BossBulletBonusAction.h"

#include <algorithm>
#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void BossBulletBonusAction::start() { item2DAction_ = findSibling<Item2DAction>(); }

std::vector<BossBulletBonusAction::Drop> BossBulletBonusAction::settleDrops(bool bonusValid,
                                                                            const BossAction& bosses) {
    const obj::GOCEBoss* at = nullptr;
    for (const auto& boss : bosses.getBosses()) {
        if (boss->isActive() && boss->getHealthPoint()->getHp() < 0) {
            at = boss.get();
            break;
        }
    }
    if (at == nullptr) return {};
    const double x = std::trunc(static_cast<double>(at->getPosition().x));
    const double y = std::trunc(static_cast<double>(at->getPosition().y));
    if (bonusValid) return dropAll(x, y);
    if (getHandler()->getDifficulty() != 0) return {};
    // A lost bonus replaces the whole list, so the attack's own items are gone for good.
    dropItems_.assign(1, DropItem{kLifeUpItem, 1, false});
    return dropAll(x, y);
}

std::vector<BossBulletBonusAction::Drop> BossBulletBonusAction::dropAll(double x, double y) {
    std::vector<Drop> dropped;
    for (const DropItem& item : dropItems_) {
        // A negative count drops nothing; a count above kMaxDrops is cut to kMaxDrops.
        const int count = std::clamp(item.count, 0, kMaxDrops);
        for (int n = 0; n < count; ++n) {
            const int r1 = LibHelper::randomFresh(10000);
            const int r2 = LibHelper::randomFresh(10000);
            // The offsets span about ±100 around the boss, with r1 setting y and r2 setting x; for
            // example, r1 = 7500 gives dy = 7500 * 200 / 10000 - 100 = 50.
            const double dy = r1 * 200.0 / 10000.0 - 100.0;
            const double dx = r2 * 200.0 / 10000.0 - 100.0;
            const Drop drop{static_cast<float>(x + dx), static_cast<float>(y + dy), item.type, item.isTool};
            if (item2DAction_) item2DAction_->spawnItem(drop.x, drop.y, drop.type, drop.isTool);
            dropped.push_back(drop);
        }
    }
    dropItems_.clear();
    return dropped;
}

}  // namespace act
