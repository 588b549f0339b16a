#pragma once
// Buttons of the event editor: create an event area, export the event list.
#include "Application/ObjectAction/Editor/EditorExport.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EventEdittorAction;

class EventEdittorButtonClickAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // An area from the form at the player's position, added to the scene's areas.
    void createEventArea();
    // The stage's areas written into a copy of the event list under ./edit_history/event_list/.
    ExportResult exportEventList();

private:
    EventEdittorAction* editor_ = nullptr;
    ExportNamer namer_;
};

}  // namespace act
