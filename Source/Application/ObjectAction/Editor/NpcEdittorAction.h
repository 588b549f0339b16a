#pragma once
// The NPC-placement editor: a form that places NPCs where the player stands.
#include <array>

#include "Application/ObjectAction/Editor/EditorPanel.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NpcEdittorAction : public ObjectAction {
public:
    explicit NpcEdittorAction(GameMasterHandler* handler) : ObjectAction(handler), panel_(handler) {}

    // Adds its companions behind itself.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void draw() override;
    void update() override;

    // The form's fixed widgets, by slot.
    enum Slot : int { KIND, FACING, BEHAVIOUR, SIZE, LOOP, ADD_SCRIPT, CREATE, EXPORT, SLOT_COUNT };
    // Clears the form and adds its widgets again with their first choices.
    void buildForm();
    void addScriptBox();

    EditorPanel& getPanel() { return panel_; }
    app::BrimoEngineToolbar& getToolbar() { return panel_.toolbar(); }
    int widget(Slot slot) const { return widgetIndex_[slot]; }
    // The size box as an NPC size: 1 when it is not a finite number, else 0.01 to 100.
    float sizeValue();

private:
    EditorPanel panel_;
    std::array<int, SLOT_COUNT> widgetIndex_{};
};

}  // namespace act
