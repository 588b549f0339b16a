#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "Application/Application.h"
#include "Common/DebugSwitch.h"
#include "Application/GameMasterHandler.h"
#include "Application/Scene/SceneController.h"
#include "Resource/Images/CharacterMotion/NpcImage/NpcImage.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/SaveData.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "Resource/ResourceManifest.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace {

using res::files::Kind;

// Width and height from a PNG file's header.
std::pair<int, int> pngSize(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto be = [&](int o) { return h[o] << 24 | h[o + 1] << 16 | h[o + 2] << 8 | h[o + 3]; };
    return {be(16), be(20)};
}

TEST(SampleTree, HoldsEveryFileTheResourcesAskFor) {
    const auto root = restest::sampleTree() / "resource";
    int checked = 0;
    for (const auto& r : res::listDataFiles()) {
        const auto file = root / r.path.substr(1);
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << r.path;
        if (r.kind == Kind::SplitImage) {
            const auto [w, h] = pngSize(file);
            EXPECT_EQ(w, r.across * r.width) << r.path;
            EXPECT_EQ(h, r.down * r.height) << r.path;
        }
        ++checked;
    }
    EXPECT_GT(checked, 1700);  // the list is the whole tree, not a part of it
}

// Reads the centre 320x320 of the back screen (where the loading cells are drawn).
std::vector<uint8_t> centre() {
    LibHelper::gfx::flush();
    std::vector<uint8_t> p(320 * 320 * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(800, 380, 320, 320, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

// Pixels of a back-screen rectangle (top-left origin) that are not dark.
int brightPixels(int x, int y, int w, int h) {
    LibHelper::gfx::flush();
    std::vector<uint8_t> p(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());  // the back screen keeps its top row first
    int n = 0;
    for (size_t i = 0; i < p.size(); i += 4) n += p[i] + p[i + 1] + p[i + 2] > 300;
    return n;
}

TEST(SampleTree, StartupLoadFromTheArchiveFinishesWithoutFailures) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::ScratchDir dir;
    restest::linkSampleArchive();
    res::files::clearFailedLoads();
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    ASSERT_TRUE(LibHelper::isArchiveMode());
    driver.finishStartupLoading();
    EXPECT_FALSE(driver.application().getResourceLoader()->isStartupLoading());
    EXPECT_EQ(res::files::failedLoads(), std::vector<std::string>{});
    driver.runFrames(2);
}

TEST(SampleTree, StartupLoadFinishesWithoutFailuresAndTheGetUpAnimationMoves) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::ScratchDir dir;
    restest::linkSampleTree();
    const std::string config = "{\"bgm_vol\": 30, \"se_vol\": 70}";
    dir.write(LibHelper::userDataPath("config"), debugSwitch() ? config : res::SaveData::scramble(config));
    res::files::clearFailedLoads();
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    app::Application& app = driver.application();
    app.beginStartupLoading();
    // One more load that lasts until twenty loading frames have been seen.
    std::atomic<bool> hold{true};
    LibHelper::async::submit(
        [&hold] {
            while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        nullptr);
    std::vector<std::vector<uint8_t>> frames;
    while (app.getResourceLoader()->isStartupLoading() && frames.size() < 20000) {
        app.step();
        frames.push_back(centre());
        if (frames.size() == 20) hold = false;
    }
    EXPECT_FALSE(app.getResourceLoader()->isStartupLoading());
    EXPECT_FALSE(LibHelper::isArchiveMode());
    EXPECT_EQ(res::files::failedLoads(), std::vector<std::string>{});
    // The ten cells follow one another: consecutive frames differ and the
    // picture repeats every ten frames.
    ASSERT_GE(frames.size(), 11u) << "loading ended too soon to watch it";
    std::set<std::vector<uint8_t>> distinct(frames.begin(), frames.begin() + 10);
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(frames[0], frames[10]);

    // After loading: the NPCs share the player's and bosses' motions and the
    // configured volumes apply (the configuration file says 30 and 70).
    auto list = app.getResourceLoader()->getResourceList();
    EXPECT_EQ(list->at<res::NpcImage>(res::SLOT_NPC_IMAGE)->getSharedKinds().size(), 8u);
    auto player = app.getSceneController()->getHandler()->getSoundPlayer();
    EXPECT_EQ(player->getBgmVolume(), 30);
    EXPECT_EQ(player->getSeVolume(), 70);
    // The frame-rate figure is drawn with the digit pictures once a second has passed.
    driver.runFrames(70);
    EXPECT_GT(brightPixels(1790, 1020, 80, 45), 20);

    // The ending movie the stage flow plays opens and plays.
    const int movie = LibHelper::loadMovie("/movie/ending.mp4");
    ASSERT_GT(movie, 0);
    EXPECT_TRUE(LibHelper::isMovieImage(movie));
    LibHelper::playMovie(movie);
    EXPECT_EQ(LibHelper::getMovieState(movie), 1);
    LibHelper::deleteMovie(movie);
}

}  // namespace
