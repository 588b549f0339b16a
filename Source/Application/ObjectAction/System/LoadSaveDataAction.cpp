/*
 * Reads the play data's current document and pushes its values into the handler, the characters
 * the dictionary lists and the common data. load checks the whole document first, then sets the
 * handler values and hands each part to an apply step. The sibling lookups in start must have run,
 * or the player, event and NPC parts are skipped.
 */
#include "Application/ObjectAction/System/LoadSaveDataAction.h"

#include <string>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GameObject/JsonRecord.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Common/Log.h"
#include "Resource/ResourceList.h"
#include "Resource/UserData/PlayData.h"
#include "Resource/UserData/PlayDocument.h"

namespace act {

namespace {

// Values of a checked document: every int is there and fits.
int intOf(const nlohmann::json& value) {
    // Starts at 0, which is what comes back if recordIntValue leaves it unchanged.
    int out = 0;
    obj::recordIntValue(value, out);
    return out;
}

int intAt(const nlohmann::json& record, const char* key) { return intOf(record.at(key)); }

// Optional parts use the play document's own emptiness test, so an empty record keeps the current
// values.
bool hasMembers(const nlohmann::json& record) { return !res::isEmptyPlayDocument(record); }

}  // namespace

void LoadSaveDataAction::start() {
    playerAction_ = findSibling<PlayerAction>();
    commonData_ = findSibling<PlayerCommonDataAction>();
    dictionary_ = findSibling<PlayerDictionaryAction>();
}

void LoadSaveDataAction::load() {
    const auto resources = getResourceList();
    const auto* play = resources ? resources->at<res::PlayData>(res::SLOT_PLAY_DATA) : nullptr;
    if (play == nullptr) return;
    const nlohmann::json& document = play->getCurrent();
    // An empty document is a new game: nothing is logged and nothing changes.
    if (res::isEmptyPlayDocument(document)) return;
    if (!res::isWellFormedPlayDocument(document)) {
        kwlog::write(kwlog::Level::Warning, kwlog::Area::Game,
                     "play document lacks or mistypes a value; not loaded, the game starts new");
        return;
    }
    // Story and difficulty go to the handler before any player data is applied.
    getHandler()->setStoryNumber(intAt(document, "story_number"));
    getHandler()->setDifficulty(intAt(document, "difficulty"));
    applyPlayer(document.at("player"));
    applyEventData(document.at("event_data"));
    applyNpcData(document.at("npc_data"));
}

void LoadSaveDataAction::applyPlayer(const nlohmann::json& player) {
    // Needs both siblings; if either is missing, no part of the player is applied.
    if (dictionary_ == nullptr || commonData_ == nullptr) return;
    const auto players = dictionary_->getPlayers();
    const nlohmann::json& p = player.at("position");
    const Vec3 position{static_cast<float>(p.at("x").get<double>()), static_cast<float>(p.at("y").get<double>()),
                        static_cast<float>(p.at("z").get<double>())};
    // Every character takes the one saved position, which the generator takes from the active
    // player.
    for (const auto& character : players) character->setPosition(position);
    dictionary_->changeType(intAt(player, "type"));
    if (hasMembers(player.at("status"))) applyStatus(player.at("status"));
    // A null point keeps the current point.
    if (!player.at("point").is_null()) commonData_->setPoint(intAt(player, "point"));
    if (hasMembers(player.at("stock_items"))) applyStockItems(player.at("stock_items"));
    const nlohmann::json& unlocked = player.at("unlocked_type");
    // The unlocked list is stored as an object keyed 0, 1, 2 and so on; it is cleared, then
    // rebuilt by reading those keys in order up to its size.
    if (hasMembers(unlocked)) {
        dictionary_->clearUnlockedTypes();
        for (std::size_t i = 0; i < unlocked.size(); ++i) dictionary_->unlockType(intOf(unlocked.at(std::to_string(i))));
    }
    const nlohmann::json& using_ = player.at("using_weapon_index");
    const nlohmann::json& weapons = player.at("collect_weapons");
    // Keys are character indices as text; a character whose key is absent keeps its weapon index
    // and weapons.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string key = std::to_string(i);
        if (hasMembers(using_) && using_.contains(key))
            players[i]->getSavedWeaponList()->setUsingWeaponIndex(intOf(using_.at(key)));
        if (hasMembers(weapons) && weapons.contains(key)) applyWeapons(static_cast<int>(i), weapons.at(key));
    }
}

void LoadSaveDataAction::applyStatus(const nlohmann::json& status) {
    if (dictionary_ == nullptr) return;
    const auto players = dictionary_->getPlayers();
    // Stops at the shorter of the two: with two characters and one record, only character 0
    // changes.
    for (std::size_t i = 0; i < players.size() && i < status.size(); ++i) {
        const nlohmann::json& r = status.at(std::to_string(i));
        obj::GOCPlayerStatus& s = *players[i]->getStatus();
        s.setLevel(intAt(r, "level"));
        // Documents without old_level use level for it.
        s.setOldLevel(r.contains("old_level") ? intAt(r, "old_level") : intAt(r, "level"));
        s.setHpMax(intAt(r, "hp_max"));
        s.setHp(intAt(r, "hp"));
        s.setBomCooldownTime(intAt(r, "bom_cooldown_time"));
        s.setBomTime(intAt(r, "bom_time"));
        s.setExperience(intAt(r, "experience"));
        s.setShotPower(intAt(r, "shot_power"));
        s.setMeleePower(intAt(r, "melee_power"));
        s.setHpUpCount(intAt(r, "hp_up_count"));
        s.setShotUpCount(intAt(r, "shot_up_count"));
        s.setMeleeUpCount(intAt(r, "melee_up_count"));
    }
}

void LoadSaveDataAction::applyStockItems(const nlohmann::json& stockItems) {
    if (commonData_ != nullptr) commonData_->getSavedItemList()->fromJson(getHandler(), stockItems);
}

void LoadSaveDataAction::applyWeapons(int character, const nlohmann::json& record) {
    // A negative or too large index is ignored.
    if (dictionary_ == nullptr || character < 0) return;
    const auto players = dictionary_->getPlayers();
    if (character >= static_cast<int>(players.size())) return;
    players[static_cast<std::size_t>(character)]->getSavedWeaponList()->fromJson(record);
}

void LoadSaveDataAction::applyEventData(const nlohmann::json& eventData) {
    // Event and NPC data are parsed by their own fromJson; without common data they are skipped.
    if (commonData_ != nullptr) commonData_->getSavedEventData()->fromJson(eventData);
}

void LoadSaveDataAction::applyNpcData(const nlohmann::json& npcData) {
    if (commonData_ != nullptr) commonData_->getSavedNpcData()->fromJson(npcData);
}

}  // namespace act
