#include "SampleMovie.h"

#include <cmath>

#include "MovieWriter.h"
#include "SampleCanvas.h"

namespace tools {


namespace {

constexpr const char* kCredits[] = {"KARUVENI NADORO", "", "MIRA", "AZUMA", "SHIZUKU", "MIYAKO", "",
                                    "THANK YOU FOR PLAYING"};
// Painted at a quarter of the screen and scaled up four times, which keeps the tree quick to make.
constexpr int kScale = 4;

// The game draws the movie unscaled, so it has the screen's size: the sun sets while the
// credit rolls up, under a gold plate at the top left.
void paintCredits(float t, std::vector<uint8_t>& rgba) {
    Canvas c(kSampleMovieWidth / kScale, kSampleMovieHeight / kScale, hsv(230 + 40 * t, 0.5f, 0.25f));
    c.fillCircle(380, 60 + 150 * t, 35, hsv(40 - 30 * t, 0.8f, 1.0f));
    c.fillRect(kSampleMovieCornerX / kScale, kSampleMovieCornerY / kScale, 100, 30, {230, 180, 40, 255});
    c.text(60, 25, "ENDING", 18, {60, 30, 10, 255});
    float y = 250 - 200 * t;
    for (const char* line : kCredits) {
        c.text(240, y, line, 16, {230, 230, 255, 255}, {20, 20, 40, 255}, 1);
        y += 22;
    }
    rgba = c.pixels();
}

}  // namespace

bool writeSampleMovie(const std::string& file) {
    MovieContent movie;
    movie.width = kSampleMovieWidth;
    movie.height = kSampleMovieHeight;
    movie.paintWidth = kSampleMovieWidth / kScale;
    movie.paintHeight = kSampleMovieHeight / kScale;
    movie.fps = 15;  // a slow credit needs few frames
    movie.frameCount = kSampleMovieSeconds * movie.fps;
    movie.paintFrame = [&](int f, std::vector<uint8_t>& rgba) {
        paintCredits(static_cast<float>(f) / static_cast<float>(movie.frameCount), rgba);
    };
    const int samples = kSampleMovieSeconds * 48000;
    for (int i = 0; i < samples; ++i) {
        const float s = static_cast<float>(i) / 48000.0f;
        const float chord = 0.12f * (std::sin(2 * 3.14159265f * 262 * s) + std::sin(2 * 3.14159265f * 330 * s) +
                                     std::sin(2 * 3.14159265f * 392 * s));
        const float fade = std::min(1.0f, 2.0f * (1.0f - s / static_cast<float>(kSampleMovieSeconds)));
        movie.sound.push_back(chord * fade);
        movie.sound.push_back(chord * fade);
    }
    return writeMp4(file, movie);
}

}  // namespace tools
