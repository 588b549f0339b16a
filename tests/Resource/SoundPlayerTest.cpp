/*
 * Checks the sound player against the library mixer running on a dummy audio driver. The mixer
 * advances only when a case calls mixForTesting. The fixture loads the sample tree's SoundData
 * through a ResourceLoader and builds a SoundPlayer on that loader's resource list, so the player
 * and the case use the same sound handles. Loudness is the RMS of mixed samples, compared as a
 * ratio to the same track at library volume 255, so each track's own level cancels out. Cases
 * cover volume doubling, configured-volume clamping, BGM fade-out, the damage effect blocking
 * others, and loop points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/ConfigData.h"
#include "SampleSounds.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/SoundMixer.h"

namespace {

namespace snd = LibHelper::sound;

// The sample tree's sounds loaded into a resource table, on a mixer that
// only moves when the test mixes.
class SoundPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps any audio driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        snd::startMixer();
        // The device is held, so the mixer produces samples only through mixForTesting and
        // playback does not drift between calls.
        snd::holdDeviceForTesting(true);
    }
    static void TearDownTestSuite() { snd::endMixer(); }

    void SetUp() override {
        restest::linkSampleTree();
        sounds = loader.get<res::SoundData>();
        player = std::make_shared<app::SoundPlayer>(loader.getResourceList());
    }

    // Root mean square of the next frames the mixer gives.
    static float rms(int frames) {
        // Two floats per frame, for the two stereo channels.
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        snd::mixForTesting(out.data(), frames);
        double sum = 0;
        for (float s : out) sum += static_cast<double>(s) * s;
        // The squares are summed in double so that tens of thousands of samples lose no precision
        // before the square root.
        return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
    }
    // Loudness of a handle's first frames at a library volume, played alone.
    float loudnessAt(int handle, int volume) {
        LibHelper::setSoundVolume(volume, handle);
        // Rewinding makes every measurement cover the same opening samples, so the ratios compare
        // like with like.
        LibHelper::setSoundPosition(0, handle);
        return rms(2000);
    }

    kwtest::ScratchDir dir;
    res::ResourceLoader loader;
    res::SoundData* sounds = nullptr;
    std::shared_ptr<app::SoundPlayer> player;
};

TEST_F(SoundPlayerTest, VolumesReachTheLibraryDoubled) {
    const int bgm = sounds->getBgm(0), se = sounds->getSe(26);
    ASSERT_GT(bgm, 0);
    LibHelper::playSound(bgm, LibHelper::SOUND_PLAY_LOOP, 1);
    const float full = loudnessAt(bgm, 255);
    ASSERT_GT(full, 0.01f);

    // BGM volume 50 reaches the library as 100, so the level relative to full is
    // gain(100)/gain(255). SE volume 0 is why the effect below plays but mixes to silence.
    player->setVolume(50, 0);
    LibHelper::setSoundPosition(0, bgm);
    EXPECT_NEAR(rms(2000) / full, snd::volumeToGain(100) / snd::volumeToGain(255), 1e-3f);
    LibHelper::stopSound(bgm);
    player->playSe(26);
    EXPECT_EQ(LibHelper::isSoundPlaying(se), 1);
    EXPECT_EQ(rms(1000), 0.0f);
}

// A volume the document lacks is heard at its default.
TEST_F(SoundPlayerTest, ConfiguredVolumesAreClampedAndMissingOnesReadAsDefaults) {
    auto& config = loader.getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->getDocument();
    struct Case {
        nlohmann::json document;
        int bgm, se;
    };
    // Null and empty documents give 100 for both volumes. Out-of-range values clamp, so 150
    // becomes 100 and -20 becomes 0, 1e300 becomes 100, and 45.9 becomes 45.
    const Case cases[] = {
        {nullptr, 100, 100},
        {nlohmann::json::object(), 100, 100},
        {{{"bgm_vol", 30}}, 30, 100},
        {{{"se_vol", 30}}, 100, 30},
        {{{"bgm_vol", 30}, {"se_vol", 70}}, 30, 70},
        {{{"bgm_vol", 150}, {"se_vol", -20}}, 100, 0},
        {{{"bgm_vol", 1e300}, {"se_vol", 45.9}}, 100, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.dump());
        // The volumes are reset before each case so that no case can pass on a value left by the
        // one before.
        player->setVolume(100, 100);
        // config is a reference into ConfigData's document, so this assignment changes what
        // loadConfigVolume reads.
        config = c.document;
        player->loadConfigVolume();
        EXPECT_EQ(player->getBgmVolume(), c.bgm);
        EXPECT_EQ(player->getSeVolume(), c.se);
    }
}

TEST_F(SoundPlayerTest, FadeLowersTheTrackAndStopsItAtTheEnd) {
    const int bgm = sounds->getBgm(3);
    player->fadeOutBgm(60);  // nothing current: nothing happens
    player->playBgm(3);
    EXPECT_EQ(player->getCurrentBgm(), 3);
    const float full = loudnessAt(bgm, 255);
    // The fade starts from library volume 200. One step of the 120-step fade leaves 198, 119 steps
    // leave 1, and the 120th step stops the track.
    LibHelper::setSoundVolume(200, bgm);

    player->fadeOutBgm(120);
    // fadeOutBgm hands the track to the fade and clears the current track at once.
    EXPECT_EQ(player->getCurrentBgm(), -1);
    player->pauseBgm();  // no current track: the fading one plays on
    EXPECT_EQ(LibHelper::isSoundPlaying(bgm), 1);
    const float ratio255 = snd::volumeToGain(255);
    player->updateFade();
    LibHelper::setSoundPosition(0, bgm);
    EXPECT_NEAR(rms(2000) / full, snd::volumeToGain(198) / ratio255, 1e-3f);
    // 118 more steps, making 119 in all.
    for (int i = 1; i < 119; ++i) player->updateFade();
    LibHelper::setSoundPosition(0, bgm);
    EXPECT_NEAR(rms(2000) / full, snd::volumeToGain(1) / ratio255, 1e-4f);
    EXPECT_EQ(LibHelper::isSoundPlaying(bgm), 1);
    player->updateFade();  // the 120th step ends the fade
    EXPECT_EQ(LibHelper::isSoundPlaying(bgm), 0);
    EXPECT_EQ(rms(1000), 0.0f);

    // A track played during a fade is not lowered, nor stopped when it would have ended.
    player->playBgm(3);
    player->fadeOutBgm(10);
    player->playBgm(5);
    // Twenty steps outlast the 10-step fade: track 3 stops at the fade's end, and track 5, started
    // during the fade, keeps playing.
    for (int i = 0; i < 20; ++i) player->updateFade();
    EXPECT_EQ(LibHelper::isSoundPlaying(sounds->getBgm(5)), 1);
    EXPECT_EQ(LibHelper::isSoundPlaying(bgm), 0);
    player->stopAllBgm();
}

TEST_F(SoundPlayerTest, DamageSoundBlocksOtherEffectsWhilePlaying) {
    // Both handles are taken before playing so that their playing state can be read directly from
    // the library.
    const int damage = sounds->getSe(app::SoundPlayer::kPlayerOut), select = sounds->getSe(26);
    player->playSe(app::SoundPlayer::kPlayerOut);
    ASSERT_EQ(LibHelper::isSoundPlaying(damage), 1);
    player->playSe(26);
    player->playSe(app::SoundPlayer::kPlayerOut);  // itself included
    EXPECT_EQ(LibHelper::isSoundPlaying(select), 0);
    rms(48000);  // longer than any effect
    EXPECT_EQ(LibHelper::isSoundPlaying(damage), 0);
    player->playSe(26);
    EXPECT_EQ(LibHelper::isSoundPlaying(select), 1);
    // With effects muted, a newly requested effect does not start at all.
    player->setSeMute(true);
    player->stopAllSe();
    player->playSe(26);
    EXPECT_EQ(LibHelper::isSoundPlaying(select), 0);
}

TEST_F(SoundPlayerTest, MusicLoopsWithItsLoopPoints) {
    // Loop points must be set before playing, or the tracks would loop without them.
    sounds->setLoopPositions();
    const int title = sounds->getBgm(0), novel = sounds->getBgm(18);
    EXPECT_EQ(sounds->getBgm(10), 0);  // no file for these three
    EXPECT_EQ(sounds->getBgm(14), 0);
    EXPECT_EQ(sounds->getBgm(17), 0);
    player->playBgm(0);
    LibHelper::playSound(novel, LibHelper::SOUND_PLAY_LOOP, 1);
    // 3.5 s at the mixer's rate: half a second past the tunes' end.
    rms(48000 * 7 / 2);
    // Half a second at the sample music's own rate. The title track wraps to 0 and plays on to
    // about there, while the novel track wraps to its loop start plus the same half second. Both
    // are checked within 2 samples.
    const int64_t past = tools::kSampleMusicRate / 2;
    EXPECT_EQ(LibHelper::isSoundPlaying(title), 1);
    EXPECT_NEAR(static_cast<double>(snd::playPositionForTesting(title)), static_cast<double>(past), 2.0);
    EXPECT_NEAR(static_cast<double>(snd::playPositionForTesting(novel)),
                static_cast<double>(tools::kSampleMusicLoopStart + past), 2.0);
    player->stopAllBgm();
    LibHelper::stopSound(novel);
}

}  // namespace
