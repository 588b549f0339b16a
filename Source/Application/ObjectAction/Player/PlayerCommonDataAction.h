#pragma once
// Least form for the menus: what both characters share, the points and the
// carried items. The player control work completes this class.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOCPlayerSavedItemList;
}

namespace act {

class PlayerCommonDataAction : public ObjectAction {
public:
    static constexpr int kMaxPoint = 999999;

    explicit PlayerCommonDataAction(GameMasterHandler* handler);

    int getPoint() const { return point_; }
    // Capped at 999999.
    void addPoint(int n);
    // Never below 0.
    void subPoint(int n);
    void setPoint(int n) { point_ = n; }
    std::shared_ptr<obj::GOCPlayerSavedItemList> getSavedItemList() const { return savedItemList_; }

private:
    int point_ = 0;
    std::shared_ptr<obj::GOCPlayerSavedItemList> savedItemList_;
};

}  // namespace act
