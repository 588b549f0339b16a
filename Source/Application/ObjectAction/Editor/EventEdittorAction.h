#pragma once
// The stage-event editor: a form that places event areas where the player stands.
#include <array>

#include "Application/ObjectAction/Editor/EditorPanel.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EventEdittorAction : public ObjectAction {
public:
    explicit EventEdittorAction(GameMasterHandler* handler) : ObjectAction(handler), panel_(handler) {}

    // Adds its companions behind itself.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void draw() override;
    void update() override;

    // The form's fixed widgets, by slot.
    enum Slot : int { ONCE, LOOP, STORY, COOLDOWN, RANGE, ADD_SCRIPT, CREATE, EXPORT, SLOT_COUNT };
    // Clears the form and adds its widgets again, inputs empty.
    void buildForm();
    void addScriptBox();

    EditorPanel& getPanel() { return panel_; }
    app::BrimoEngineToolbar& getToolbar() { return panel_.toolbar(); }
    int widget(Slot slot) const { return widgetIndex_[slot]; }
    // The preview sphere's radius from the range box: 0 to 10,000.
    int previewRadius();

private:
    EditorPanel panel_;
    std::array<int, SLOT_COUNT> widgetIndex_{};
};

}  // namespace act
