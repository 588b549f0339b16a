/*
 * Drives the sound mixer directly through SDL's dummy audio driver. The device is held, so samples
 * come only when a test calls mixForTesting, and the output is compared with exactly what the test
 * wrote. pattern makes distinctive test signals, asStored reproduces the 16-bit rounding that a
 * WAV applies, and decodeOggFile decodes a reference copy with libvorbisfile. expectFrames and
 * expectSilent compare ranges of interleaved stereo frames. The mixer starts once for the whole
 * suite and every test shares it, while each test gets a fresh scratch directory. Tests cover
 * one-shot and looped play, Ogg loop tags, resuming, seeking, volume, overlapping plays, rate
 * conversion, bad input, asynchronous loading and pushed streams.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "SoundWriter.h"
#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/SoundMixer.h"

namespace {

namespace snd = LibHelper::sound;

// Stereo frames with a different value almost every frame.
std::vector<float> pattern(int frames, int channels = 2) {
    std::vector<float> v;
    for (int i = 0; i < frames; ++i) {
        // (i * 37) % 2001 - 1000 falls in -1000..1000, and dividing by 4000 gives ±0.25. For
        // example, i = 1 gives -963 / 4000 = -0.24075. Because 37 shares no factor with 2001, no
        // value repeats within 2001 frames.
        const float l = static_cast<float>((i * 37) % 2001 - 1000) / 4000.0f;
        v.push_back(l);
        // The right channel is -0.5 times the left, so a swapped or duplicated channel would show
        // up. For mono, only the left value is kept.
        if (channels == 2) v.push_back(-0.5f * l);
    }
    return v;
}

// What a 16-bit WAV of the pattern holds, as stereo floats.
std::vector<float> asStored(const std::vector<float>& samples, int channels = 2) {
    std::vector<float> out;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The value is encoded by 32767 and decoded by 32768. For example, 0.25 becomes 8191.75,
        // rounds to 8192, and reads back as exactly 0.25.
        const float q = static_cast<float>(std::lround(samples[i] * 32767.0f)) / 32768.0f;
        out.push_back(q);
        // Mono samples are written to both channels, the way the mixer outputs mono.
        if (channels == 1) out.push_back(q);
    }
    return out;
}

class SoundMixer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // An overwrite flag of 0 means an SDL_AUDIODRIVER value already set in the environment is
        // kept.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        snd::startMixer();
        snd::holdDeviceForTesting(true);  // only the tests pull samples
    }
    static void TearDownTestSuite() { snd::endMixer(); }

    int load(const std::string& path, const std::string& bytes) {
        // loadSound paths are relative to the "resource" folder of the scratch directory.
        dir.write("resource" + path, bytes);
        return LibHelper::loadSound(path);
    }
    int loadPattern(int frames = 1000) { return load("/SE/pattern.wav", tools::encodeWav(pattern(frames), 2, 48000)); }
    static std::vector<float> mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        // mixForTesting fills frames * 2 interleaved floats.
        snd::mixForTesting(out.data(), frames);
        return out;
    }

    kwtest::ScratchDir dir;
};

// Arguments count frames and are doubled to index floats. An ASSERT failure inside this void
// helper only leaves the helper, so the calling test keeps running.
void expectFrames(const std::vector<float>& got, size_t gotFrom, const std::vector<float>& want, size_t wantFrom,
                  size_t frames, float gain = 1.0f, float tolerance = 1e-6f) {
    for (size_t i = 0; i < 2 * frames; ++i) {
        ASSERT_NEAR(got[2 * gotFrom + i], gain * want[2 * wantFrom + i], tolerance)
            << "frame " << gotFrom + i / 2 << " against " << wantFrom + i / 2;
    }
}

void expectSilent(const std::vector<float>& got, size_t from, size_t frames) {
    // Silence must be exactly 0.0f, not merely close to it.
    for (size_t i = 2 * from; i < 2 * (from + frames); ++i) ASSERT_EQ(got[i], 0.0f) << "frame " << i / 2;
}

TEST_F(SoundMixer, OncePlaysTheSoundThenStops) {
    const int h = loadPattern();
    ASSERT_GT(h, 0);
    const auto stored = asStored(pattern(1000));
    // Kinds 0 and 1 are both expected to play through once and then stop.
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        // The third argument of 1 starts from the top. Passing 0 resumes from the stored position.
        LibHelper::playSound(h, kind, 1);
        EXPECT_EQ(LibHelper::isSoundPlaying(h), 1);
        const auto out = mix(1200);
        expectFrames(out, 0, stored, 0, 1000);
        // The 200 frames past the 1000-frame end must be exact zeros, and the play must report
        // that it has stopped.
        expectSilent(out, 1000, 200);
        EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);
    }
    // Kinds other than 0, 1 and 2 play nothing.
    for (int kind : {3, -1}) {
        LibHelper::playSound(h, kind, 1);
        EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);
    }
    expectSilent(mix(100), 0, 100);
}

TEST_F(SoundMixer, LoopedPlayRunsUntilStopped) {
    const int h = loadPattern();
    const auto stored = asStored(pattern(1000));
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    const auto out = mix(2500);
    expectFrames(out, 0, stored, 0, 1000);
    expectFrames(out, 1000, stored, 0, 1000);
    expectFrames(out, 2000, stored, 0, 500);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 1);
    // 2500 frames through a 1000-frame loop leave the play 2500 mod 1000 = 500 frames in.
    EXPECT_EQ(snd::playPositionForTesting(h), 500);
    EXPECT_EQ(LibHelper::stopSound(h), 0);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);
    expectSilent(mix(50), 0, 50);
}

// Reference decode of an Ogg file straight through, as stereo floats.
std::vector<float> decodeOggFile(const std::string& path) {
    OggVorbis_File vf;
    std::vector<float> out;
    // On open failure the vector stays empty, and the size assertion in the caller fails.
    if (ov_fopen(path.c_str(), &vf) != 0) return out;
    float** pcm = nullptr;
    int section = 0;
    long n;
    // Each read returns frames per channel, up to 4096. A return of 0 at the end or a negative
    // error ends the loop.
    while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
        for (long i = 0; i < n; ++i) {
            out.push_back(pcm[0][i]);
            // The decoder reads two channels, and it is only used on stereo files here.
            out.push_back(pcm[1][i]);
        }
    ov_clear(&vf);
    return out;
}

TEST_F(SoundMixer, OggLoopCommentsWrapAtTheRightSample) {
    const int frames = 48000;
    const auto bytes = tools::encodeOgg(tools::sweepTone(frames, 2, 48000), 2, 48000,
                                        {"TITLE=loop", "LOOPSTART=12000", "LOOPLENGTH=24000"});
    ASSERT_FALSE(bytes.empty());
    const int h = load("/bgm/loop.ogg", bytes);
    ASSERT_GT(h, 0);
    const auto ref = decodeOggFile((dir.path() / "resource/bgm/loop.ogg").string());
    // The reference decode must keep the full 48000 frames.
    ASSERT_EQ(ref.size(), static_cast<size_t>(2 * frames));

    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    std::vector<float> out;
    // The running totals are 997, 20997, 34000 and 40000, so the wrap at 36000 lands 2000 frames
    // inside the last chunk.
    for (int chunk : {997, 20000, 13003, 6000}) {  // 40000 frames in uneven pieces
        const auto part = mix(chunk);
        out.insert(out.end(), part.begin(), part.end());
    }
    // Up to the loop end (12000 + 24000) straight, then back at 12000.
    expectFrames(out, 0, ref, 0, 36000, 1.0f, 1e-5f);
    expectFrames(out, 36000, ref, 12000, 4000, 1.0f, 1e-5f);
    // This confirms the straight-through content really differs after the wrap, so the loop check
    // cannot pass by coincidence.
    EXPECT_GT(std::fabs(out[2 * 36000 + 100] - ref[2 * 36000 + 100]), 1e-3f);  // the content differs there
    // The 4000 frames past the wrap, added to the loop start of 12000, give 16000.
    EXPECT_EQ(snd::playPositionForTesting(h), 16000);

    // Played once, the same file runs to its end and ignores the loop.
    LibHelper::stopSound(h);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
    // The extra 100 frames check for silence after the end.
    const auto once = mix(frames + 100);
    expectFrames(once, 0, ref, 0, frames, 1.0f, 1e-5f);
    expectSilent(once, frames, 100);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);

    // The loop start moved in milliseconds: 100 ms is sample 4800; -1 goes back to the file's.
    EXPECT_EQ(LibHelper::setSoundLoopPosition(100, h), 0);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    const auto moved = mix(36010);
    expectFrames(moved, 36000, ref, 4800, 10, 1.0f, 1e-5f);
    LibHelper::stopSound(h);
    // Passing -1 restores the file's LOOPSTART of 12000.
    EXPECT_EQ(LibHelper::setSoundLoopPosition(-1, h), 0);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    const auto reset = mix(36010);
    expectFrames(reset, 36000, ref, 12000, 10, 1.0f, 1e-5f);
    LibHelper::stopSound(h);
}

TEST_F(SoundMixer, OggWithoutLoopCommentsLoopsWhole) {
    const auto tone = tools::sweepTone(4800, 1, 48000);
    // LOOPSTART 90000 lies past the 4800-frame sound, so the tags are ignored and the whole sound
    // loops.
    const int h = load("/bgm/whole.ogg", tools::encodeOgg(tone, 1, 48000, {"LOOPSTART=90000", "LOOPLENGTH=5"}));
    ASSERT_GT(h, 0);  // a loop outside the sound is ignored
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    const auto out = mix(4800 + 50);
    // The output is compared with itself: from frame 4800 it must repeat frame 0 onward.
    expectFrames(out, 4800, out, 0, 50);
    // Mono comes out on both channels.
    EXPECT_EQ(out[2 * 100], out[2 * 100 + 1]);
    // This guards against both channels being zero, which would also pass the equality check.
    EXPECT_NE(out[2 * 100], 0.0f);
    LibHelper::stopSound(h);
}

TEST_F(SoundMixer, StopAndResumeFromTheStoppedPosition) {
    const int h = loadPattern();
    const auto stored = asStored(pattern(1000));
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    mix(300);
    LibHelper::stopSound(h);
    // Stopping keeps the position at 300.
    EXPECT_EQ(snd::playPositionForTesting(h), 300);
    expectSilent(mix(100), 0, 100);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 0);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 1);
    auto out = mix(800);  // 300..999, then wraps to 0
    expectFrames(out, 0, stored, 300, 700);
    expectFrames(out, 700, stored, 0, 100);
    // Resuming a sound that plays changes nothing; from the top starts again.
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 0);
    out = mix(10);
    // The earlier 300 + 800 frames left the position at 1100, wrapped to 100. Resuming while
    // playing leaves it there.
    expectFrames(out, 0, stored, 100, 10);
    LibHelper::stopSound(h);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    out = mix(10);
    expectFrames(out, 0, stored, 0, 10);
    // A once play that ended resumes from the top.
    LibHelper::stopSound(h);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
    mix(1000);
    // Exactly 1000 frames finish a one-shot play of the 1000-frame sound.
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 0);
    out = mix(10);
    expectFrames(out, 0, stored, 0, 10);
    LibHelper::stopSound(h);
}

TEST_F(SoundMixer, SetPositionMovesThePlay) {
    const int h = loadPattern();
    const auto stored = asStored(pattern(1000));
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
    mix(10);
    // This position counts frames, unlike setSoundLoopPosition's milliseconds: output resumes at
    // stored frame 640.
    EXPECT_EQ(LibHelper::setSoundPosition(640, h), 0);
    const auto out = mix(400);
    expectFrames(out, 0, stored, 640, 360);
    // 1000 - 640 = 360 frames remain, then silence follows.
    expectSilent(out, 360, 40);
    EXPECT_EQ(LibHelper::setSoundPosition(5000, h), 0);  // past the end: nothing left to play
    // Resuming at 5000, past the end, stops the play immediately.
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 0);
    mix(5);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);
}

TEST_F(SoundMixer, VolumeZeroIsSilentAndFullIsUnchanged) {
    const int h = loadPattern();
    const auto stored = asStored(pattern(1000));
    const struct {
        int volume;
        float gain;
    } cases[] = {{0, 0.0f}, {-20, 0.0f}, {255, 1.0f}, {400, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(LibHelper::setSoundVolume(c.volume, h), 0);
        LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
        expectFrames(mix(500), 0, stored, 0, 500, c.gain);
        LibHelper::stopSound(h);
    }
    // Between them the gain falls on a decibel curve: about -12 dB at 128.
    EXPECT_NEAR(20.0 * std::log10(snd::volumeToGain(128)), -12.0, 0.1);
    float last = 0.0f;
    // Starting last at 0 also requires volume 1 to give a gain above zero, and each step to rise
    // strictly.
    for (int v = 1; v <= 255; ++v) {
        ASSERT_GT(snd::volumeToGain(v), last);
        last = snd::volumeToGain(v);
    }
    // A volume set while playing applies to the play at once.
    LibHelper::setSoundVolume(255, h);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
    mix(100);
    LibHelper::setSoundVolume(128, h);
    // Frames 100–199 already carry the new gain, with no ramp.
    expectFrames(mix(100), 0, stored, 100, 100, snd::volumeToGain(128));
    LibHelper::stopSound(h);
    LibHelper::setSoundVolume(255, h);
}

TEST_F(SoundMixer, ThreeOverlappingPlaysOfOneSound) {
    const int h = loadPattern();
    const auto stored = asStored(pattern(1000));
    std::vector<float> out;
    for (int i = 0; i < 3; ++i) {
        LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
        // Each play takes its own buffer, so the count climbs 1, 2, 3.
        EXPECT_EQ(snd::playingBuffersForTesting(h), i + 1);
        const auto part = mix(100);
        out.insert(out.end(), part.begin(), part.end());
    }
    const auto rest = mix(1000);
    out.insert(out.end(), rest.begin(), rest.end());
    for (size_t f = 0; f < 1300; ++f) {
        for (size_t c = 0; c < 2; ++c) {
            float want = 0.0f;
            for (size_t start : {0u, 100u, 200u})
                if (f >= start && f - start < 1000) want += stored[2 * (f - start) + c];
            ASSERT_NEAR(out[2 * f + c], want, 1e-5f) << "frame " << f;
        }
    }
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);

    // A fourth play takes over the buffer that started first.
    for (int i = 0; i < 3; ++i) {
        LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
        mix(100);
    }
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
    // The count stays at 3 and the position reads 0, the start of the new play.
    EXPECT_EQ(snd::playingBuffersForTesting(h), 3);
    EXPECT_EQ(snd::playPositionForTesting(h), 0);
    LibHelper::stopSound(h);
    // stopSound stops every buffer of the handle.
    EXPECT_EQ(snd::playingBuffersForTesting(h), 0);
}

TEST_F(SoundMixer, OtherRatesKeepTheirLength) {
    const auto mono = pattern(1000, 1);
    const int h = load("/SE/slow.wav", tools::encodeWav(mono, 1, 24000));
    ASSERT_GT(h, 0);
    const auto stored = asStored(mono, 1);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
    const auto out = mix(1000);
    // 1000 output frames consumed 500 source frames at 24 kHz, a ratio of 2.
    EXPECT_EQ(snd::playPositionForTesting(h), 500);  // positions count the file's own samples
    for (size_t k = 0; k < 499; ++k) {
        ASSERT_NEAR(out[4 * k], stored[2 * k], 1e-6f);
        // Even output frames match source samples. Odd ones are the midpoint of neighbouring
        // samples, a linear interpolation. Limiting k to under 499 keeps k + 1 within the consumed
        // frames.
        ASSERT_NEAR(out[4 * k + 2], 0.5f * (stored[2 * k] + stored[2 * k + 2]), 1e-6f);
        ASSERT_EQ(out[4 * k], out[4 * k + 1]);
    }
    mix(999);
    // The 1000-frame source needs 2000 output frames. After 1999 it is still playing, and 2 more
    // end it.
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 1);
    mix(2);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 0);
    // 10 ms of a 24 kHz sound is 240 of its samples.
    ASSERT_EQ(LibHelper::setSoundLoopPosition(10, h), 0);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    mix(2001);
    // 10 ms at 24 kHz is 240 samples. After 2001 output frames the play has wrapped once, back to
    // 240.
    EXPECT_EQ(snd::playPositionForTesting(h), 240);
    LibHelper::stopSound(h);
}

TEST_F(SoundMixer, BadFilesAndHandles) {
    EXPECT_EQ(LibHelper::loadSound("/SE/missing.wav"), -1);
    EXPECT_EQ(load("/SE/text.wav", "not a sound at all"), -1);
    const auto ogg = tools::encodeOgg(tools::sweepTone(4800, 2, 48000), 2, 48000);
    // Truncated Ogg and WAV data are rejected at load time while loading is synchronous.
    EXPECT_EQ(load("/bgm/cut.ogg", ogg.substr(0, 60)), -1);
    auto wav = tools::encodeWav(pattern(100), 2, 48000);
    EXPECT_EQ(load("/SE/cut.wav", wav.substr(0, 30)), -1);

    // Handle 0, a negative handle and one never issued must all fail. playSound is only checked
    // for not disturbing the others.
    for (int bad : {-1, 0, 99999}) {
        SCOPED_TRACE(bad);
        LibHelper::playSound(bad, LibHelper::SOUND_PLAY_BACK, 1);
        EXPECT_EQ(LibHelper::stopSound(bad), -1);
        EXPECT_EQ(LibHelper::isSoundPlaying(bad), -1);
        EXPECT_EQ(LibHelper::setSoundVolume(100, bad), -1);
        EXPECT_EQ(LibHelper::setSoundPosition(0, bad), -1);
        EXPECT_EQ(LibHelper::setSoundLoopPosition(0, bad), -1);
        EXPECT_EQ(LibHelper::deleteSound(bad), -1);
    }
    const int h = loadPattern();
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_LOOP, 1);
    EXPECT_EQ(LibHelper::deleteSound(h), 0);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), -1);
    // Deleting a playing sound silences it immediately.
    expectSilent(mix(10), 0, 10);
}

TEST_F(SoundMixer, AsynchronousLoadDecodesOnAWorker) {
    const auto ogg = tools::encodeOgg(tools::sweepTone(48000, 2, 48000), 2, 48000);
    dir.write("resource/bgm/a.ogg", ogg);
    dir.write("resource/bgm/broken.ogg", "OggS but nothing else");
    LibHelper::setAsyncLoad(1);
    const int h = LibHelper::loadSound("/bgm/a.ogg");
    const int broken = LibHelper::loadSound("/bgm/broken.ogg");
    // A missing file fails at once, while a broken one only fails after decoding.
    EXPECT_EQ(LibHelper::loadSound("/bgm/none.ogg"), -1);  // missing: known at once
    EXPECT_GT(h, 0);
    EXPECT_GT(broken, 0);
    // While decoding is pending, the handle is valid and accepts settings.
    EXPECT_NE(LibHelper::isSoundPlaying(h), -1);
    EXPECT_EQ(LibHelper::setSoundVolume(255, h), 0);
    LibHelper::async::drain();
    // Asynchronous mode is switched off again because the mixer and loader settings are shared
    // with later tests.
    LibHelper::setAsyncLoad(0);
    EXPECT_TRUE(LibHelper::isAsyncLoadDone());
    // A failed decode invalidates its handle.
    EXPECT_EQ(LibHelper::isSoundPlaying(broken), -1);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
    EXPECT_EQ(LibHelper::isSoundPlaying(h), 1);
    const auto out = mix(1000);
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // A peak above 0.2 shows that decoded audio is playing at the volume set before decoding
    // finished.
    EXPECT_GT(peak, 0.2f);
    LibHelper::stopSound(h);
}

TEST_F(SoundMixer, StreamsPlayWhatIsPushed) {
    // Streams take interleaved stereo float frames pushed by the caller.
    const int s = snd::openStream();
    const auto stored = pattern(300);
    snd::pushStream(s, stored.data(), 300);
    EXPECT_EQ(snd::streamQueued(s), 300);
    auto out = mix(200);
    expectFrames(out, 0, stored, 0, 200);
    // streamQueued counts frames not yet mixed: 300 - 200 = 100.
    EXPECT_EQ(snd::streamQueued(s), 100);
    snd::setStreamPaused(s, true);
    expectSilent(mix(50), 0, 50);
    snd::setStreamPaused(s, false);
    snd::setStreamVolume(s, 0);
    // Pausing keeps queued frames, but volume 0 still consumes them: these 50 frames use up frames
    // 200–249.
    expectSilent(mix(50), 0, 50);
    snd::setStreamVolume(s, 255);
    out = mix(100);
    // Only frames 250–299 remain, and after them the stream outputs silence instead of waiting.
    expectFrames(out, 0, stored, 250, 50);
    expectSilent(out, 50, 50);
    snd::closeStream(s);
    // A closed stream reports nothing queued.
    EXPECT_EQ(snd::streamQueued(s), 0);
}

}  // namespace
