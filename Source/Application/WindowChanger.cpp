/*
 * Reads the configuration document once at construction, turns it into a window mode and size
 * through settingFor, and applies both through LibHelper.
 */
#include "Application/WindowChanger.h"

#include "Resource/ResourceList.h"
#include "Resource/UserData/ConfigData.h"
#include "library/LibHelper/LibHelper.h"

namespace app {

WindowChanger::WindowChanger(std::shared_ptr<res::ResourceList> list) : list_(std::move(list)) {
    const auto setting = settingFor(list_->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->getDocument());
    LibHelper::setWindowMode(setting.windowed ? 1 : 0);
    if (setting.windowed) LibHelper::setWindowSize(setting.width, setting.height);
}

WindowChanger::WindowSetting WindowChanger::settingFor(const nlohmann::json& config) {
    // Null, {} and [] all count as no configuration.
    const bool empty = config.is_null() || ((config.is_object() || config.is_array()) && config.empty());
    if (empty) return {true, 1280, 720};
    // A document without a numeric "window_size" keeps the default window.
    const auto it = config.is_object() ? config.find("window_size") : config.end();
    if (it == config.end() || !it->is_number()) return {true, 1280, 720};
    // The number is cut to an int, so 1.7 selects 1 and 1280x720; any value other than 0, 1 or 2
    // gives {false, 0, 0}, full screen, and the constructor then sets no size.
    switch (static_cast<int>(it->get<double>())) {
        case 0: return {true, 848, 480};
        case 1: return {true, 1280, 720};
        case 2: return {true, 1920, 1080};
        default: return {false, 0, 0};
    }
}

}  // namespace app
