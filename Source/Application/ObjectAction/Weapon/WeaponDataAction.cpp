/*
 * Builds a table from weapon name to weapon status out of the weapon data resource, parsing that
 * resource on first use. names_ keeps the names in the order the JSON object iterates them.
 * Records that the status generator rejects are logged and left out of both containers.
 */
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"

#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"
#include "Common/Log.h"
#include "Resource/Data/JsonList.h"
#include "Resource/Data/WeaponData.h"
#include "Resource/ResourceList.h"

namespace act {

res::WeaponData* parsedWeaponData(const BrimoEngineAbstruct& user) {
    const auto list = user.getResourceList();
    auto* data = list ? list->at<res::WeaponData>(res::SLOT_WEAPON_DATA) : nullptr;
    // The resource is parsed only while its document is empty, so later calls reuse the earlier
    // parse.
    if (data && res::isEmptyDocument(data->getList())) data->parse();
    return data;
}

std::optional<obj::GOWeaponStatus> readWeaponStatus(const std::string& name, const nlohmann::json& record) {
    obj::GOWeaponStatus status;
    if (!obj::GOWeaponStatusGenerator::generate(status, record)) {
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Game, "weapon \"%s\" of the weapon list is malformed; skipped",
                      name.c_str());
        return std::nullopt;
    }
    return status;
}

void WeaponDataAction::start() {
    // Clearing first lets start run again. A missing resource or a list that is not an object
    // leaves both containers empty.
    weapons_.clear();
    names_.clear();
    const res::WeaponData* data = parsedWeaponData(*this);
    if (!data || !data->getList().is_object()) return;
    for (const auto& member : data->getList().items()) {
        // A name already stored is skipped, so the first status read for it stays.
        if (weapons_.count(member.key()) != 0) continue;
        auto status = readWeaponStatus(member.key(), member.value());
        if (!status) continue;
        weapons_.emplace(member.key(), std::make_shared<obj::GOWeaponStatus>(std::move(*status)));
        names_.push_back(member.key());
    }
}

std::optional<obj::GOWeaponStatus> WeaponDataAction::getWeaponStatus(const std::string& name) const {
    const auto it = weapons_.find(name);
    if (it == weapons_.end()) return std::nullopt;
    // Returns a copy of the status, so callers cannot change the stored entry.
    return *it->second;
}

}  // namespace act
