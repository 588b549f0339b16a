#pragma once
// The help scene: the help list and its pages, over the layer background.
#include "Application/Scene/MenuLayer.h"

namespace app {

class HelpLayer : public MenuLayer {
public:
    explicit HelpLayer(GameMasterHandler* handler) : MenuLayer(handler, true) {}
    void enter() override;
};

}  // namespace app
