#pragma once
// The global progress resource (unlocked help pages, score history).
#include <memory>

#include "Resource/UserData/GrobalDataInfo.h"
#include "Resource/UserData/SaveData.h"

namespace res {

class GlobalData : public SaveData {
public:
    void init() override;
    void load() override;

    std::shared_ptr<GrobalDataInfo> getInfo() const { return info_; }
    // Writes the record as the global progress file.
    bool save();

private:
    std::shared_ptr<GrobalDataInfo> info_ = std::make_shared<GrobalDataInfo>();
};

}  // namespace res
