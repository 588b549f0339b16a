/*
 * Runs every resource's load on a fresh loader while a Listing is live, so the loads only record
 * their requests. It then keeps the first request for each path.
 */
#include "Resource/ResourceManifest.h"

#include <set>
#include <string>

#include "Application/Vocabulary/StageModelPaths.h"
#include "Resource/Model/MapModel.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/SaveData.h"

namespace res {

std::vector<files::Request> listDataFiles() {
    ResourceLoader loader;
    files::Listing listing;
    const auto list = loader.getResourceList();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        Resource* r = (*list)[slot];
        if (dynamic_cast<SaveData*>(r)) continue;  // user data, not data tree files
        r->load();
    }
    std::vector<int> numbers;
    for (const StageModelPath& p : STAGE_MODEL_PATHS) numbers.push_back(p.number);
    // Every stage model number is listed, not only one stage's, so the list covers all the model
    // files.
    list->at<MapModel>(SLOT_MAP_MODEL)->loadStageModels(numbers);

    std::vector<files::Request> out;
    std::set<std::string> seen;
    for (const files::Request& r : listing.requests())
        if (seen.insert(r.path).second) out.push_back(r);
    return out;
}

}  // namespace res
