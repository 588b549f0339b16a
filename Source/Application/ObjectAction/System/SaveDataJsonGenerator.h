#pragma once
// Builds the play document of a save slot from the running game scene. So far
// only the characters' status records; the rest of the document is still to come.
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

    // {"0": status of character 0, "1": ...}, twelve integers each.
    nlohmann::json statusToJson() const;

private:
    PlayerAction* playerAction_ = nullptr;
    PlayerCommonDataAction* commonData_ = nullptr;
    PlayerDictionaryAction* dictionary_ = nullptr;
};

}  // namespace act
