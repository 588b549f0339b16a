#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"

namespace act {

ItemAcquisitionPattern::ItemAcquisitionPattern(GameMasterHandler* handler,
                                               component::ObjectActionComponent* component)
    : ObjectAction(handler) {
    setComponent(component);
}

void ItemAcquisitionPattern::acquire(int kind) { lastKind_ = kind; }

}  // namespace act
