/*
 * Draws the world map and a pin on the current stage while shown, and starts hiding on a fresh
 * menu, shot or bomb press. Showing and hiding both go through one invoker. The shown flag changes
 * only when its delayed call fires, and the close callback runs inside that call.
 */
#include "Application/ObjectAction/Menu/AtlasAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Resource/Images/InGameMenuImage.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace act {

namespace {
struct Pin {
    int x, y;
};
// Stages 1 to 11.
constexpr Pin kPins[] = {{460, 830},  {480, 620},  {500, 400},  {660, 590},  {990, 650}, {995, 350},
                         {1150, 620}, {1430, 400}, {1370, 740}, {1440, 660}, {1100, 840}};
constexpr Pin kOtherPin{820, 800};
}  // namespace

// Clears any call left pending on the invoker.
void AtlasAction::start() { invoker_.cancel(); }

void AtlasAction::open(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    invoker_.start([this] { shown_ = true; }, kDelay);
}

void AtlasAction::close() {
    invoker_.start(
        [this] {
            shown_ = false;
            if (onClose_) onClose_();
        },
        kDelay);
}

void AtlasAction::update() {
    // The invoker ticks before the shown check, so a pending open can fire while the map is still
    // hidden.
    invoker_.update();
    if (!shown_) return;
    const app::KeyInput& keys = app::keyInput();
    // A press even on the first shown frame starts the close, which hides the map kDelay frames
    // later.
    if (keys.get(app::KEY_MENU) == 1 || keys.get(app::KEY_SHOT) == 1 || keys.get(app::KEY_BOMB) == 1) close();
}

// Stories 1 to 4 map to themselves, 5 and 6 share picture 5, 7 and up give 6, and 0 or less gives
// 0. For example, story 6 shows picture 5.
int AtlasAction::mapIndexOf(int v) {
    if (v >= 1 && v <= 4) return v;
    if (v == 5 || v == 6) return 5;
    if (v >= 7) return 6;
    return 0;
}

void AtlasAction::pinOf(int stage, int* x, int* y) {
    // Stage 3 uses kPins[2] at (500, 400); stages outside 1 to 11, such as 0 or 12, get kOtherPin
    // at (820, 800).
    const Pin pin = stage >= 1 && stage <= 11 ? kPins[stage - 1] : kOtherPin;
    *x = pin.x;
    *y = pin.y;
}

void AtlasAction::draw() {
    if (!shown_) return;
    const auto* images = menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 610.0f, 1.0, 0.0, images->getAtlasMap(mapIndexOf(getHandler()->getStoryNumber())),
                             1);
    int x = 0, y = 0;
    pinOf(getHandler()->getStage(), &x, &y);
    LibHelper::drawRotaGraph(static_cast<float>(x), static_cast<float>(y), 1.0, 0.0, images->getAtlasPin(), 1);
}

}  // namespace act
