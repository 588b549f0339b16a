#pragma once
// What both playable characters share: the points spent in the shops, the
// carried items, and how far each event and NPC has got through its scripts.
#include <memory>

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedEventData.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedNpcData.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerCommonDataAction : public ObjectAction {
public:
    static constexpr int kMaxPoint = 999999;

    explicit PlayerCommonDataAction(GameMasterHandler* handler);
    ~PlayerCommonDataAction() override;

    int getPoint() const { return point_; }
    // Capped at 999999.
    void addPoint(int n);
    // Floored at 0.
    void subPoint(int n);
    // Stored as it is; the next addition or subtraction applies its bound.
    void setPoint(int n) { point_ = n; }

    std::shared_ptr<obj::GOCPlayerSavedItemList> getSavedItemList() const { return savedItemList_; }
    std::shared_ptr<obj::GOCPlayerSavedEventData> getSavedEventData() const { return savedEventData_; }
    std::shared_ptr<obj::GOCPlayerSavedNpcData> getSavedNpcData() const { return savedNpcData_; }

private:
    int point_ = 52;
    std::shared_ptr<obj::GOCPlayerSavedItemList> savedItemList_;
    std::shared_ptr<obj::GOCPlayerSavedEventData> savedEventData_;
    std::shared_ptr<obj::GOCPlayerSavedNpcData> savedNpcData_;
};

}  // namespace act
