#pragma once
// Root of the list widgets.
#include "Application/BrimoEngineAbstruct.h"

namespace ui {

class UIElement : public BrimoEngineAbstruct {
public:
    explicit UIElement(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}
    virtual ~UIElement() = default;

    virtual void open() {}
    virtual void draw() {}
    virtual void update() {}
};

}  // namespace ui
