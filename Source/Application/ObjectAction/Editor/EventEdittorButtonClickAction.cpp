/*
 * Turns the event editor's form into event areas and writes the scene's areas to disk. start
 * caches the editor, and both methods depend on that cache. createEventArea reads the pulldowns
 * and boxes and builds a JSON record at the player's position. It adds the area only if the area
 * loads from that record. exportEventList turns every area back into JSON and hands the list to
 * exportStageList.
 */
#include "Application/ObjectAction/Editor/EventEdittorButtonClickAction.h"

#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "Application/ObjectAction/Editor/EventEdittorAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Data/EventData.h"
#include "Resource/ResourceLoader.h"

namespace act {

void EventEdittorButtonClickAction::start() { editor_ = findSibling<EventEdittorAction>(); }

void EventEdittorButtonClickAction::createEventArea() {
    auto* areas = findSibling<EventAreaAction>();
    auto* players = findSibling<PlayerAction>();
    // If the editor, the areas, the player action or the player is missing, nothing is created and
    // nothing is reported.
    if (!editor_ || !areas || !players || !players->getPlayer()) return;
    auto& bar = editor_->getToolbar();
    auto value = [&](EventEdittorAction::Slot slot) {
        // A pulldown counts as true only when its selected value is exactly "true".
        return bar.getPulldown(editor_->widget(slot)).getSelectedValue() == "true";
    };
    auto number = [&](EventEdittorAction::Slot slot) {
        return app::leadingInt(bar.getTextBox(editor_->widget(slot)).getText());
    };
    const auto& p = *players->getPlayer();
    auto area = std::make_shared<obj::GOEventArea>(getHandler(), areas);
    // The id is the current count plus one: with 3 areas, the new area gets id 4.
    const int id = static_cast<int>(areas->getAreas().size()) + 1;
    const nlohmann::json record = obj::GOEventArea::makeJson(
        id, Vec3(p.getX(), p.getY(), p.getZ()), value(EventEdittorAction::ONCE), value(EventEdittorAction::LOOP),
        number(EventEdittorAction::STORY), number(EventEdittorAction::COOLDOWN),
        static_cast<float>(number(EventEdittorAction::RANGE)), 0, editor_->getPanel().scriptNames());
    // A record that fromJson rejects is dropped along with the new area object.
    if (area->fromJson(record)) areas->addEventArea(area);
}

ExportResult EventEdittorButtonClickAction::exportEventList() {
    auto* areas = findSibling<EventAreaAction>();
    auto* data = getHandler()->getResourceLoader()->get<res::EventData>();
    ExportResult result;
    if (areas && data) {
        nlohmann::json list;  // null until the first record
        for (const auto& area : areas->getAreas()) list.push_back(area->toJson());
        // With no areas, the stage's event_list is written as null.
        result = exportStageList(*data, "stage_event_list", "event_list", getHandler()->getStage(), list, namer_,
                                 "./edit_history/event_list/");
    }
    // Without areas or EventData, result keeps written false and an empty message, so the panel
    // shows an empty failure line.
    if (editor_) editor_->getPanel().showMessage(result.message, !result.written);
    return result;
}

}  // namespace act
