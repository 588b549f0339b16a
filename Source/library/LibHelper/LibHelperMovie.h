#pragma once
// The movie: an MP4 file opened as an image whose picture is the movie's
// current frame; its sound goes through the mixer.
#include <string>

namespace LibHelper {

// Image handle carrying the movie; -1 when the file is missing or unplayable.
int loadMovie(const std::string& path);
// Starts the movie once in the background (from the top when it had ended).
// 0, also for an image without a movie; -1 bad handle.
int playMovie(int image);
// 1 playing, 0 stopped or no movie, -1 bad handle. Brings the picture up to date.
int getMovieState(int image);
// Volume of the movie's sound, 0..255 (values outside are clamped).
int setMovieVolume(int volume, int image);
// Draws the current frame with its top-left corner at (x, y).
int drawMovie(int x, int y, int image, int transparent);
// Deletes the image and its movie.
int deleteMovie(int image);
// True for an image that carries a movie.
bool isMovieImage(int image);

}  // namespace LibHelper
