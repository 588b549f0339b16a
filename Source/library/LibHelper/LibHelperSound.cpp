/*
 * Plays decoded sound clips and raw PCM streams through one SDL audio device, mixing on SDL's
 * callback thread. Each loaded sound owns kPlayBuffers voices, each with its own frame reader,
 * linearly resampled from the clip's rate to kRate and summed into an interleaved stereo float
 * block. Queued stream samples are added after the sounds, and the sum is clamped to [-1, 1]. The
 * one mutex in Mixer guards the sound and stream maps; the callback and each public call that
 * touches them take it. loadSound registers a Loading sound at once and fills it in from an
 * asynchronous job's completion, and playback calls act only on Ready sounds.
 */
#include "library/LibHelper/LibHelperSound.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

#include "Common/Log.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/SoundClip.h"
#include "library/LibHelper/SoundMixer.h"

namespace LibHelper {

namespace sound {

namespace {

// Output rate of the device; mixVoice divides the clip rate by it to get its step.
constexpr int kRate = 48000;
constexpr int kPlayBuffers = 3;
// Frames per reader call in fetch; Voice::block holds this many interleaved stereo pairs.
constexpr int kBlockFrames = 1024;

// One play buffer: a reader over the clip and the resampler between the
// clip's rate and the mixer's. `cur` is the frame sounding now, `next` the
// one after it; the output runs between them by `phase`.
struct Voice {
    std::unique_ptr<FrameReader> reader;
    bool playing = false;
    bool loop = false;
    // False makes mixVoice re-seek to pos and refill cur and next before its next output frame.
    bool primed = false;
    int64_t pos = 0;  // clip frame of `cur`
    // Next clip frame the reader hands out; it runs ahead of pos by the two buffered frames plus
    // whatever is left in block.
    int64_t readPos = 0;
    float cur[2] = {0, 0};
    float next[2] = {0, 0};
    int64_t nextPos = 0;
    bool nextValid = false;
    // Fraction of the way from cur to next; it is below 1 after each output frame.
    double phase = 0.0;
    std::array<float, 2 * kBlockFrames> block{};
    // Frames decoded into block; when blockIdx reaches it, fetch reads again.
    int blockLen = 0;
    int blockIdx = 0;
    // Mixer::order at this voice's last start; when every voice plays, the smallest is the one
    // replaced.
    uint64_t startOrder = 0;
};

struct Sound {
    enum class State { Loading, Ready, Failed };
    State state = State::Loading;
    std::shared_ptr<const Clip> clip;
    std::array<Voice, kPlayBuffers> voices;
    int current = 0;  // the buffer that plays, stops, resumes and moves
    float gain = 1.0f;
    // The loop range applies only when loopEnd > loopStart (see fetch).
    int64_t loopStart = 0;
    int64_t loopEnd = 0;
};

struct Stream {
    // Interleaved left/right samples, two per frame, consumed from the front by mixLocked.
    std::deque<float> pcm;
    float gain = 1.0f;
    bool paused = false;
};

struct Mixer {
    std::mutex m;
    std::map<int, std::unique_ptr<Sound>> sounds;
    std::map<int, Stream> streams;
    int nextSound = 1;
    int nextStream = 1;
    // Only grows, so a later start always gets a larger startOrder.
    uint64_t order = 0;
    SDL_AudioDeviceID device = 0;
    bool audioInit = false;  // through SDL_InitSubSystem
    bool dummyInit = false;  // through SDL_AudioInit, when no real driver works
};

// Never destroyed: the audio thread may still run while statics go away.
Mixer& mixer() {
    static Mixer* m = new Mixer;
    return *m;
}

// Any state, Loading and Failed included; readySound below filters to Ready.
Sound* findSound(Mixer& mx, int handle) {
    auto it = mx.sounds.find(handle);
    return it == mx.sounds.end() ? nullptr : it->second.get();
}

Sound* readySound(Mixer& mx, int handle) {
    Sound* s = findSound(mx, handle);
    return s && s->state == Sound::State::Ready ? s : nullptr;
}

// Drops the buffered block so the next fetch reads from `frame`.
void seekVoice(Voice& v, int64_t frame) {
    v.reader->seek(frame);
    v.readPos = frame;
    v.blockLen = v.blockIdx = 0;
}

// The next clip frame in play order, wrapping at the loop's end.
bool fetch(Voice& v, const Sound& s, float* frame, int64_t& at) {
    // With loopStart 1000 and loopEnd 5000, readPos reaching 5000 seeks back to 1000; without a
    // valid range play stops at the clip's last frame.
    const bool looping = v.loop && s.loopEnd > s.loopStart;
    const int64_t end = looping ? s.loopEnd : s.clip->frames;
    if (v.readPos >= end) {
        if (!looping) return false;
        seekVoice(v, s.loopStart);
    }
    if (v.blockIdx >= v.blockLen) {
        // Never asks past `end`, so a block cannot cross loopEnd: readPos 4500 and end 5000 give
        // want 500.
        const int want = static_cast<int>(std::min<int64_t>(kBlockFrames, end - v.readPos));
        int n = v.reader->read(v.block.data(), want);
        // The readPos check stops an endless retry when the loop start itself yields nothing.
        if (n <= 0 && looping && v.readPos != s.loopStart) {
            // The decoder ran out before the stated end: loop from there.
            seekVoice(v, s.loopStart);
            n = v.reader->read(v.block.data(), want);
        }
        if (n <= 0) return false;
        v.blockLen = n;
        v.blockIdx = 0;
    }
    frame[0] = v.block[static_cast<size_t>(2 * v.blockIdx)];
    frame[1] = v.block[static_cast<size_t>(2 * v.blockIdx + 1)];
    // The clip frame number of this frame, taken before readPos advances.
    at = v.readPos;
    ++v.blockIdx;
    ++v.readPos;
    return true;
}

void finishVoice(Voice& v) {
    v.playing = false;
    v.primed = false;
    v.pos = 0;  // a finished play resumes from the top
}

// A kept position is clamped into the clip. With no frame at all the voice finishes; with only
// one, nextValid is false and the voice ends once phase passes 1.
void prime(Voice& v, const Sound& s) {
    seekVoice(v, std::clamp<int64_t>(v.pos, 0, s.clip->frames));
    if (!fetch(v, s, v.cur, v.pos)) {
        finishVoice(v);
        return;
    }
    v.nextValid = fetch(v, s, v.next, v.nextPos);
    v.phase = 0.0;
    v.primed = true;
}

void mixVoice(Voice& v, const Sound& s, float* out, int frames) {
    // Clip frames per output frame: a 24000 Hz clip gives 0.5, so each clip frame sounds for two
    // output frames, the second halfway toward next.
    const double step = static_cast<double>(s.clip->rate) / kRate;
    const float gain = s.gain;
    for (int i = 0; i < frames && v.playing; ++i) {
        if (!v.primed) {
            prime(v, s);
            if (!v.playing) break;
        }
        const float t = static_cast<float>(v.phase);
        out[2 * i] += gain * (v.cur[0] + (v.next[0] - v.cur[0]) * t);
        out[2 * i + 1] += gain * (v.cur[1] + (v.next[1] - v.cur[1]) * t);
        v.phase += step;
        // A loop, not an if: a clip rate above kRate gives a step over 1, so one output frame can
        // pass several clip frames.
        while (v.phase >= 1.0) {
            v.phase -= 1.0;
            if (!v.nextValid) {
                // finishVoice clears playing, so the outer for loop stops too.
                finishVoice(v);
                break;
            }
            std::copy(v.next, v.next + 2, v.cur);
            v.pos = v.nextPos;
            v.nextValid = fetch(v, s, v.next, v.nextPos);
        }
    }
}

void mixLocked(Mixer& mx, float* out, int frames) {
    // Zeroed first because every voice and stream adds into out.
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& [handle, sound] : mx.sounds) {
        if (sound->state != Sound::State::Ready) continue;
        for (Voice& v : sound->voices)
            if (v.playing) mixVoice(v, *sound, out, frames);
    }
    for (auto& [id, stream] : mx.streams) {
        if (stream.paused) continue;
        // A stream gives at most what it holds: with 1024 frames wanted and 600 queued it adds 600
        // and erases 1200 samples, leaving the rest of its share silent.
        const int n = static_cast<int>(std::min<size_t>(static_cast<size_t>(frames), stream.pcm.size() / 2));
        for (int i = 0; i < 2 * n; ++i) out[i] += stream.gain * stream.pcm[static_cast<size_t>(i)];
        stream.pcm.erase(stream.pcm.begin(), stream.pcm.begin() + 2 * n);
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void audioCallback(void*, Uint8* stream, int len) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    // len is in bytes and each frame is two floats, so 8192 bytes give 1024 frames.
    mixLocked(mx, reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

bool openDevice(Mixer& mx) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audioCallback;
    SDL_AudioSpec have{};
    // With no allowed changes, SDL converts from the wanted float stereo format, so the callback
    // can treat the buffer as that format.
    mx.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    return mx.device != 0;
}

}  // namespace

// 40*log10(v/255) dB equals a gain of (v/255)^2: volume 128 gives about 0.252.
float volumeToGain(int volume) {
    if (volume <= 0) return 0.0f;
    if (volume >= 255) return 1.0f;
    // 40 dB per decade of the volume value: 128 is about -12 dB, 26 about -40 dB.
    const double db = 40.0 * std::log10(volume / 255.0);
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

// Does nothing while a device is open. If the real device fails, the dummy driver is tried so
// voices still advance and finish; if that fails too, device stays 0 and no callback mixes.
void startMixer() {
    Mixer& mx = mixer();
    if (mx.device) return;
    mx.audioInit = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (mx.audioInit && openDevice(mx)) {
        SDL_PauseAudioDevice(mx.device, 0);
        return;
    }
    kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "no sound device (%s); sounds play silently",
                  SDL_GetError());
    if (mx.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mx.audioInit = false;
    // Play states still move on, paced by the silent driver.
    mx.dummyInit = SDL_AudioInit("dummy") == 0;
    if (mx.dummyInit && openDevice(mx)) SDL_PauseAudioDevice(mx.device, 0);
}

void endMixer() {
    Mixer& mx = mixer();
    // The device is closed before the maps are cleared under the lock.
    if (mx.device) SDL_CloseAudioDevice(mx.device);
    mx.device = 0;
    {
        std::lock_guard<std::mutex> lock(mx.m);
        mx.sounds.clear();
        mx.streams.clear();
    }
    if (mx.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (mx.dummyInit) SDL_AudioQuit();
    mx.audioInit = mx.dummyInit = false;
}

int openStream() {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    const int id = mx.nextStream++;
    // Default-constructs a Stream: gain 1, not paused, empty.
    mx.streams[id];
    return id;
}

void pushStream(int stream, const float* interleaved, int frames) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    auto it = mx.streams.find(stream);
    // Unknown ids and non-positive counts are ignored; `interleaved` must hold 2*frames floats.
    if (it == mx.streams.end() || frames <= 0) return;
    it->second.pcm.insert(it->second.pcm.end(), interleaved, interleaved + 2 * frames);
}

int64_t streamQueued(int stream) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    auto it = mx.streams.find(stream);
    // Counts frames, that is half the queued samples.
    return it == mx.streams.end() ? 0 : static_cast<int64_t>(it->second.pcm.size() / 2);
}

void setStreamVolume(int stream, int volume) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    auto it = mx.streams.find(stream);
    if (it != mx.streams.end()) it->second.gain = volumeToGain(volume);
}

void setStreamPaused(int stream, bool paused) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    auto it = mx.streams.find(stream);
    if (it != mx.streams.end()) it->second.paused = paused;
}

void closeStream(int stream) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    mx.streams.erase(stream);
}

void holdDeviceForTesting(bool hold) {
    // Pausing stops the callback, so a test can drive mixing alone through mixForTesting.
    if (mixer().device) SDL_PauseAudioDevice(mixer().device, hold ? 1 : 0);
}

void mixForTesting(float* interleaved, int frames) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    mixLocked(mx, interleaved, frames);
}

int64_t playPositionForTesting(int handle) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = readySound(mx, handle);
    // The position of the current buffer only; -1 for a handle that is not Ready.
    return s ? s->voices[static_cast<size_t>(s->current)].pos : -1;
}

int playingBuffersForTesting(int handle) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = readySound(mx, handle);
    if (!s) return 0;
    return static_cast<int>(std::count_if(s->voices.begin(), s->voices.end(), [](const Voice& v) { return v.playing; }));
}

float gainForTesting(int handle) {
    Mixer& mx = mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = findSound(mx, handle);
    return s ? s->gain : -1.0f;
}

}  // namespace sound

using sound::Mixer;
using sound::Sound;
using sound::Voice;

int loadSound(const std::string& path) {
    const std::string full = resourcePath(toUtf8(path));
    if (!datafiles::exists(full)) {
        // A broken archive is reported once, and its failed loads summed up by the resources.
        if (!datafiles::archiveBroken())
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "sound %s: cannot read", full.c_str());
        return -1;
    }
    Mixer& mx = sound::mixer();
    int handle = 0;
    {
        std::lock_guard<std::mutex> lock(mx.m);
        // nextSound only grows, so a deleted handle is never handed out again.
        handle = mx.nextSound++;
        mx.sounds[handle] = std::make_unique<Sound>();
    }
    struct Job {
        std::shared_ptr<const sound::Clip> clip;
        std::array<std::unique_ptr<sound::FrameReader>, sound::kPlayBuffers> readers;
        std::string error;
    };
    auto job = std::make_shared<Job>();
    async::submit(
        [job, full] {
            std::vector<uint8_t> bytes;
            if (!datafiles::read(full, bytes, sound::kMaxSoundBytes)) {
                job->error = "cannot read";
                return;
            }
            job->clip = sound::decodeClip(std::move(bytes), job->error);
            if (!job->clip) return;
            // Each voice gets its own reader; if any fails to open, the clip is dropped and the
            // load fails.
            for (auto& r : job->readers) {
                r = sound::openReader(job->clip);
                if (!r) job->clip = nullptr;
            }
        },
        [job, handle, full] {
            Mixer& m = sound::mixer();
            std::lock_guard<std::mutex> lock(m.m);
            Sound* s = sound::findSound(m, handle);
            // deleteSound erased the entry before the completion ran; the results are discarded.
            if (!s) return;  // deleted while it loaded
            if (!job->clip) {
                if (!datafiles::archiveBroken())
                    kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "sound %s: %s", full.c_str(),
                                  job->error.c_str());
                s->state = Sound::State::Failed;
                return;
            }
            s->clip = job->clip;
            s->loopStart = job->clip->loopStart;
            s->loopEnd = job->clip->loopEnd;
            for (size_t i = 0; i < s->voices.size(); ++i) s->voices[i].reader = std::move(job->readers[i]);
            s->state = Sound::State::Ready;
        });
    // A load that ran at once and failed answers -1 at once.
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = sound::findSound(mx, handle);
    if (s && s->state == Sound::State::Failed) {
        mx.sounds.erase(handle);
        return -1;
    }
    return handle;
}

void playSound(int handle, int kind, int fromTop) {
    // Kinds outside the three known ones are ignored.
    if (kind != SOUND_PLAY_NORMAL && kind != SOUND_PLAY_BACK && kind != SOUND_PLAY_LOOP) return;
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = sound::readySound(mx, handle);
    if (!s) return;
    const bool loop = kind == SOUND_PLAY_LOOP;
    if (!fromTop) {
        Voice& v = s->voices[static_cast<size_t>(s->current)];
        v.loop = loop;
        // An already playing buffer only takes the new loop flag.
        if (!v.playing) {
            v.playing = true;
            v.primed = false;  // picks up at its kept position
            v.startOrder = ++mx.order;
        }
        return;
    }
    // A free buffer, or else the one that started longest ago.
    size_t pick = 0;
    bool found = false;
    // First stopped buffer in index order wins.
    for (size_t i = 0; i < s->voices.size() && !found; ++i) {
        if (!s->voices[i].playing) {
            pick = i;
            found = true;
        }
    }
    if (!found) {
        // With buffers started at orders 4, 7 and 9, buffer 0 restarts from the top.
        for (size_t i = 1; i < s->voices.size(); ++i)
            if (s->voices[i].startOrder < s->voices[pick].startOrder) pick = i;
    }
    Voice& v = s->voices[pick];
    v.playing = true;
    v.loop = loop;
    v.primed = false;
    v.pos = 0;
    v.startOrder = ++mx.order;
    // Later resume and position calls act on this buffer.
    s->current = static_cast<int>(pick);
}

int stopSound(int handle) {
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = sound::findSound(mx, handle);
    // Stops every buffer; a sound still Loading is accepted and answers 0.
    if (!s || s->state == Sound::State::Failed) return -1;
    for (Voice& v : s->voices) {
        v.playing = false;
        v.primed = false;  // keeps its position for a resume
    }
    return 0;
}

bool isSoundReady(int handle) {
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    return sound::readySound(mx, handle) != nullptr;
}

int isSoundPlaying(int handle) {
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = sound::findSound(mx, handle);
    if (!s || s->state == Sound::State::Failed) return -1;
    for (const Voice& v : s->voices)
        if (v.playing) return 1;
    return 0;
}

int setSoundVolume(int volume, int handle) {
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = sound::findSound(mx, handle);
    if (!s || s->state == Sound::State::Failed) return -1;
    // Out-of-range volumes are clamped before the curve, so 300 plays as 255.
    s->gain = sound::volumeToGain(std::clamp(volume, 0, 255));
    return 0;
}

int setSoundPosition(int samples, int handle) {
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = sound::readySound(mx, handle);
    if (!s) return -1;
    Voice& v = s->voices[static_cast<size_t>(s->current)];
    // Takes effect on the next mix, when prime seeks there.
    v.pos = std::clamp<int64_t>(samples, 0, s->clip->frames);
    v.primed = false;
    return 0;
}

int setSoundLoopPosition(int milliseconds, int handle) {
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    Sound* s = sound::readySound(mx, handle);
    if (!s) return -1;
    if (milliseconds < 0) {
        s->loopStart = s->clip->loopStart;
        return 0;
    }
    // Milliseconds to clip frames: 1500 ms at 44100 Hz gives 66150.
    const int64_t frame = static_cast<int64_t>(milliseconds) * s->clip->rate / 1000;
    // Kept below loopEnd, so the range stays at least one frame long.
    s->loopStart = std::min<int64_t>(frame, s->loopEnd - 1);
    return 0;
}

int deleteSound(int handle) {
    Mixer& mx = sound::mixer();
    std::lock_guard<std::mutex> lock(mx.m);
    // Erasing destroys the sound and its readers; a load still pending finds nothing when it
    // completes.
    return mx.sounds.erase(handle) ? 0 : -1;
}

}  // namespace LibHelper
