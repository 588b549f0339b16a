#pragma once
// Internal to the platform layer: the mixer behind the sound wrappers.
#include <cstdint>

namespace LibHelper::sound {

// Opens the audio device (48 kHz stereo float); sounds load and play state
// keeps moving even when no real device is there.
void startMixer();
void endMixer();

// Gain of a 0..255 volume: 0 silent, 255 full, on a decibel curve.
float volumeToGain(int volume);

// Streams: PCM pushed by the platform layer itself (a movie's sound),
// 48 kHz stereo float, played in the order pushed.
int openStream();
void pushStream(int stream, const float* interleaved, int frames);
// Frames pushed but not yet played.
int64_t streamQueued(int stream);
void setStreamVolume(int stream, int volume);
void setStreamPaused(int stream, bool paused);
void closeStream(int stream);

// Test hooks. Holding the device stops it from pulling samples, so only
// mixForTesting moves the mixer on.
void holdDeviceForTesting(bool hold);
void mixForTesting(float* interleaved, int frames);
// Source-sample position of the sound's current play buffer; -1 bad handle.
int64_t playPositionForTesting(int handle);
// Play buffers of the sound now playing.
int playingBuffersForTesting(int handle);
// The gain its volume gave the sound; -1 for a bad handle.
float gainForTesting(int handle);

}  // namespace LibHelper::sound
