#pragma once
// Applies the configured window size once, at start-up.
#include <memory>

#include <nlohmann/json.hpp>

namespace res {
class ResourceList;
}

namespace app {

class WindowChanger {
public:
    explicit WindowChanger(std::shared_ptr<res::ResourceList> list);

    // The window mode and size a configuration document asks for.
    struct WindowSetting {
        bool windowed;
        int width;
        int height;
    };
    static WindowSetting settingFor(const nlohmann::json& config);

private:
    std::shared_ptr<res::ResourceList> list_;
};

}  // namespace app
