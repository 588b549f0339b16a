/*
 * Starts the application on the sample tree for drawing tests, puts a callback scene in the title
 * slot, and reads pixels back from the back-screen framebuffer. The constructor returns early
 * without a display or when the driver fails to start, leaving ready() false, and
 * ComponentDrawingTest::SetUp skips on that. A test's component is updated and drawn through the
 * scene's callbacks, which TearDown clears before the component is destroyed.
 */
#include "GameDrawing.h"

#include <epoxy/gl.h>

#include <ostream>
#include <vector>

#include "Application/Application.h"
#include "Application/GameMasterHandler.h"
#include "Application/Scene/SceneController.h"
#include "PngWriter.h"
#include "SampleTree.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperInput.h"
#include "library/LibHelper/Platform.h"

namespace kwtest {

GameDrawing::GameDrawing() {
    if (!haveDisplay()) return;
    restest::linkSampleTree();
    driver_ = std::make_unique<FrameDriver>();
    if (!driver_->started()) return;
    driver_->finishStartupLoading();
    auto* controller = driver_->application().getSceneController();
    scene_ = std::make_shared<CallbackScene>(controller->getHandler());
    // From now on, the frames the driver runs update and draw this scene in the title slot.
    controller->setScene(app::SCENE_TITLE, scene_);
    ready_ = true;
}

GameMasterHandler* GameDrawing::handler() const {
    return driver_->application().getSceneController()->getHandler();
}

namespace {

std::vector<uint8_t> readBackScreen(int x, int y, int w, int h) {
    // Pending batched drawing is flushed first, so the read sees everything drawn so far.
    LibHelper::gfx::flush();
    // Four bytes per pixel, with the size computed in size_t so that w * h * 4 cannot overflow
    // int.
    std::vector<uint8_t> p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    // Rows are packed with no padding, matching the buffer size computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

}  // namespace

Pixel GameDrawing::pixel(int x, int y) {
    const auto p = readBackScreen(x, y, 1, 1);
    return {p[0], p[1], p[2]};
}

void GameDrawing::save(const std::string& path) {
    // The whole 1920 by 1080 back screen is read and written.
    tools::writePng(path, 1920, 1080, readBackScreen(0, 0, 1920, 1080));
}

std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

void ComponentDrawingTest::SetUp() {
    if (!drawing->ready()) GTEST_SKIP() << "no display";
    handler = drawing->handler();
    handler->set2DMode(false);
    component = std::make_unique<component::ObjectActionComponent>(handler);
}

void ComponentDrawingTest::TearDown() {
    if (drawing != nullptr && drawing->ready()) {
        // Both callbacks capture this and use the component, so they are cleared before
        // component.reset() and no later frame reaches a destroyed component.
        drawing->scene().onUpdate = nullptr;
        drawing->scene().onDraw = nullptr;
        LibHelper::clearInputForTesting();
    }
    component.reset();
}

void ComponentDrawingTest::show() {
    component->startAll();
    // Both callbacks are installed only after startAll, so the first frame that runs them sees
    // started actions.
    drawing->scene().onUpdate = [this] { component->updateAll(); };
    drawing->scene().onDraw = [this] {
        LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(40, 70, 60), 1);
        component->drawAll();
    };
}

}  // namespace kwtest
