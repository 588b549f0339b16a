#pragma once
// Applies the current play document to a freshly entered game scene: the
// handler's story and difficulty, both characters, the common data and the
// event and NPC call counts. A null document is a new game.
#include <nlohmann/json.hpp>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerAction;
class PlayerCommonDataAction;
class PlayerDictionaryAction;

class LoadSaveDataAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;

    // Applies the play data's current document. An empty one changes nothing;
    // one that lacks or mistypes a value it reads is refused whole (a log
    // line), so the scene keeps the new-game state.
    void load();

    // The steps of load, each on its part of a checked document.
    void applyPlayer(const nlohmann::json& player);
    void applyStatus(const nlohmann::json& status);
    void applyStockItems(const nlohmann::json& stockItems);
    void applyWeapons(int character, const nlohmann::json& record);
    void applyEventData(const nlohmann::json& eventData);
    void applyNpcData(const nlohmann::json& npcData);

private:
    PlayerAction* playerAction_ = nullptr;
    PlayerCommonDataAction* commonData_ = nullptr;
    PlayerDictionaryAction* dictionary_ = nullptr;
};

}  // namespace act
