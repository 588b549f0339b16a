#pragma once
// Root of the HUD, menu-page and message widgets.
#include "Application/BrimoEngineAbstruct.h"

namespace ui {

class UIObject : public BrimoEngineAbstruct {
public:
    explicit UIObject(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}
    virtual ~UIObject() = default;

    virtual void open() {}
    virtual void draw() {}
    virtual void update() {}
};

}  // namespace ui
