#pragma once
// The level-up panel: fades in and out over 30 frames, shows the character,
// the level numbers and the bonus carousel inside its band.
#include <memory>

#include "Application/UI/UIObject.h"
#include "Common/Tween.h"

namespace obj {
class GOCPlayer;
class GOImageScrollHoliSelector;
}  // namespace obj

namespace ui {

class PlayerMotionViewForUI;

class LevelUpDisplayUI : public UIObject {
public:
    static constexpr int kFadeFrames = 30;

    explicit LevelUpDisplayUI(GameMasterHandler* handler);
    ~LevelUpDisplayUI() override;

    void setup(int oldLevel, int nextLevel, int level, obj::GOCPlayer& character,
               obj::GOImageScrollHoliSelector* carousel);
    void open() override;
    void draw() override;
    void update() override;
    void startClose();

    bool isActive() const { return active_; }
    bool isSettled() const { return settled_; }
    bool isOpening() const { return opening_; }
    int getAlpha() const { return settled_ ? 255 : static_cast<int>(fade_.getValue()); }
    const std::shared_ptr<PlayerMotionViewForUI>& getMotionView() const { return motionView_; }

private:
    std::shared_ptr<PlayerMotionViewForUI> motionView_;
    obj::GOImageScrollHoliSelector* carousel_ = nullptr;
    app::Tween fade_;
    bool active_ = false;
    bool opening_ = false;
    bool settled_ = false;
    int oldLevel_ = 0;
    int nextLevel_ = 0;
    int level_ = 0;
};

}  // namespace ui
