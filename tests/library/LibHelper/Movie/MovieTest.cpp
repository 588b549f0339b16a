/*
 * Plays a generated movie through the library on a real display driven by a fake clock. Each test
 * checks the picture by reading one back-screen pixel, checks the sound by pulling samples from
 * the mixer, and checks how movie handles behave when used as image handles. colourMovie builds a
 * one-second clip, colourAt flushes batched drawing and classifies a pixel, and soundPeak mixes a
 * block and returns its loudest sample. The fixture starts the library and holds the sound device
 * so that samples are pulled only by these helpers. Tests are skipped when no display is present.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MovieWriter.h"
#include "SoundWriter.h"
#include "TestSupport.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/LibHelperMovie.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/SoundMixer.h"

namespace {

// Ten frames each of red, green and blue at 30 frames a second, with a second of sound.
tools::MovieContent colourMovie() {
    // 30 frames at 30 fps make one second. i / 10 picks the colour: frames 0–9 are red, 10–19
    // green and 20–29 blue.
    tools::MovieContent m;
    m.width = 64;
    m.height = 36;
    m.fps = 30;
    const uint8_t colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int i = 0; i < 30; ++i) {
        std::vector<uint8_t> frame;
        for (int p = 0; p < m.width * m.height; ++p)
            frame.insert(frame.end(), {colours[i / 10][0], colours[i / 10][1], colours[i / 10][2], 255});
        m.frames.push_back(frame);
    }
    // sweepTone(48000, 2, 48000) gives 48000 stereo frames at 48 kHz, one second of sound to match
    // the picture.
    m.sound = tools::sweepTone(48000, 2, 48000);
    return m;
}

// 'r', 'g' or 'b' for the strongest channel of a back-screen pixel; '-' when dark.
char colourAt(int x, int y) {
    // Flushing first makes queued draws reach the framebuffer before glReadPixels reads it.
    LibHelper::gfx::flush();
    uint8_t p[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    // With an alignment of 1, the read writes exactly the four bytes of p.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    const int best = std::max({p[0], p[1], p[2]});
    // A cleared screen stays below 128 and reads as '-'. On ties, red wins over green, and green
    // over blue.
    if (best < 128) return '-';
    return best == p[0] ? 'r' : best == p[1] ? 'g' : 'b';
}

float soundPeak(int frames) {
    // Output is interleaved stereo, so two floats per frame.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    LibHelper::sound::mixForTesting(out.data(), frames);
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    return peak;
}

class MovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        // On a skip, started_ stays false and TearDown does nothing.
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        LibHelper::setWindowSize(640, 360);
        ASSERT_EQ(LibHelper::startLibrary(), 0);
        started_ = true;
        LibHelper::sound::holdDeviceForTesting(true);
        LibHelper::setDrawTarget(1);
        LibHelper::clearScreen();
    }
    void TearDown() override {
        if (!started_) return;
        LibHelper::deleteAllImages();
        LibHelper::endLibrary();
    }

    kwtest::ScratchDir dir_;
    // Playback timing is expected to follow clock_.advance, which keeps the frame counts below
    // repeatable.
    kwtest::FakeClock clock_;
    bool started_ = false;
};

TEST_F(MovieTest, PlaysToItsEndFrameByFrame) {
    ASSERT_TRUE(tools::writeMp4("resource/movie/ending.mp4", colourMovie()));
    const int movie = LibHelper::loadMovie("/movie/ending.mp4");
    ASSERT_GT(movie, 0);
    EXPECT_TRUE(LibHelper::isMovieImage(movie));
    int w = 0, h = 0;
    ASSERT_EQ(LibHelper::getImageSize(movie, &w, &h), 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 36);
    // States used here: 0 is stopped or not started, 1 is playing, -1 is a bad handle.
    EXPECT_EQ(LibHelper::getMovieState(movie), 0);  // loaded, not started

    // The volume comes first and the handle second.
    EXPECT_EQ(LibHelper::setMovieVolume(200, movie), 0);
    EXPECT_EQ(LibHelper::playMovie(movie), 0);
    EXPECT_EQ(LibHelper::getMovieState(movie), 1);

    // One game frame every 16 ms until the movie says it has stopped.
    std::string seen;
    int frames = 0;
    bool heard = false;
    // The 200-frame cap stops the loop if the movie never reports that it has stopped.
    while (LibHelper::getMovieState(movie) == 1 && frames < 200) {
        LibHelper::clearScreen();
        EXPECT_EQ(LibHelper::drawMovie(0, 0, movie, 0), 0);
        const char c = colourAt(32, 18);
        // Only changes of colour are recorded, so "rgb" means the three colours appeared in order
        // with no colour coming back.
        if (seen.empty() || seen.back() != c) seen.push_back(c);
        // 800 mixed frames are about 16.7 ms at 48 kHz, close to the 16 ms step.
        heard = heard || soundPeak(800) > 0.05f;
        clock_.advance(16);
        ++frames;
    }
    EXPECT_EQ(seen, "rgb");
    EXPECT_TRUE(heard);  // its sound went through the mixer
    // One second in 16 ms steps is 62.5 frames. The 60–70 range allows for when the end is
    // noticed.
    EXPECT_GE(frames, 60);  // one second of movie
    EXPECT_LE(frames, 70);
    EXPECT_EQ(LibHelper::getMovieState(movie), 0);
    // The last picture stays.
    LibHelper::clearScreen();
    // After the movie ends, drawing still shows its final blue frame.
    LibHelper::drawMovie(0, 0, movie, 0);
    EXPECT_EQ(colourAt(32, 18), 'b');

    // Played again it starts over.
    EXPECT_EQ(LibHelper::playMovie(movie), 0);
    // Playing again rewinds at once, so the first drawn frame is red.
    EXPECT_EQ(LibHelper::getMovieState(movie), 1);
    LibHelper::clearScreen();
    LibHelper::drawMovie(0, 0, movie, 0);
    EXPECT_EQ(colourAt(32, 18), 'r');

    EXPECT_EQ(LibHelper::deleteMovie(movie), 0);
    // After deletion, every call on the handle fails with -1, including a second delete.
    EXPECT_EQ(LibHelper::getMovieState(movie), -1);
    EXPECT_EQ(LibHelper::playMovie(movie), -1);
    EXPECT_EQ(LibHelper::deleteMovie(movie), -1);
}

TEST_F(MovieTest, VolumeReachesTheMixer) {
    ASSERT_TRUE(tools::writeMp4("resource/movie/ending.mp4", colourMovie()));
    const int movie = LibHelper::loadMovie("/movie/ending.mp4");
    ASSERT_GT(movie, 0);
    EXPECT_EQ(LibHelper::setMovieVolume(0, movie), 0);
    LibHelper::playMovie(movie);
    // getMovieState is called after each clock step. The test relies on that call, not on drawing,
    // to let the movie advance and feed the mixer.
    clock_.advance(100);
    LibHelper::getMovieState(movie);
    // Volume 0 is expected to give exact silence, not just quiet output.
    EXPECT_EQ(soundPeak(4800), 0.0f);
    EXPECT_EQ(LibHelper::setMovieVolume(999, movie), 0);  // clamped to full
    clock_.advance(100);
    LibHelper::getMovieState(movie);
    EXPECT_GT(soundPeak(4800), 0.1f);
    LibHelper::deleteMovie(movie);
}

TEST_F(MovieTest, MissingOrBrokenFilesFailAtOnce) {
    // A missing file fails at load time with -1.
    EXPECT_EQ(LibHelper::loadMovie("/movie/none.mp4"), -1);
    dir_.write("resource/movie/text.mp4", "this is not a movie");
    EXPECT_EQ(LibHelper::loadMovie("/movie/text.mp4"), -1);
    // A sound-only file has no picture.
    dir_.write("resource/movie/sound.ogg", tools::encodeOgg(tools::sweepTone(4800, 2, 48000), 2, 48000));
    // A file with only an audio track is rejected because there is no picture.
    EXPECT_EQ(LibHelper::loadMovie("/movie/sound.ogg"), -1);

    // Bad handles, and an image without a movie.
    EXPECT_EQ(LibHelper::playMovie(-1), -1);
    EXPECT_EQ(LibHelper::getMovieState(0), -1);
    // 12345 was never issued as a handle.
    EXPECT_EQ(LibHelper::setMovieVolume(100, 12345), -1);
    const int plain = LibHelper::images::create(4, 4);
    EXPECT_FALSE(LibHelper::isMovieImage(plain));
    // On an ordinary image, movie calls succeed as no-ops and report state 0, not -1.
    EXPECT_EQ(LibHelper::playMovie(plain), 0);
    EXPECT_EQ(LibHelper::getMovieState(plain), 0);
}

TEST_F(MovieTest, MovieWhoseImageWasDeletedIsDropped) {
    ASSERT_TRUE(tools::writeMp4("resource/movie/ending.mp4", colourMovie()));
    int movie = LibHelper::loadMovie("/movie/ending.mp4");
    ASSERT_GT(movie, 0);
    LibHelper::playMovie(movie);
    const int kept = movie;
    // deleteImage takes the handle by pointer and may clear it, so a copy is kept in order to
    // query the old handle afterwards.
    LibHelper::deleteImage(&movie);
    EXPECT_EQ(LibHelper::getMovieState(kept), -1);
    EXPECT_FALSE(LibHelper::isMovieImage(kept));
}

}  // namespace

// loadImage recognises a movie file and returns a handle that works with the movie calls.
TEST_F(MovieTest, ImageLoadOfAMovieFileOpensTheMovie) {
    ASSERT_TRUE(tools::writeMp4("resource/movie/ending.mp4", colourMovie()));
    int movie = 0;
    LibHelper::loadImage("/movie/ending.mp4", &movie);
    ASSERT_GT(movie, 0);
    EXPECT_TRUE(LibHelper::isMovieImage(movie));
    EXPECT_EQ(LibHelper::playMovie(movie), 0);
    EXPECT_EQ(LibHelper::getMovieState(movie), 1);
    LibHelper::deleteImage(&movie);
    // deleteImage sets the caller's int to 0.
    EXPECT_EQ(movie, 0);

    int missing = 0;
    LibHelper::loadImage("/movie/none.mp4", &missing);
    // A missing file leaves -1 in the output int.
    EXPECT_EQ(missing, -1);
}
