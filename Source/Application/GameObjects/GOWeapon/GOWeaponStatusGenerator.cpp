/*
 * Converts between a weapon record in JSON and a GOWeaponStatus. generate reads all nine keys into
 * locals first and only then copies them into the status, so a failed read leaves the status as it
 * was. Text goes through toAcp on the way in and toUtf8 on the way out. Enchant lists are objects
 * keyed "0", "1", and so on, which enchantsToJson writes and readEnchants expects, so a record
 * produced by toJson reads back.
 */
#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"

#include <string>

#include "Application/GameObjects/GameObject/JsonRecord.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

namespace {

bool readEnchants(const nlohmann::json& record, const char* key, std::vector<GOWeaponEnchant>& out) {
    const auto it = record.find(key);
    // A list must be a JSON object, not an array; an array or any other type fails the whole
    // record.
    if (it == record.end() || !it->is_object()) return false;
    // Keys are looked up as "0" up to size - 1, so any gap fails: {"0": ..., "2": ...} has size 2
    // but no "1".
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json* e = recordMember(*it, i);
        GOWeaponEnchant enchant;
        if (!e || !readRecordString(*e, "name", enchant.name) || !readRecordInt(*e, "level", enchant.level) ||
            !readRecordInt(*e, "time", enchant.time))
            return false;
        out.push_back(std::move(enchant));
    }
    return true;
}

nlohmann::json enchantsToJson(const std::vector<GOWeaponEnchant>& list) {
    nlohmann::json out = nlohmann::json::object();
    for (std::size_t i = 0; i < list.size(); ++i)
        out[std::to_string(i)] = {{"name", list[i].name}, {"level", list[i].level}, {"time", list[i].time}};
    return out;
}

}  // namespace

bool GOWeaponStatusGenerator::generate(GOWeaponStatus& status, nlohmann::json record) {
    std::string name, lore;
    int movePattern = 0, hitDamage = 0, counterDamage = 0, chargeTime = 0, gpathicType = 0;
    std::vector<GOWeaponEnchant> hits, counters;
    // The && chain stops at the first failing key. Ints here also accept booleans and floats,
    // which are truncated, through readRecordInt.
    const bool ok = record.is_object() && readRecordString(record, "name", name) &&
                    readRecordString(record, "lore", lore) && readRecordInt(record, "move_pattern", movePattern) &&
                    readRecordInt(record, "hit_damage", hitDamage) &&
                    readRecordInt(record, "counter_damage", counterDamage) &&
                    readRecordInt(record, "charge_time", chargeTime) &&
                    readRecordInt(record, "gpathic_type", gpathicType) &&
                    readEnchants(record, "hit_enchant_list", hits) &&
                    readEnchants(record, "counter_enchant_list", counters);
    if (!ok) {
        logRecordProblem("malformed weapon record skipped (a key missing or of another type)");
        return false;
    }
    status.setName(LibHelper::toAcp(name));
    status.setLore(LibHelper::toAcp(lore));
    status.setMovePattern(movePattern);
    status.setHitDamage(hitDamage);
    status.setCounterDamage(counterDamage);
    status.setChargeTime(chargeTime);
    status.setGpathicType(gpathicType);
    // Enchants are appended, so generating into a status that already has lists adds to them
    // instead of replacing them.
    for (auto& e : hits) status.addHitEnchant(std::move(e));
    for (auto& e : counters) status.addCounterEnchant(std::move(e));
    return true;
}

nlohmann::json GOWeaponStatusGenerator::toJson(const GOWeaponStatus& status) {
    return {{"name", LibHelper::toUtf8(status.getName())},
            {"lore", LibHelper::toUtf8(status.getLore())},
            {"gpathic_type", status.getGpathicType()},
            {"move_pattern", status.getMovePattern()},
            {"hit_damage", status.getHitDamage()},
            {"counter_damage", status.getCounterDamage()},
            {"charge_time", status.getChargeTime()},
            {"hit_enchant_list", enchantsToJson(status.getHitEnchantList())},
            {"counter_enchant_list", enchantsToJson(status.getCounterEnchantList())}};
}

}  // namespace obj
