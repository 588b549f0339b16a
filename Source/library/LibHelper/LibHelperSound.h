#pragma once
// Sound: WAV and Ogg Vorbis files, each with three play buffers, on one mixer.
#include <string>

namespace LibHelper {

// Play kinds: 0 and 1 play once in the background, 2 loops.
enum SoundPlayKind : int {
    SOUND_PLAY_NORMAL = 0,
    SOUND_PLAY_BACK = 1,
    SOUND_PLAY_LOOP = 2,
};

// Loads a WAV or Ogg Vorbis data file; -1 on failure. With asynchronous
// loading on, the handle comes back at once and the decode runs on a worker.
int loadSound(const std::string& path);
// fromTop 0 resumes where the sound was stopped.
void playSound(int handle, int kind, int fromTop = 1);
int stopSound(int handle);
// Whether the sound's load has completed and succeeded.
bool isSoundReady(int handle);
// 1 playing, 0 not, -1 bad handle.
int isSoundPlaying(int handle);
// 0 silent .. 255 full, on a decibel curve; values outside are clamped.
int setSoundVolume(int volume, int handle);
// Play position in samples of the sound's own rate.
int setSoundPosition(int samples, int handle);
// Where a looped play returns to at its end, in milliseconds; -1 goes back to the file's own loop.
int setSoundLoopPosition(int milliseconds, int handle);
int deleteSound(int handle);

}  // namespace LibHelper
