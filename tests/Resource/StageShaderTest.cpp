/*
 * Draws with the game's shaders loaded from the sample tree and reads the back screen to check the
 * result. SetUp starts the library on a 640x360 window, loads ShaderBinary through a
 * ResourceLoader and stops the case if any file failed to load. TearDown unsets the user shaders,
 * deletes models and images and ends the library, but only when SetUp got as far as starting it.
 * The checks count lit pixels or read single pixels; they do not compare whole images.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstring>

#include "Resource/Model/MapModel.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Shader/ShaderBinary.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace {

// The game's shaders from the sample tree on a started library.
class StageShaders : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves started false, so TearDown does nothing.
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        restest::linkSampleTree();
        LibHelper::setWindowSize(640, 360);
        ASSERT_EQ(LibHelper::startLibrary(), 0);
        started = true;
        LibHelper::setDrawTarget(1);
        res::files::clearFailedLoads();
        loader = std::make_unique<res::ResourceLoader>();
        shaders = loader->get<res::ShaderBinary>();
        ASSERT_EQ(res::files::failedLoads(), std::vector<std::string>{});
    }
    void TearDown() override {
        if (!started) return;
        // The loader is destroyed while the library still runs, before the shaders are unset and
        // the library ends.
        loader.reset();
        LibHelper::setModelUserShader(0);
        LibHelper::setPixelShader(0);
        LibHelper::setVertexShader(0);
        LibHelper::deleteAllModels();
        LibHelper::deleteAllImages();
        LibHelper::endLibrary();
    }

    // The back screen's pixels (top row first).
    static std::vector<uint8_t> screen() {
        LibHelper::gfx::flush();
        // The back screen is read at 1920x1080, four bytes per pixel, even though the window is
        // 640x360.
        std::vector<uint8_t> p(1920 * 1080 * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1920, 1080, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }
    static int litPixels(const std::vector<uint8_t>& p) {
        int n = 0;
        // A pixel counts as lit when its red, green and blue together exceed 60.
        for (size_t i = 0; i < p.size(); i += 4) n += p[i] + p[i + 1] + p[i + 2] > 60;
        return n;
    }
    void setConstant(int buffer, float x, float y, float z) {
        // Writes the first three floats of a constant buffer and uploads it. A failed ASSERT
        // returns only from this helper, not from the case.
        auto* m = static_cast<float*>(LibHelper::getConstantBufferMemory(shaders->getConstantBuffer(buffer)));
        ASSERT_NE(m, nullptr);
        m[0] = x, m[1] = y, m[2] = z;
        LibHelper::updateConstantBuffer(shaders->getConstantBuffer(buffer));
    }

    kwtest::ScratchDir dir;
    bool started = false;
    std::unique_ptr<res::ResourceLoader> loader;
    res::ShaderBinary* shaders = nullptr;
};

TEST_F(StageShaders, StageModelDrawsWithTheNormalMappingShaders) {
    auto* map = loader->find<res::MapModel>();
    map->loadStageModels({2});
    ASSERT_GT(map->getVisual(2), 0);
    // The camera sits 900 up and 1900 back, looking at the origin. The same position goes into
    // constant buffer 1.
    LibHelper::setCameraNearFar(100, 27000);
    LibHelper::setZBuffer(1);
    LibHelper::setCameraPositionAndTarget(LibHelper::Vec3(0, 900, -1900), LibHelper::Vec3(0, 0, 0));
    setConstant(1, 0, 900, -1900);
    setConstant(0, 0, 0, 0);
    setConstant(2, 0.96f, 0, 0);
    // Buffers 1, 0 and 2 are bound to slots 4, 5 and 6 in that order.
    LibHelper::bindConstantBuffer(shaders->getConstantBuffer(1), 1, 4);
    LibHelper::bindConstantBuffer(shaders->getConstantBuffer(0), 1, 5);
    LibHelper::bindConstantBuffer(shaders->getConstantBuffer(2), 1, 6);

    LibHelper::clearScreen();
    LibHelper::drawModel(map->getVisual(2));
    // A reference picture from the built-in pipeline, so the case can show that the game's shaders
    // change what is drawn.
    const auto builtIn = screen();
    LibHelper::setModelUserShader(1);
    // Shader 0 is set as the pixel shader and shader 1 as the vertex shader; each must be accepted
    // with a return of 0.
    ASSERT_EQ(LibHelper::setPixelShader(shaders->getShader(0)), 0);
    ASSERT_EQ(LibHelper::setVertexShader(shaders->getShader(1)), 0);
    LibHelper::clearScreen();
    LibHelper::drawModel(map->getVisual(2));
    const auto own = screen();
    EXPECT_GT(litPixels(own), 1920 * 1080 / 4);  // the floor and walls fill much of the view
    EXPECT_NE(own, builtIn);                      // drawn by the game's shaders, not the built-in ones
}

TEST_F(StageShaders, PostEffectShowsTheWorldPictureOnPaper) {
    EXPECT_GT(shaders->getScreen(), 0);
    // The world-picture target is filled with solid red. It is then drawn to the back screen
    // through shader 2, with the paper and noise textures in slots 3 and 4.
    LibHelper::setDrawTargetAndClear(shaders->getScreen());
    LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(200, 40, 40), 1);
    LibHelper::setDrawTarget(1);
    LibHelper::clearScreen();
    LibHelper::setShaderTexture(2, shaders->getScreen());
    LibHelper::setShaderTexture(3, shaders->getPaperTexture());
    LibHelper::setShaderTexture(4, shaders->getNoiseTexture());
    ASSERT_EQ(LibHelper::setPixelShader(shaders->getShader(2)), 0);
    LibHelper::drawFullScreenShaderQuad();
    LibHelper::setPixelShader(0);
    const auto p = screen();
    // Byte offset of the pixel at row 540, column 960, the centre of the 1920x1080 screen.
    const size_t centre = (540 * 1920 + 960) * 4;
    EXPECT_GT(p[centre], 150);  // the red world picture comes through, a little papery
    EXPECT_LT(p[centre + 1], 100);
    EXPECT_LT(p[centre + 2], 100);
}

}  // namespace
