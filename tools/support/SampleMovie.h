#pragma once
// The ending movie of the sample data tree: a full-screen MP4 of a few
// seconds, the heroines walking into the sunrise under the credits, with a tune.
#include <string>

namespace tools {

inline constexpr const char* kSampleMoviePath = "/movie/ending.mp4";
inline constexpr int kSampleMovieSeconds = 4;
inline constexpr int kSampleMovieWidth = 1920;
inline constexpr int kSampleMovieHeight = 1080;
// The gold plate at the top left (400 x 120, colour 230, 180, 40).
inline constexpr int kSampleMovieCornerX = 40;
inline constexpr int kSampleMovieCornerY = 40;

bool writeSampleMovie(const std::string& file);

}  // namespace tools
