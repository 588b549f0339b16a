#pragma once
// Least form for the item page: applies the effect of an item kind. Never
// in the scene's list. The item work completes this class.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ItemAcquisitionPattern : public ObjectAction {
public:
    ItemAcquisitionPattern(GameMasterHandler* handler, component::ObjectActionComponent* component);

    void acquire(int kind);
    // The kinds acquired so far, newest last (for the least form only).
    int getLastKind() const { return lastKind_; }

private:
    int lastKind_ = -1;
};

}  // namespace act
