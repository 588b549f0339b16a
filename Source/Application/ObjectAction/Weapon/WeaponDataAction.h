#pragma once
// Every weapon of the weapon list by name, read once when the scene starts.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace res {
class WeaponData;
}

namespace act {

class WeaponDataAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Reads every weapon of the list, in the list's order; a name seen again
    // keeps its first status; a record the reader rejects is skipped.
    void start() override;

    // A copy of the named weapon; empty for a name the list does not hold.
    std::optional<obj::GOWeaponStatus> getWeaponStatus(const std::string& name) const;
    const std::vector<std::string>& getNames() const { return names_; }

private:
    std::map<std::string, std::shared_ptr<obj::GOWeaponStatus>> weapons_;
    std::vector<std::string> names_;
};

// The weapon data resource with its documents parsed (they are read on first use).
res::WeaponData* parsedWeaponData(const BrimoEngineAbstruct& user);
// The status of one weapon-list member; empty, with a log line naming it,
// when the reader rejects the record.
std::optional<obj::GOWeaponStatus> readWeaponStatus(const std::string& name, const nlohmann::json& record);

}  // namespace act
