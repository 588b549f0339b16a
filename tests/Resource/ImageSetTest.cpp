/*
 * Tests image sets by the paths they list for their indexes, and loads them against the sample
 * tree with no drawing. After init every handle is 0; after load the used slots hold positive
 * handles and unused slots stay 0. release puts handles back to 0, and a reload gives new values.
 * A file that fails to load leaves -1 in only its own slots and is recorded in the failed-load
 * list, which the failure test clears before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Resource/Images/DifficultyMenuImage.h"
#include "Resource/Images/EventImage.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/Images/NovelImage.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceFiles.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "ResourceTestUtil.h"

namespace {

using kwtest::pathsOf;

TEST(ImageSet, FilesAreThoseOfTheirIndexes) {
    res::LayerScreenImage layer;
    const auto help = pathsOf(layer);
    // Index 8 (1 + 7) of the layer-screen list is the melee help picture.
    EXPECT_EQ(help[1 + 7], "/image/GUI/LayerScreen/Help/melee.png");
    res::DifficultyMenuImage menu;
    EXPECT_EQ(pathsOf(menu)[3], "/image/GUI/DifficultyMenu/very_hard.png");
    res::ScoreBoradImage hud;
    const auto hudPaths = pathsOf(hud);
    EXPECT_NE(std::find(hudPaths.begin(), hudPaths.end(), "/image/GUI/ScoreBoard/Difficulty/unknown.png"), hudPaths.end());
    EXPECT_EQ(std::count_if(hudPaths.begin(), hudPaths.end(),
                            [](const std::string& p) { return p.find("/CutIn/") != std::string::npos; }),
              8 + 1);  // cut-ins 0-7 and the bullet name
    res::NovelImage novel;
    const auto novelPaths = pathsOf(novel);
    EXPECT_EQ(novelPaths[15], "/image/Novel/Characters/mira_level_1/body.png");  // id 12 second
    EXPECT_EQ(std::count_if(novelPaths.begin(), novelPaths.end(),
                            [](const std::string& p) { return p.find("/npc_1/") != std::string::npos; }),
              15);
    res::FontImage fonts;
    const auto fontPaths = pathsOf(fonts);
    // The title font file is listed twice because two font slots load from it, the plain and the
    // edged title, as the failure test shows.
    EXPECT_EQ(std::count(fontPaths.begin(), fontPaths.end(), "/image/Font/erif-title.dft"), 2);
}

// The sets loaded from the sample tree (no window: the pictures are decoded, not drawn).
class LoadedSet : public ::testing::Test {
protected:
    // Each test links the sample tree first so loads find its resource folder.
    void SetUp() override { restest::linkSampleTree(); }
    kwtest::ScratchDir dir;
};

TEST_F(LoadedSet, EveryHandleStartsEmptyAndUnusedSlotsStayEmpty) {
    res::ScoreBoradImage hud;
    res::NovelImage novel;
    res::EventImage events;
    // init runs through the Resource base for all three sets and leaves every handle at 0 before
    // anything loads.
    for (res::Resource* r : {static_cast<res::Resource*>(&hud), static_cast<res::Resource*>(&novel),
                             static_cast<res::Resource*>(&events)})
        r->init();
    EXPECT_EQ(hud.getBossHpBar(), 0);
    EXPECT_EQ(hud.getCutIn(3), 0);
    EXPECT_EQ(novel.getCharacter(0).eyes[2], 0);
    EXPECT_EQ(events.getHandle(1), 0);
    hud.load();
    novel.load();
    events.load();
    EXPECT_GT(hud.getCutIn(7), 0);
    // Cut-in 8 is past the eight cells and stays 0 after load.
    EXPECT_EQ(hud.getCutIn(8), 0);
    // Event slot 0 is never filled; slots 1 to 4 are.
    EXPECT_EQ(events.getHandle(0), 0);
    for (int i = 1; i <= 4; ++i) EXPECT_GT(events.getHandle(i), 0);
    EXPECT_GT(novel.getCharacter(14).eyebrows[3], 0);
    EXPECT_EQ(novel.getCharacter(0).bodies[1], 0);  // only the body state is loaded
    // Ids 1 to 4 keep an empty first body as well.
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(novel.getCharacter(id).bodies[0], 0);
}

TEST_F(LoadedSet, BombPicturesAreNewHandlesAfterEachReload) {
    res::PlayerBomImage bomb;
    bomb.init();
    EXPECT_EQ(bomb.getMira()->getDial(), 0);
    EXPECT_EQ(bomb.getMira()->getLevel1()->getPunchHand(), 0);
    bomb.load();
    const int dial = bomb.getMira()->getDial(), cutIn = bomb.getAzuma()->getCutIn();
    EXPECT_GT(dial, 0);
    EXPECT_GT(bomb.getMira()->getLevel1()->getPunchHand(), 0);
    // release zeroes every handle, including those of nested character sets.
    bomb.release();
    EXPECT_EQ(bomb.getMira()->getDial(), 0);
    EXPECT_EQ(bomb.getAzuma()->getCutIn(), 0);
    bomb.load();
    EXPECT_GT(bomb.getMira()->getDial(), 0);
    // Reloading makes new handles, so a value kept from before release must not be used again.
    EXPECT_NE(bomb.getMira()->getDial(), dial);
    EXPECT_NE(bomb.getAzuma()->getCutIn(), cutIn);
}

TEST(ImageSetFailures, MissingFilesLeaveMinusOneInTheirSlotsOnly) {
    kwtest::ScratchDir dir;
    // The sample tree is only copied from here, never linked, so files left uncopied are missing.
    const auto tree = restest::sampleTree() / "resource";
    auto copy = [&](const std::string& p) {
        std::filesystem::create_directories((dir.path() / "resource" / p).parent_path());
        std::filesystem::copy_file(tree / p, dir.path() / "resource" / p);
    };
    copy("image/Particle/Abnormal/Thunder/anim_0000.png");
    copy("image/Particle/Abnormal/Thunder/anim_0002.png");
    copy("image/GUI/Text/OriginalNumber.png");
    for (const char* f : {"erif-title.dft", "erif-lore.dft"}) copy(std::string("image/Font/") + f);

    res::files::clearFailedLoads();
    res::ParticleImage particles;
    particles.init();
    particles.load();
    EXPECT_GT(particles.getThunder()[0], 0);
    // Only anim_0001 was left out: its slot alone is -1 while its neighbours load.
    EXPECT_EQ(particles.getThunder()[1], -1);
    EXPECT_GT(particles.getThunder()[2], 0);
    // The clear effect comes from one sheet, so its missing file sets every cell to -1, cell 9
    // included.
    EXPECT_EQ(particles.getClear(9), -1);  // a sheet: all its cells

    res::FontImage fonts;
    fonts.load();
    const int title = fonts.getFont(res::FontImage::ERIF_TITLE), titleEdged = fonts.getFont(res::FontImage::ERIF_TITLE_EDGED);
    EXPECT_GT(title, 0);
    EXPECT_GT(titleEdged, 0);
    // Both title fonts come from the one copied file but get distinct handles.
    EXPECT_NE(title, titleEdged);
    EXPECT_GT(fonts.getFont(res::FontImage::ERIF_LORE_EDGED), 0);
    // Rounded-Select.dft was not copied, so that font slot is -1.
    EXPECT_EQ(fonts.getFont(res::FontImage::SELECT), -1);
    // The digits are cut from OriginalNumber.png, which was copied.
    for (int d = 0; d < 10; ++d) EXPECT_GT(fonts.getDigit(d), 0);
    const auto& failed = res::files::failedLoads();
    // Failed paths are kept relative to the resource folder, with a leading slash.
    EXPECT_NE(std::find(failed.begin(), failed.end(), "/image/Particle/Abnormal/Thunder/anim_0001.png"), failed.end());
    EXPECT_NE(std::find(failed.begin(), failed.end(), "/image/Font/Rounded-Select.dft"), failed.end());
    res::files::clearFailedLoads();
}

}  // namespace
