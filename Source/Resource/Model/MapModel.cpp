#include "Resource/Model/MapModel.h"

#include <cstdio>
#include <string>

#include "Application/Vocabulary/StageModelPaths.h"
#include "Common/Log.h"
#include "Resource/ResourceFiles.h"

namespace res {

void MapModel::init() {
    visual_.fill(0);
    distant_.fill(0);
    collision_.fill(0);
}

void MapModel::loadStageModels(const std::vector<int>& numbers) {
    const std::string dir = "/model/";
    for (int n : numbers) {
        const StageModelPath* r = findStageModelPath(n);
        if (!r) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Resource, "no stage model %d", n);
            continue;
        }
        const auto i = static_cast<std::size_t>(r->number);
        files::model(dir + std::string(r->model), &visual_[i]);
        files::model(dir + std::string(r->collision), &collision_[i]);
        if (r->distant.empty())
            distant_[i] = visual_[i];
        else
            files::model(dir + std::string(r->distant), &distant_[i]);
    }
    // Light from above and in front, so the floors and walls are shaded.
    files::createDirectionalLight(&light_, LibHelper::Vec3(0.5f, -1.0f, 0.5f));
    setLoaded(true);
}

void MapModel::release() {
    files::deleteAllModels();
    files::deleteAllLights();
    init();
    light_ = 0;  // the lights are gone: the next stage creates its own
}

}  // namespace res
