#pragma once
// Applies what an item of a kind does to the current character when it takes
// effect: at most one plain handler, then every family and the potions, each
// acting only on its own kinds. Kinds nobody serves (5, or outside 0..44) do
// nothing. Never in the scene's list: the field items, the item page and the
// shops each build their own.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ExpItemAcquisitions;
class ExpBigItemAcquisitions;
class HealthDrinkItemAcquisitions;
class ShizukuItemAcquisitions;
class MomonoItemAcquisitions;
class MatsubaItemAcquisitions;
class MiyakoItemAcquisitions;
class HuyouItemAcquisitions;
class AzumaItemAcquisitions;
class LifeUpItemAcquisitions;
class PointItemAcquisitions;
class LuckyChipsItemAcquisitions;
class PotionAcquisitions;

class ItemAcquisitionPattern : public ObjectAction {
public:
    // The handlers look their actions up now: build after the list is complete.
    ItemAcquisitionPattern(GameMasterHandler* handler, component::ObjectActionComponent* component);
    ~ItemAcquisitionPattern() override;

    void acquire(int kind);
    // The kind of the last acquire call, -1 before the first.
    int getLastKind() const { return lastKind_; }

private:
    int lastKind_ = -1;
    std::shared_ptr<ExpItemAcquisitions> exp_;
    std::shared_ptr<ExpBigItemAcquisitions> expBig_;
    std::shared_ptr<HealthDrinkItemAcquisitions> healthDrink_;
    std::shared_ptr<ShizukuItemAcquisitions> shizuku_;
    std::shared_ptr<MomonoItemAcquisitions> momono_;
    std::shared_ptr<MatsubaItemAcquisitions> matsuba_;
    std::shared_ptr<MiyakoItemAcquisitions> miyako_;
    std::shared_ptr<HuyouItemAcquisitions> huyou_;
    std::shared_ptr<AzumaItemAcquisitions> azuma_;
    std::shared_ptr<LifeUpItemAcquisitions> lifeUp_;
    std::shared_ptr<PointItemAcquisitions> point_;
    std::shared_ptr<LuckyChipsItemAcquisitions> luckyChips_;
    std::shared_ptr<PotionAcquisitions> potion_;
};

}  // namespace act
