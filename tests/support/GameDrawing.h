#pragma once
// Drawing game objects inside the running application: a scene whose update
// and draw the test supplies, and read-back of the back screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/Scene/Scene.h"
#include "TestSupport.h"

namespace kwtest {

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

// A scene that runs the test's update and draw each frame and stays.
class CallbackScene : public app::Scene {
public:
    using Scene::Scene;
    std::function<void()> onUpdate;
    std::function<void()> onDraw;
    int update() override {
        if (onUpdate) onUpdate();
        applyRequest();
        return getNext();
    }
    void draw() override {
        if (onDraw) onDraw();
    }
};

// The application started on the sample data tree, start-up loading done,
// with a callback scene in the title slot.
class GameDrawing {
public:
    GameDrawing();
    bool ready() const { return ready_; }
    GameMasterHandler* handler() const;
    CallbackScene& scene() { return *scene_; }
    FrameDriver& driver() { return *driver_; }

    // One pixel of the back screen as the last frame left it (x, y from the top left).
    static Pixel pixel(int x, int y);
    // Writes the back screen as a PNG (for looking at a failure).
    static void save(const std::string& path);

private:
    ScratchDir dir_;
    std::unique_ptr<FrameDriver> driver_;
    std::shared_ptr<CallbackScene> scene_;
    bool ready_ = false;
};

std::ostream& operator<<(std::ostream& os, const Pixel& p);

// The test's own actions run and drawn by the game over a plain background, so that
// nothing else of the game changes their pictures. One application for the whole
// suite, a fresh component for each test.
class ComponentDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { drawing = new GameDrawing(); }
    static void TearDownTestSuite() {
        delete drawing;
        drawing = nullptr;
    }
    // Skipped without a display; an empty component on the handler, in 3D play.
    void SetUp() override;
    // The scene runs nothing more, the keys are let go and the component goes.
    void TearDown() override;
    // Starts the component's actions: from the next frame on the scene updates and draws them.
    void show();
    void frames(int n) { drawing->driver().runFrames(n); }
    Image screen() { return drawing->driver().captureBackScreenImage(); }

    static inline GameDrawing* drawing = nullptr;
    GameMasterHandler* handler = nullptr;
    std::unique_ptr<component::ObjectActionComponent> component;
};

}  // namespace kwtest
