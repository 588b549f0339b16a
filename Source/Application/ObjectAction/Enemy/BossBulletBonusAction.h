#pragma once
// The items an attack drops at the first beaten boss when it ends. The list
// carries over into the next attack while no boss is down.
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BossAction;
class Item2DAction;

class BossBulletBonusAction : public ObjectAction {
public:
    // No more items fall from one entry than the 2D item pool holds.
    static constexpr int kMaxDrops = 1000;
    // Item kind of the one life-up that a lost bonus drops at difficulty 0.
    static constexpr int kLifeUpItem = 4;

    struct DropItem {
        int type = 0;
        int count = 0;
        bool isTool = false;
    };
    // One item that fell: where, what kind, whether it goes into the stock.
    struct Drop {
        float x = 0.0f;
        float y = 0.0f;
        int type = 0;
        bool isTool = false;
    };

    using ObjectAction::ObjectAction;

    void start() override;

    void addDropItem(int type, int count, bool isTool) { dropItems_.push_back({type, count, isTool}); }
    // Drops or keeps the list by the bonus and the first down boss; returns what fell.
    std::vector<Drop> settleDrops(bool bonusValid, const BossAction& bosses);
    const std::vector<DropItem>& getDropItems() const { return dropItems_; }

private:
    std::vector<Drop> dropAll(double x, double y);

    Item2DAction* item2DAction_ = nullptr;
    std::vector<DropItem> dropItems_;
};

}  // namespace act
