#pragma once
// Builds the play document of a save slot from the running game scene: the
// date, the handler's stage, story and difficulty, the player characters with
// their common data, and the event and NPC call counts.
#include <string>

#include <nlohmann/json.hpp>

namespace component {
class ObjectActionComponent;
}

namespace act {

class PlayerAction;
class PlayerCommonDataAction;
class PlayerDictionaryAction;

class SaveDataJsonGenerator {
public:
    explicit SaveDataJsonGenerator(const component::ObjectActionComponent* actions);

    // Builds the whole document from the game as it stands and keeps it.
    void generate();
    // A copy of the last generated document (null before the first).
    nlohmann::json getJson() const { return document_; }

    nlohmann::json playerToJson() const;
    // {"0": status of character 0, "1": ...}, twelve integers each.
    nlohmann::json statusToJson() const;
    nlohmann::json eventDataToJson() const;
    nlohmann::json npcDataToJson() const;

    // The local date and time as "yyyy/mm/dd hh:mm".
    static std::string dateText();

private:
    const component::ObjectActionComponent* actions_ = nullptr;
    PlayerAction* playerAction_ = nullptr;
    PlayerCommonDataAction* commonData_ = nullptr;
    PlayerDictionaryAction* dictionary_ = nullptr;
    nlohmann::json document_;
};

}  // namespace act
