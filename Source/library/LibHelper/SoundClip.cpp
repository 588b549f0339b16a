/*
 * Decodes WAV and Ogg Vorbis files into Clips and opens FrameReaders that give stereo float
 * frames. decodeClip picks the format from the header. A WAV is chunk-checked, then converted by
 * SDL to stereo 32-bit float at its own rate and kept whole in pcm. An Ogg file keeps its bytes,
 * and only its rate, length and loop comments are read. openReader then gives a PcmReader over
 * pcm, or a new OggReader over the shared bytes, so each reader keeps its own position.
 */
#include "library/LibHelper/SoundClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <mutex>
#include <string>

namespace LibHelper::sound {

namespace {

bool startsWith(const std::vector<uint8_t>& b, size_t at, const char* text) {
    const size_t n = std::strlen(text);
    return b.size() >= at + n && std::memcmp(b.data() + at, text, n) == 0;
}

uint32_t readLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Every chunk lies inside the file and the sound data is within the cap: SDL's loader
// allocates what a chunk header claims before it reads.
bool checkWavChunks(const std::vector<uint8_t>& b, std::string& error) {
    bool data = false;
    // Chunks follow the 12-byte "RIFF", size, "WAVE" header; each has a 4-byte id and a 4-byte
    // little-endian size, and the walk ends when fewer than 8 bytes remain for a header.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
        const uint32_t size = readLe32(b.data() + at + 4);
        const size_t left = b.size() - at - 8;
        // Example: a 100-byte file with a chunk header at 12 has 80 bytes after it, so a claimed
        // size of 81 fails.
        if (size > left) {
            error = "WAV chunk \"" + id + "\" claims " + std::to_string(size) + " bytes, the file has " +
                    std::to_string(left) + " after its header";
            return false;
        }
        if (id == "data") {
            if (size > kMaxSoundBytes) {
                error = "WAV data larger than " + std::to_string(kMaxSoundBytes >> 20) + " MB";
                return false;
            }
            data = true;
        }
        // Chunk bodies are padded to an even length: a 5-byte chunk at 12 puts the next header at
        // 12 + 8 + 5 + 1 = 26.
        at += 8 + size_t(size) + (size & 1);
    }
    if (!data) error = "WAV without sound data";
    return data;
}

std::shared_ptr<const Clip> decodeWav(const std::vector<uint8_t>& bytes, std::string& error) {
    if (!checkWavChunks(bytes, error)) return nullptr;
    // SDL sets up its audio converters on first use without a lock, so two
    // workers decoding at once can see them half made: one WAV at a time.
    static std::mutex sdlAudio;
    std::lock_guard<std::mutex> lock(sdlAudio);
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The int cast holds because decodeClip has already refused files over kMaxSoundBytes.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // With freesrc set to 1, SDL closes rw itself, so it is not freed here.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<const Clip> result;
    SDL_AudioCVT cvt;
    if (length == 0 || data == nullptr) {
        error = "empty WAV";
    } else if (length > kMaxSoundBytes || spec.freq <= 0 ||
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, spec.freq) < 0) {
        error = "unsupported WAV format";
    } else if (uint64_t(length) * uint64_t(std::max(cvt.len_mult, 1)) > uint64_t(2) * kMaxSoundBytes) {
        error = "WAV too long once decoded";
    } else {
        // SDL_ConvertAudio works in place, so the buffer gets length * len_mult bytes and the
        // source data goes at its start.
        std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(work.data(), data, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
        } else {
            auto clip = std::make_shared<Clip>();
            clip->rate = spec.freq;
            // A stereo float frame is 8 bytes, so len_cvt bytes make len_cvt / 8 frames.
            clip->frames = cvt.len_cvt / 8;
            clip->loopEnd = clip->frames;
            if (clip->frames > 0) {
                clip->pcm.resize(static_cast<size_t>(clip->frames) * 2);
                std::memcpy(clip->pcm.data(), work.data(), clip->pcm.size() * sizeof(float));
                result = clip;
            } else {
                error = "empty WAV";
            }
        }
    }
    // Every path after a successful load reaches this line, so SDL's buffer is freed whether or
    // not a clip came out.
    SDL_FreeWAV(data);
    return result;
}

// vorbisfile reads the file from memory.
struct MemorySource {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    size_t pos = 0;
};

// Like fread, this returns whole items copied: size 4 and count 10 with 9 bytes left copies 2
// items (8 bytes).
size_t memRead(void* dst, size_t size, size_t count, void* source) {
    auto* s = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const size_t left = s->bytes->size() - s->pos;
    const size_t n = std::min(count, left / size);
    std::memcpy(dst, s->bytes->data() + s->pos, n * size);
    s->pos += n * size;
    return n;
}

int memSeek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(s->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s->pos);
    else if (whence == SEEK_END) base = size;
    else if (whence != SEEK_SET) return -1;
    const ogg_int64_t to = base + offset;
    // A seek past either end fails and leaves pos alone; landing exactly at the end is allowed.
    if (to < 0 || to > size) return -1;
    s->pos = static_cast<size_t>(to);
    return 0;
}

long memTell(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->pos); }

const ov_callbacks kMemoryCallbacks = {memRead, memSeek, nullptr, memTell};

// One open Ogg Vorbis decoder over the file's bytes.
class OggReader : public FrameReader {
public:
    explicit OggReader(std::shared_ptr<const std::vector<uint8_t>> bytes) { source_.bytes = std::move(bytes); }
    ~OggReader() override {
        if (open_) ov_clear(&file_);
    }
    bool open() {
        // open_ keeps the destructor from clearing a decoder that never opened, and makes seek and
        // read do nothing then.
        open_ = ov_open_callbacks(&source_, &file_, nullptr, 0, kMemoryCallbacks) == 0;
        return open_;
    }
    OggVorbis_File& file() { return file_; }

    bool seek(int64_t frame) override { return open_ && ov_pcm_seek(&file_, frame) == 0; }

    int read(float* stereo, int frames) override {
        int done = 0;
        int holes = 0;
        while (open_ && done < frames) {
            float** pcm = nullptr;
            int section = 0;
            const long n = ov_read_float(&file_, &pcm, frames - done, &section);
            // Up to 15 holes per call are skipped; the 16th falls through, and being negative it
            // ends the read like any error.
            if (n == OV_HOLE && ++holes < 16) continue;  // a gap in the data: go on with what follows
            if (n <= 0) break;
            const vorbis_info* info = ov_info(&file_, section);
            // Mono is copied to both sides; channels past the second are dropped.
            const int channels = info ? info->channels : 1;
            for (long i = 0; i < n; ++i) {
                const float l = pcm[0][i];
                const float r = channels > 1 ? pcm[1][i] : l;
                stereo[2 * (done + i)] = l;
                stereo[2 * (done + i) + 1] = r;
            }
            done += static_cast<int>(n);
        }
        return done;
    }

private:
    MemorySource source_;
    OggVorbis_File file_{};
    bool open_ = false;
};

// The value of a "KEY=" comment as a count of samples; -1 when absent or not a number.
int64_t commentValue(vorbis_comment* vc, const char* key) {
    if (!vc) return -1;
    const size_t keyLen = std::strlen(key);
    for (int i = 0; i < vc->comments; ++i) {
        const char* c = vc->user_comments[i];
        const int len = vc->comment_lengths[i];
        // The key, compared without case, must be followed by at least one character.
        if (!c || len < 0 || static_cast<size_t>(len) <= keyLen || SDL_strncasecmp(c, key, keyLen) != 0) continue;
        int64_t v = -1;
        const auto r = std::from_chars(c + keyLen, c + len, v);
        // The whole rest must be a non-negative integer: "LOOPSTART=441x" or "LOOPSTART=-5" is
        // passed over and later comments are tried.
        if (r.ec == std::errc() && r.ptr == c + len && v >= 0) return v;
    }
    return -1;
}

std::shared_ptr<const Clip> decodeOgg(std::vector<uint8_t> bytes, std::string& error) {
    auto clip = std::make_shared<Clip>();
    clip->ogg = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    // This reader only reads the header and is destroyed on return; playback opens its own reader
    // through openReader.
    OggReader reader(clip->ogg);
    if (!reader.open()) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&reader.file(), -1);
    const ogg_int64_t total = ov_pcm_total(&reader.file(), -1);
    if (!info || info->rate <= 0 || info->channels <= 0 || total <= 0) {
        error = "Ogg Vorbis file without sound";
        return nullptr;
    }
    clip->rate = static_cast<int>(info->rate);
    clip->frames = total;
    clip->loopEnd = total;
    vorbis_comment* vc = ov_comment(&reader.file(), -1);
    const int64_t start = commentValue(vc, "LOOPSTART=");
    const int64_t length = commentValue(vc, "LOOPLENGTH=");
    // Example: with total 1000, LOOPSTART=200 and LOOPLENGTH=5000 give 200 to 1000; LOOPLENGTH=300
    // alone gives 0 to 300; LOOPSTART=1200 alone gives 1200 to 1000, which is dropped.
    if (start >= 0 || length > 0) {
        const int64_t s = std::max<int64_t>(start, 0);
        const int64_t e = length > 0 ? std::min(total, s + length) : total;
        if (s < e) {  // a loop that lies outside the sound is ignored
            clip->loopStart = s;
            clip->loopEnd = e;
        }
    }
    return clip;
}

class PcmReader : public FrameReader {
public:
    explicit PcmReader(std::shared_ptr<const Clip> clip) : clip_(std::move(clip)) {}
    bool seek(int64_t frame) override {
        // A seek past the end is clamped rather than refused; the next read then returns 0.
        pos_ = std::clamp<int64_t>(frame, 0, clip_->frames);
        return true;
    }
    int read(float* stereo, int frames) override {
        const int64_t n = std::min<int64_t>(frames, clip_->frames - pos_);
        if (n <= 0) return 0;
        // pcm is interleaved, so frame pos_ starts at float 2 * pos_.
        std::memcpy(stereo, clip_->pcm.data() + 2 * pos_, static_cast<size_t>(n) * 2 * sizeof(float));
        pos_ += n;
        return static_cast<int>(n);
    }

private:
    std::shared_ptr<const Clip> clip_;
    int64_t pos_ = 0;
};

}  // namespace

std::shared_ptr<const Clip> decodeClip(std::vector<uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxSoundBytes) {
        error = "file too large";
        return nullptr;
    }
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return decodeWav(bytes, error);
    if (startsWith(bytes, 0, "OggS")) return decodeOgg(std::move(bytes), error);
    error = "neither WAV nor Ogg Vorbis";
    return nullptr;
}

std::unique_ptr<FrameReader> openReader(const std::shared_ptr<const Clip>& clip) {
    // A clip without Ogg bytes is a decoded WAV; null comes back only when the Ogg bytes fail to
    // open.
    if (!clip->ogg) return std::make_unique<PcmReader>(clip);
    auto reader = std::make_unique<OggReader>(clip->ogg);
    if (!reader->open()) return nullptr;
    return reader;
}

}  // namespace LibHelper::sound
