/*
 * Builds a play document from the handler and the player actions found in the component. The
 * constructor looks up the sibling actions once. generate assembles a fresh object from the
 * helpers and stores it for getJson; each helper falls back to zero or an empty object when its
 * source is missing.
 */
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"

#include <cstdio>
#include <string>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

SaveDataJsonGenerator::SaveDataJsonGenerator(const component::ObjectActionComponent* actions) : actions_(actions) {
    // A null component leaves every lookup null; generate then writes only defaults and the date.
    if (actions == nullptr) return;
    // findExact matches the exact type, which the static_cast relies on.
    playerAction_ = static_cast<PlayerAction*>(actions->findExact(typeid(PlayerAction)));
    commonData_ = static_cast<PlayerCommonDataAction*>(actions->findExact(typeid(PlayerCommonDataAction)));
    dictionary_ = static_cast<PlayerDictionaryAction*>(actions->findExact(typeid(PlayerDictionaryAction)));
}

std::string SaveDataJsonGenerator::dateText() {
    const LibHelper::DateTime t = LibHelper::getDateTime();
    char text[64];
    // Zero-padded year, month, day, hour and minute; 64 bytes hold the 16 characters with room to
    // spare.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

void SaveDataJsonGenerator::generate() {
    GameMasterHandler* handler = actions_ != nullptr ? actions_->getHandler() : nullptr;
    nlohmann::json out = nlohmann::json::object();
    out["date"] = dateText();
    // stage_id is the key that StageLoadAction's start reads back.
    out["stage_id"] = handler ? handler->getStage() : 0;
    out["story_number"] = handler ? handler->getStoryNumber() : 0;
    out["difficulty"] = handler ? handler->getDifficulty() : 0;
    out["player"] = playerToJson();
    out["event_data"] = eventDataToJson();
    out["npc_data"] = npcDataToJson();
    // document_ changes only once the whole object is built.
    document_ = std::move(out);
}

nlohmann::json SaveDataJsonGenerator::playerToJson() const {
    nlohmann::json out = nlohmann::json::object();
    nlohmann::json using_ = nlohmann::json::object();
    nlohmann::json weapons = nlohmann::json::object();
    nlohmann::json unlocked = nlohmann::json::object();
    if (dictionary_) {
        const auto players = dictionary_->getPlayers();
        for (std::size_t i = 0; i < players.size(); ++i) {
            const auto list = players[i]->getSavedWeaponList();
            // Keyed by character index as text, the form LoadSaveDataAction reads back per
            // character.
            using_[std::to_string(i)] = list->getUsingWeaponIndex();
            weapons[std::to_string(i)] = list->toJson();
        }
        const auto types = dictionary_->getUnlockedTypes();
        // Unlocked types go in list order under keys 0, 1, 2 and so on, so the loader can rebuild
        // the same order.
        for (std::size_t i = 0; i < types.size(); ++i) unlocked[std::to_string(i)] = types[i];
    }
    out["using_weapon_index"] = std::move(using_);
    out["collect_weapons"] = std::move(weapons);
    out["unlocked_type"] = std::move(unlocked);
    // Only the active player's position and index are saved; on load that position goes to every
    // character.
    const auto player = playerAction_ ? playerAction_->getPlayer() : nullptr;
    const Vec3 position = player ? player->getPosition() : Vec3{};
    // The index is what the loader passes to changeType.
    out["type"] = player ? player->getIndex() : 0;
    out["position"] = {{"x", static_cast<double>(position.x)},
                       {"y", static_cast<double>(position.y)},
                       {"z", static_cast<double>(position.z)}};
    out["status"] = statusToJson();
    out["point"] = commonData_ ? commonData_->getPoint() : 0;
    // Without common data, point and stock items fall back to 0 and an empty object.
    out["stock_items"] = commonData_ ? commonData_->getSavedItemList()->toJson() : nlohmann::json::object();
    return out;
}

nlohmann::json SaveDataJsonGenerator::statusToJson() const {
    nlohmann::json out = nlohmann::json::object();
    if (!dictionary_) return out;
    const auto players = dictionary_->getPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& s = *players[i]->getStatus();
        // Each record has every key applyStatus reads, old_level included.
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

nlohmann::json SaveDataJsonGenerator::eventDataToJson() const {
    // Event and NPC data come from the common data's own toJson.
    return commonData_ ? commonData_->getSavedEventData()->toJson() : nlohmann::json::object();
}

nlohmann::json SaveDataJsonGenerator::npcDataToJson() const {
    return commonData_ ? commonData_->getSavedNpcData()->toJson() : nlohmann::json::object();
}

}  // namespace act
