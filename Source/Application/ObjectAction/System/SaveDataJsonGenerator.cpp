#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"

#include <string>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"

namespace act {

SaveDataJsonGenerator::SaveDataJsonGenerator(const component::ObjectActionComponent* actions) {
    if (actions == nullptr) return;
    playerAction_ = static_cast<PlayerAction*>(actions->findExact(typeid(PlayerAction)));
    commonData_ = static_cast<PlayerCommonDataAction*>(actions->findExact(typeid(PlayerCommonDataAction)));
    dictionary_ = static_cast<PlayerDictionaryAction*>(actions->findExact(typeid(PlayerDictionaryAction)));
}

nlohmann::json SaveDataJsonGenerator::statusToJson() const {
    nlohmann::json out = nlohmann::json::object();
    if (!dictionary_) return out;
    const auto players = dictionary_->getPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& s = *players[i]->getStatus();
        out[std::to_string(i)] = {{"level", s.getLevel()},
                                  {"old_level", s.getOldLevel()},
                                  {"experience", s.getExperience()},
                                  {"hp", s.getHp()},
                                  {"hp_max", s.getHpMax()},
                                  {"bom_cooldown_time", s.getBomCooldownTime()},
                                  {"bom_time", s.getBomTime()},
                                  {"shot_power", s.getShotPower()},
                                  {"melee_power", s.getMeleePower()},
                                  {"hp_up_count", s.getHpUpCount()},
                                  {"shot_up_count", s.getShotUpCount()},
                                  {"melee_up_count", s.getMeleeUpCount()}};
    }
    return out;
}

}  // namespace act
