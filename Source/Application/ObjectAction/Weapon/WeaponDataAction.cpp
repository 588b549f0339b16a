#include "Application/ObjectAction/Weapon/WeaponDataAction.h"

#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"
#include "Resource/Data/JsonList.h"
#include "Resource/Data/WeaponData.h"
#include "Resource/ResourceList.h"

namespace act {

std::optional<obj::GOWeaponStatus> WeaponDataAction::getWeaponStatus(const std::string& name) const {
    auto* data = getResourceList()->at<res::WeaponData>(res::SLOT_WEAPON_DATA);
    if (data == nullptr) return std::nullopt;
    if (res::isEmptyDocument(data->getList())) data->parse();
    const nlohmann::json& list = data->getList();
    if (!list.is_object() || !list.contains(name)) return std::nullopt;
    obj::GOWeaponStatus status;
    if (!obj::GOWeaponStatusGenerator::generate(status, list[name])) return std::nullopt;
    return status;
}

}  // namespace act
