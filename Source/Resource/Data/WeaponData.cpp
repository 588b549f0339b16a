/*
 * Opens the weapon list and the random-status table at load and parses both in parse(). A file
 * that parses to null leaves the document already held in place. Each list that does parse appends
 * its keys to a name list that every WeaponData shares.
 */
#include "Resource/Data/WeaponData.h"

#include "Resource/Data/JsonList.h"
#include "Resource/ResourceFiles.h"

namespace res {

namespace {

constexpr const char* kListPath = "/json_data/weapon_list.json";
constexpr const char* kTablePath = "/json_data/weapon_random_status_table.json";

}  // namespace

std::vector<std::string>& WeaponData::getWeaponNames() {
    // A function-local static: it is shared by all instances and is not cleared by init or
    // release, so a second successful parse appends the same names again.
    static std::vector<std::string> names;
    return names;
}

void WeaponData::init() {
    list_ = nullptr;
    table_ = nullptr;
}

void WeaponData::load() {
    listFile_ = files::openDataFile(kListPath);
    tableFile_ = files::openDataFile(kTablePath);
}

void WeaponData::parse() {
    nlohmann::json list = parseJsonList(&listFile_, kListPath);
    nlohmann::json table = parseJsonList(&tableFile_, kTablePath);
    // Null means the file was empty or unreadable; in that case the earlier document stays.
    if (!table.is_null()) table_ = std::move(table);
    if (!list.is_null()) {
        list_ = std::move(list);
        for (const auto& item : list_.items()) getWeaponNames().push_back(item.key());
    }
}

}  // namespace res
