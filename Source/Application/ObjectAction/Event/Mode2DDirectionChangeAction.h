#pragma once
// Switches the 2D view direction (0 front, 1 right) behind black bars: 15 frames closing from
// the top and bottom edges, 15 frames black, 15 frames opening.
#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace act {

class Mode2DDirectionChangeAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;
    void update() override;

    // Ignored while a change runs.
    void changeDirection(int direction);
    bool isActive() const { return active_; }
    bool isHolding() const { return holding_; }

private:
    static constexpr int kHoldFrames = 15;

    app::Tween bar_;
    bool active_ = false;
    bool closing_ = false;
    bool holding_ = false;
    int holdCount_ = 0;
    int targetDirection_ = 0;
};

}  // namespace act
