/*
 * Checks that app::WindowChanger::settingFor turns a JSON config into a window setting, one table
 * row per config.
 */
#include <gtest/gtest.h>

#include "Application/WindowChanger.h"

using nlohmann::json;

TEST(WindowChanger, SettingForEachConfiguration) {
    struct Case {
        json config;
        bool windowed;
        int w, h;
    };
    // Configs that are null, empty, an array, or lack a numeric window_size give a 1280x720
    // window; sizes 0, 1 and 2 give 848x480, 1280x720 and 1920x1080; any other number, such as 3,
    // 7 or -1, gives a setting that is not windowed.
    const std::vector<Case> cases = {
        {json(), true, 1280, 720},
        {json::object(), true, 1280, 720},
        {json::array(), true, 1280, 720},
        {json{{"window_size", 0}}, true, 848, 480},
        {json{{"window_size", 1}}, true, 1280, 720},
        {json{{"window_size", 2}}, true, 1920, 1080},
        {json{{"window_size", 3}}, false, 0, 0},
        {json{{"window_size", 7}}, false, 0, 0},
        {json{{"window_size", -1}}, false, 0, 0},
        // Without a numeric size the window stays at its default.
        {json{{"bgm_vol", 3}}, true, 1280, 720},
        {json{{"window_size", "2"}}, true, 1280, 720},
    };
    for (const auto& c : cases) {
        const auto s = app::WindowChanger::settingFor(c.config);
        EXPECT_EQ(s.windowed, c.windowed) << c.config.dump();
        // Width and height are compared only for windowed results.
        if (c.windowed) {
            EXPECT_EQ(s.width, c.w) << c.config.dump();
            EXPECT_EQ(s.height, c.h) << c.config.dump();
        }
    }
}
