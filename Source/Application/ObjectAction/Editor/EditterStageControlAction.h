#pragma once
// Editor overlay: the stage-number box and its load button, shown once the
// box has been committed.
#include "Application/ObjectAction/ObjectAction.h"
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"

namespace act {

class EditterStageControlAction : public ObjectAction {
public:
    explicit EditterStageControlAction(GameMasterHandler* handler) : ObjectAction(handler), toolbar_(handler) {}

    void start() override;
    void draw() override;
    void update() override;

    app::BrimoEngineToolbar& getToolbar() { return toolbar_; }
    app::ToolbarTextBox& stageBox() { return toolbar_.getTextBox(widgets_[0]); }
    app::ToolbarButton& loadButton() { return toolbar_.getButton(widgets_[1]); }

private:
    app::BrimoEngineToolbar toolbar_;
    int widgets_[2] = {0, 0};
};

}  // namespace act
