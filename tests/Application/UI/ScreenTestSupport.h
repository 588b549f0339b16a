#pragma once
// Widgets drawn by the real game under Xvfb: a scene that runs the widgets a
// test gives it over a plain background, on the sample tree whose HUD pictures
// are replaced by solid-colour ones, so pixels tell which picture is where.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Application/Scene/Scene.h"
#include "TestSupport.h"

namespace widgettest {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);

// The screen behind every widget.
constexpr Rgb kBackground{30, 60, 90};

// Colours of the solid HUD pictures.
constexpr Rgb kBossBox{60, 60, 60}, kBossDamage{255, 255, 0}, kBossHealth{0, 200, 0};
constexpr Rgb kLifeEdge{200, 0, 0};
inline Rgb addEdgeColour(int n) { return {200, 40 + 40 * n, 0}; }
inline Rgb iconColour(int n) { return {0, 0, 100 + 40 * n}; }
inline Rgb exIconColour(int n) { return {100 + 40 * n, 0, 200}; }
constexpr Rgb kBomEdge{90, 90, 90}, kBomGauge{0, 255, 255}, kBomReady{255, 128, 0}, kMiraIcon{255, 0, 255},
    kAzumaIcon{128, 0, 255};

class WidgetScene : public app::Scene {
public:
    using Scene::Scene;
    int update() override;
    void draw() override;
    std::vector<std::function<void()>> updates;
    std::vector<std::function<void()>> draws;
};

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    GameMasterHandler* handler() const { return scene->getHandler(); }
    void frames(int n) { driver->runFrames(n); }
    static Rgb pixel(int x, int y);
    // Pixels of the colour inside a rectangle.
    static int count(Rgb colour, int x, int y, int w, int h);
    // The fonts and the shop panel (the HUD pictures are always there).
    static void loadMenuResources();

    static kwtest::ScratchDir* dir;
    static kwtest::FrameDriver* driver;
    std::shared_ptr<WidgetScene> scene;
};

}  // namespace widgettest
