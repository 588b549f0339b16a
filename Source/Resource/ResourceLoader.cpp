#include "Resource/ResourceLoader.h"

#include <cstdio>

#include "Resource/Images/LoadingImage.h"
#include "Resource/UserData/ConfigData.h"
#include "Resource/UserData/GlobalData.h"
#include "library/LibHelper/LibHelper.h"

namespace res {

ResourceLoader::ResourceLoader()
    : component_(std::make_shared<component::ResourceComponent>()), list_(std::make_shared<ResourceList>()) {
    // Creation order: this is also the order of init and of the lookup scan.
    create<LoadingImage>(SLOT_LOADING_IMAGE);
    create<ConfigData>(SLOT_CONFIG_DATA);
    create<GlobalData>(SLOT_GLOBAL_DATA);
    component_->setupAll();
}

void ResourceLoader::startLoading() {
    state_ = 1;
    LibHelper::setAsyncLoad(1);
    animFrame_ = 0;
    loadFinished_ = false;
    phaseStart_ = LibHelper::getMillis();
}

bool ResourceLoader::pollLoading() {
    if (state_ != 1) return false;
    if (LibHelper::isAsyncLoadDone()) finishLoading();
    return true;
}

void ResourceLoader::finishLoading() {
    LibHelper::setAsyncLoad(0);
    state_ = 2;
    const float seconds = static_cast<float>(LibHelper::getMillis() - phaseStart_) / 1000.0f;
    char line[64];
    std::snprintf(line, sizeof line, "%f\n", static_cast<double>(seconds));
    LibHelper::writeLog(std::string("ロード時間（秒）：") + line);
    loadFinished_ = true;
}

void ResourceLoader::drawLoading() {
    auto* image = list_->at<LoadingImage>(SLOT_LOADING_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, image->getHandle(animFrame_), 1);
    animFrame_ = (animFrame_ + 1) % 10;
}

void ResourceLoader::drawSceneLoading() {
    auto* image = list_->at<LoadingImage>(SLOT_LOADING_IMAGE);
    LibHelper::drawRotaGraph(225.0f, 830.0f, 0.25, animFrame_ * 3.14 / 66, image->getHandle(12), 1);
    LibHelper::drawRotaGraph(1000.0f, 880.0f, 1.0, 0.0, image->getHandle(10), 1);
    ++animFrame_;
}

}  // namespace res
