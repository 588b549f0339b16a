#include "SampleMovie.h"

#include <cmath>

#include "MovieWriter.h"
#include "SampleCanvas.h"

namespace tools {

bool writeSampleMovie(const std::string& file) {
    MovieContent movie;
    movie.width = 480;
    movie.height = 272;
    movie.fps = 30;
    const int frames = kSampleMovieSeconds * movie.fps;
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f) / static_cast<float>(frames);
        Canvas c(movie.width, movie.height, hsv(230 + 40 * t, 0.5f, 0.25f));
        // The sun sets while the credit rolls up.
        c.fillCircle(380, 60 + 150 * t, 36, hsv(40 - 30 * t, 0.8f, 1.0f));
        const int y = static_cast<int>(240 - 200 * t);
        c.label(240, static_cast<float>(y), "ENDING", 5, {255, 255, 255, 255});
        c.label(240, static_cast<float>(y + 50), "KARUVENI NADORO", 2, {220, 220, 255, 255});
        c.label(240, static_cast<float>(y + 80), "THANK YOU FOR PLAYING", 2, {220, 220, 255, 255});
        movie.frames.push_back(c.pixels());
    }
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
