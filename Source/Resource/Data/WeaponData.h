#pragma once
// The weapon list and the random weapon-status table.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Resource/Resource.h"

namespace res {

class WeaponData : public Resource {
public:
    void init() override;
    void load() override;
    void release() override { init(); }

    // Parses both files, closes them and adds the weapon names to the name list.
    void parse();
    const nlohmann::json& getList() const { return list_; }
    const nlohmann::json& getTable() const { return table_; }

    // Every weapon name of every successful parse, in the list's key order.
    static std::vector<std::string>& getWeaponNames();

private:
    int listFile_ = 0;
    int tableFile_ = 0;
    nlohmann::json list_;
    nlohmann::json table_;
};

}  // namespace res
