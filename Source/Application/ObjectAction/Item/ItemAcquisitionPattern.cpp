/*
 * Routes one item kind to the handlers that apply it. The constructor builds all thirteen handlers
 * at once. acquire first gives kinds 0 to 4 and 44 to their plain handler, then offers the kind to
 * every family handler, and each family ignores kinds outside its own range.
 */
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"

#include "Application/ObjectAction/Item/ItemAcquisitions.h"

namespace act {

ItemAcquisitionPattern::ItemAcquisitionPattern(GameMasterHandler* handler, component::ObjectActionComponent* component)
    : ObjectAction(handler),
      exp_(std::make_shared<ExpItemAcquisitions>(handler, component)),
      expBig_(std::make_shared<ExpBigItemAcquisitions>(handler, component)),
      healthDrink_(std::make_shared<HealthDrinkItemAcquisitions>(handler, component)),
      shizuku_(std::make_shared<ShizukuItemAcquisitions>(handler, component)),
      momono_(std::make_shared<MomonoItemAcquisitions>(handler, component)),
      matsuba_(std::make_shared<MatsubaItemAcquisitions>(handler, component)),
      miyako_(std::make_shared<MiyakoItemAcquisitions>(handler, component)),
      huyou_(std::make_shared<HuyouItemAcquisitions>(handler, component)),
      azuma_(std::make_shared<AzumaItemAcquisitions>(handler, component)),
      lifeUp_(std::make_shared<LifeUpItemAcquisitions>(handler, component)),
      point_(std::make_shared<PointItemAcquisitions>(handler, component)),
      luckyChips_(std::make_shared<LuckyChipsItemAcquisitions>(handler, component)),
      potion_(std::make_shared<PotionAcquisitions>(handler, component)) {}

ItemAcquisitionPattern::~ItemAcquisitionPattern() = default;

void ItemAcquisitionPattern::acquire(int kind) {
    // Recorded before dispatch, so even a kind that nothing serves, such as 5, is remembered.
    lastKind_ = kind;
    switch (kind) {
        case 0: exp_->acquire(); break;
        case 44: expBig_->acquire(); break;
        case 1: healthDrink_->acquire(); break;
        case 4: lifeUp_->acquire(); break;
        case 3: point_->acquire(); break;
        case 2: luckyChips_->acquire(); break;
        default: break;
    }
    // The family ranges do not overlap, so a kind reaches at most one family. For example, 12
    // falls through the switch, and only the family built for 11 to 15 acts on it.
    shizuku_->acquire(kind);
    momono_->acquire(kind);
    matsuba_->acquire(kind);
    miyako_->acquire(kind);
    huyou_->acquire(kind);
    azuma_->acquire(kind);
    potion_->acquire(kind);
}

}  // namespace act
