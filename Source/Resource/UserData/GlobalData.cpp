/*
 * Moves the global progress record to and from the "global" file; a missing or refused file leaves
 * the record's defaults.
 */
#include "Resource/UserData/GlobalData.h"

namespace res {

void GlobalData::init() { info_ = std::make_shared<GrobalDataInfo>(); }

void GlobalData::load() {
    const nlohmann::json document = readDocument("global", GrobalDataInfo::isWellFormed);
    if (!document.is_null()) info_->fromJson(document);
}

bool GlobalData::save() { return writeDocument("global", info_->toJson()); }

}  // namespace res
