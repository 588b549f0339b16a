#pragma once
// The message after an item is used: the message window at its default size
// (400 x 100), fading in over 20 frames, holding 60, fading out over 20.
#include "Application/UI/MessageWindowUI.h"

namespace ui {

class ItemUseCallUI : public MessageWindowUI {
public:
    static constexpr int kHoldFrames = 60;

    explicit ItemUseCallUI(GameMasterHandler* handler) : MessageWindowUI(handler) { setHoldFrames(kHoldFrames); }
};

}  // namespace ui
