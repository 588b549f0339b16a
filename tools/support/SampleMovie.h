#pragma once
// The ending movie of the sample data tree: a short MP4 with a rolling credit
// and a tune.
#include <string>

namespace tools {

inline constexpr const char* kSampleMoviePath = "/movie/ending.mp4";
inline constexpr int kSampleMovieSeconds = 2;

bool writeSampleMovie(const std::string& file);

}  // namespace tools
