#pragma once
// The configuration scene: the system and controller menus, which draw their
// own background.
#include "Application/Scene/MenuLayer.h"

namespace app {

class ConfigLayer : public MenuLayer {
public:
    explicit ConfigLayer(GameMasterHandler* handler) : MenuLayer(handler, false) {}
    void enter() override;
};

}  // namespace app
