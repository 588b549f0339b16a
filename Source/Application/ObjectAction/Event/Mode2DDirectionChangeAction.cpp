/*
 * Runs a direction change in three phases driven by update. First the bar tween runs with closing_
 * set. When it finishes, the handler's direction is switched and holding_ counts kHoldFrames while
 * the screen is fully black. Then the tween restarts with closing_ cleared, and active_ drops when
 * it finishes. The target is passed to the handler at once, while the direction itself changes
 * only behind black. draw picks the bar shape from the same flags.
 */
#include "Application/ObjectAction/Event/Mode2DDirectionChangeAction.h"

#include "Application/GameMasterHandler.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void Mode2DDirectionChangeAction::start() {
    active_ = false;
    holding_ = false;
    holdCount_ = 0;
    bar_.reset();
}

void Mode2DDirectionChangeAction::changeDirection(int direction) {
    if (active_) return;
    targetDirection_ = direction;
    getHandler()->set2DDirectionTarget(direction);
    active_ = true;
    closing_ = true;
    holding_ = false;
    holdCount_ = 0;
    bar_.reset();
    // 540 is half of 1080, so at the end the two bars meet in the middle.
    bar_.start(15, 540.0f);
}

void Mode2DDirectionChangeAction::update() {
    if (!active_) return;
    if (holding_) {
        // The hold lasts kHoldFrames updates, and the bar tween does not advance during it.
        if (++holdCount_ >= kHoldFrames) {
            closing_ = false;
            holding_ = false;
            holdCount_ = 0;
            bar_.reset();
            bar_.start(15, 540.0f);
        }
        return;
    }
    bar_.update();
    if (!bar_.isFinished()) return;
    if (closing_) {
        // The bars meet: the view turns behind them.
        getHandler()->set2DDirection(targetDirection_);
        holding_ = true;
    } else {
        active_ = false;
    }
}

void Mode2DDirectionChangeAction::draw() {
    if (!active_) return;
    const unsigned int black = LibHelper::getColor(0, 0, 0);
    const int v = static_cast<int>(bar_.getValue());
    if (holding_) {
        LibHelper::drawBox(0, 0, 1920, 1080, black, 1);
    } else if (closing_) {
        // While closing, the top bar spans 0 to v and the bottom bar spans 1080 - v to 1080; at v
        // = 540 they cover the screen.
        LibHelper::drawBox(0, 0, 1920, v, black, 1);
        LibHelper::drawBox(0, 1080 - v, 1920, 1080, black, 1);
    } else {
        // While opening, the clear band from 540 - v to 540 + v widens until the screen is clear
        // at v = 540.
        LibHelper::drawBox(0, 0, 1920, 540 - v, black, 1);
        LibHelper::drawBox(0, 540 + v, 1920, 1080, black, 1);
    }
}

}  // namespace act
