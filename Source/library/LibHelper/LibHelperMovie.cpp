/*
 * Plays a movie file as an image. The whole file is read into memory, and libavformat demuxes it
 * through a memory reader. libavcodec decodes the streams, swscale turns each due frame into RGBA
 * that is uploaded into the image, and swresample turns the sound into 48 kHz stereo float pushed
 * to a mixer stream. Each Movie sits in a table keyed by its image handle, and findMovie drops
 * entries whose image is gone. Nothing runs in the background: the picture advances only when
 * playMovie, getMovieState or drawMovie calls update, which keeps sound decoded half a second
 * ahead of the clock and shows the latest frame that is due.
 */
#include "library/LibHelper/LibHelperMovie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "Common/Log.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/SoundMixer.h"

namespace LibHelper {

namespace {

// The largest width or height accepted; it also caps rgba_ at 4096 × 4096 × 4 bytes.
constexpr int kMaxSide = 4096;
// The sample rate every movie's sound is converted to for the mixer.
constexpr int kMixRate = 48000;
// Sound is decoded this far ahead of the picture, so the mixer never runs dry.
constexpr double kSoundAhead = 0.5;
// 32 KiB read buffer handed to libavformat's I/O context.
constexpr int kIoBuffer = 1 << 15;

// The file's bytes, read by libavformat through a memory reader.
struct MemoryFile {
    std::vector<uint8_t> bytes;
    size_t pos = 0;
};

int readMemory(void* opaque, uint8_t* buf, int size) {
    auto* f = static_cast<MemoryFile*>(opaque);
    // Clamps the request to the bytes left, and a negative size counts as 0. For example, with 100
    // bytes at pos 90, a 32768-byte request copies 10.
    const size_t n = std::min(static_cast<size_t>(std::max(size, 0)), f->bytes.size() - f->pos);
    // libavformat expects AVERROR_EOF at the end rather than a 0-byte read.
    if (n == 0) return AVERROR_EOF;
    std::memcpy(buf, f->bytes.data() + f->pos, n);
    f->pos += n;
    return static_cast<int>(n);
}

int64_t seekMemory(void* opaque, int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(opaque);
    const auto size = static_cast<int64_t>(f->bytes.size());
    // AVSEEK_SIZE asks only for the total size and does not move the position.
    if (whence & AVSEEK_SIZE) return size;
    int64_t base = 0;
    // The AVSEEK_FORCE bit is masked off, so a forced seek behaves like a plain one.
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<int64_t>(f->pos); break;
        case SEEK_END: base = size; break;
        default: return -1;
    }
    const int64_t to = base + offset;
    // Targets outside 0..size fail with -1 and keep pos. Seeking exactly to size is allowed, and
    // the next read then returns EOF.
    if (to < 0 || to > size) return -1;
    f->pos = static_cast<size_t>(to);
    return to;
}

class Movie {
public:
    // Every free call here accepts null, so a Movie whose open failed partway is torn down the
    // same way. avformat_close_input leaves a custom I/O context alone, so io_ and its current
    // buffer are freed after it.
    ~Movie() {
        if (stream_) sound::closeStream(stream_);
        for (AVPacket* p : videoPackets_) av_packet_free(&p);
        av_packet_free(&packet_);
        av_frame_free(&pending_);
        av_frame_free(&shown_);
        av_frame_free(&audioFrame_);
        sws_freeContext(sws_);
        swr_free(&swr_);
        avcodec_free_context(&video_);
        avcodec_free_context(&audio_);
        avformat_close_input(&format_);
        if (io_) av_freep(&io_->buffer);
        avio_context_free(&io_);
    }

    // False (with the reason) when the bytes hold no playable video.
    bool open(std::vector<uint8_t> bytes, std::string& error) {
        // io_ keeps &file_ as its opaque pointer, so the Movie must not move; the table holds it
        // through unique_ptr.
        file_.bytes = std::move(bytes);
        auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBuffer));
        if (!buffer) return fail(error, "out of memory");
        // No write callback and write flag 0: the context only reads and seeks.
        io_ = avio_alloc_context(buffer, kIoBuffer, 0, &file_, readMemory, nullptr, seekMemory);
        if (!io_) {
            // When avio_alloc_context fails, the buffer is still owned here and must be freed by
            // hand.
            av_free(buffer);
            return fail(error, "out of memory");
        }
        format_ = avformat_alloc_context();
        if (!format_) return fail(error, "out of memory");
        // With pb set before avformat_open_input, all reads go through readMemory and seekMemory,
        // so no URL is needed. On failure avformat_open_input frees format_ and nulls it.
        format_->pb = io_;
        if (avformat_open_input(&format_, nullptr, nullptr, nullptr) < 0) return fail(error, "not a movie file");
        if (avformat_find_stream_info(format_, nullptr) < 0) return fail(error, "no stream information");
        videoIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoIndex_ < 0) return fail(error, "no video stream");
        video_ = openDecoder(videoIndex_);
        if (!video_) return fail(error, "no decoder for the video");
        // The size is checked before rgba_ is sized from it; zero, negative or over 4096 on either
        // side is refused.
        if (video_->width <= 0 || video_->height <= 0 || video_->width > kMaxSide || video_->height > kMaxSide)
            return fail(error, "unusable picture size");
        width_ = video_->width;
        height_ = video_->height;
        audioIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (audioIndex_ >= 0) {
            audio_ = openDecoder(audioIndex_);
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            // Converts from the decoder's own layout, sample format and rate to interleaved stereo
            // float at 48000 Hz.
            if (!audio_ || swr_alloc_set_opts2(&swr_, &stereo, AV_SAMPLE_FMT_FLT, kMixRate, &audio_->ch_layout,
                                               audio_->sample_fmt, audio_->sample_rate, 0, nullptr) < 0 ||
                swr_init(swr_) < 0) {
                // The picture plays on without its sound.
                kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform,
                              "movie: sound stream unusable, playing without it");
                // With both freed and the index at -1, readPacket drops sound packets, update
                // stops reading ahead for sound, and play opens no stream.
                avcodec_free_context(&audio_);
                swr_free(&swr_);
                audioIndex_ = -1;
            }
        }
        packet_ = av_packet_alloc();
        pending_ = av_frame_alloc();
        shown_ = av_frame_alloc();
        audioFrame_ = av_frame_alloc();
        if (!packet_ || !pending_ || !shown_ || !audioFrame_) return fail(error, "out of memory");
        // 4 bytes per pixel; for example, 1280 × 720 gives 3,686,400 bytes.
        rgba_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
        return true;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool playing() const { return playing_; }

    // The target image is taken on every call, even while already playing.
    void play(int image) {
        image_ = image;
        if (playing_) return;
        // A later play after the movie stopped starts over from the top. rewind also closes the
        // sound stream, so a fresh one is opened below.
        if (started_) rewind();
        started_ = true;
        playing_ = true;
        // update measures elapsed time from this moment.
        startMillis_ = platform::nowMillis();
        if (audioIndex_ >= 0 && !stream_) {
            stream_ = sound::openStream();
            sound::setStreamVolume(stream_, volume_);
        }
    }

    void setVolume(int volume) {
        // For example, 300 becomes 255 and -5 becomes 0. The value is kept for a stream opened
        // later.
        volume_ = std::clamp(volume, 0, 255);
        if (stream_) sound::setStreamVolume(stream_, volume_);
    }

    // Decodes up to the clock and puts the frame that is due into the image.
    void update() {
        if (!playing_) return;
        const double now = static_cast<double>(platform::nowMillis() - startMillis_) / 1000.0;
        while (!demuxEnded_ && audioIndex_ >= 0 && soundUntil_ < now + kSoundAhead) readPacket();
        bool fresh = false;
        // Every frame whose time has come moves into shown_ in turn, so late frames are skipped
        // and only the newest due one is shown. The first frame still in the future stays in
        // pending_ for a later update.
        while (true) {
            if (!hasPending_ && !decodeVideo()) break;
            if (pendingTime_ > now) break;
            av_frame_unref(shown_);
            av_frame_move_ref(shown_, pending_);
            hasPending_ = false;
            fresh = true;
        }
        // At most one conversion and upload per update, however many frames were passed.
        if (fresh) upload();
        // Stops once the video decoder is drained and the clock is past the end of both the last
        // picture and the last sound. For example, picture ending at 10.0 s and sound at 10.3 s
        // stops at the first update after 10.3 s.
        if (videoEnded_ && !hasPending_ && now >= std::max(videoUntil_, soundUntil_)) playing_ = false;
    }

private:
    // Returns false so callers can write return fail(...).
    static bool fail(std::string& error, const char* why) {
        error = why;
        return false;
    }

    AVCodecContext* openDecoder(int index) {
        const AVCodecParameters* par = format_->streams[index]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        if (!codec) return nullptr;
        AVCodecContext* c = avcodec_alloc_context3(codec);
        if (!c) return nullptr;
        // 0 lets libavcodec pick the number of threads.
        c->thread_count = 0;  // the decoder's own threads
        // On failure the context is freed and c becomes null, which is what the caller sees.
        if (avcodec_parameters_to_context(c, par) < 0 || avcodec_open2(c, codec, nullptr) < 0)
            avcodec_free_context(&c);
        return c;
    }

    // A stream time in seconds from the stream's own start.
    double seconds(int64_t ts, int index) const {
        // A frame without a timestamp is placed at 0.
        if (ts == AV_NOPTS_VALUE) return 0.0;
        const AVStream* st = format_->streams[index];
        const int64_t start = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
        // The stream's start time is subtracted so both streams count from 0. For example, ts 3000
        // with start 0 and time base 1/1000 gives 3.0 s.
        return static_cast<double>(ts - start) * av_q2d(st->time_base);
    }

    double duration(int64_t ts, int index) const {
        // A length, so unlike seconds the start time is not subtracted.
        return static_cast<double>(ts) * av_q2d(format_->streams[index]->time_base);
    }

    // One packet from the file: video is queued, sound goes to the mixer at once.
    void readPacket() {
        // Any read error counts as the end. A null packet puts the sound decoder into draining, so
        // its last frames still reach the mixer.
        if (av_read_frame(format_, packet_) < 0) {
            demuxEnded_ = true;
            if (audio_) {
                avcodec_send_packet(audio_, nullptr);
                drainAudio();
            }
            return;
        }
        if (packet_->stream_index == videoIndex_) {
            // The clone belongs to the queue and is freed when decoded, rewound or destroyed.
            // packet_ itself is reused, hence the unref below.
            videoPackets_.push_back(av_packet_clone(packet_));
        } else if (packet_->stream_index == audioIndex_) {
            // Packets the sound decoder refuses, and packets of other streams, are dropped.
            if (avcodec_send_packet(audio_, packet_) >= 0) drainAudio();
        }
        av_packet_unref(packet_);
    }

    void drainAudio() {
        while (avcodec_receive_frame(audio_, audioFrame_) >= 0) {
            // An upper bound on output samples for this input plus what swresample holds back; the
            // buffer takes two floats per sample for interleaved stereo.
            const int room = swr_get_out_samples(swr_, audioFrame_->nb_samples);
            if (room > 0) {
                soundBuffer_.resize(static_cast<size_t>(room) * 2);
                auto* out = reinterpret_cast<uint8_t*>(soundBuffer_.data());
                const int n = swr_convert(swr_, &out, room, const_cast<const uint8_t**>(audioFrame_->extended_data),
                                          audioFrame_->nb_samples);
                // n is the number of stereo sample frames actually produced.
                if (n > 0) sound::pushStream(stream_, soundBuffer_.data(), n);
            }
            const double start = seconds(audioFrame_->best_effort_timestamp, audioIndex_);
            // soundUntil_ only grows. For example, a frame at 2.0 s with 1024 samples at 48000 Hz
            // moves it to about 2.0213 s.
            if (audioFrame_->sample_rate > 0)
                soundUntil_ = std::max(soundUntil_, start + static_cast<double>(audioFrame_->nb_samples) /
                                                                audioFrame_->sample_rate);
            av_frame_unref(audioFrame_);
        }
    }

    // The next picture in display order into `pending_`; false once there is none.
    bool decodeVideo() {
        while (true) {
            // EAGAIN means the decoder needs more input; any other error, the end after flushing
            // included, ends the video.
            const int r = avcodec_receive_frame(video_, pending_);
            if (r == 0) {
                pendingTime_ = seconds(pending_->best_effort_timestamp, videoIndex_);
                videoUntil_ = std::max(videoUntil_, pendingTime_ + duration(pending_->pkt_duration, videoIndex_));
                hasPending_ = true;
                return true;
            }
            if (r != AVERROR(EAGAIN)) {
                videoEnded_ = true;
                return false;
            }
            // Input comes from queued packets first, then new packets from the file, then one null
            // packet to flush the decoder, and after that the video has ended.
            if (!videoPackets_.empty()) {
                AVPacket* p = videoPackets_.front();
                videoPackets_.pop_front();
                avcodec_send_packet(video_, p);
                av_packet_free(&p);
            } else if (!demuxEnded_) {
                // This may read only a sound packet; the loop then asks the decoder again and
                // reads on.
                readPacket();
            } else if (!videoFlushed_) {
                avcodec_send_packet(video_, nullptr);
                videoFlushed_ = true;
            } else {
                videoEnded_ = true;
                return false;
            }
        }
    }

    void upload() {
        // The cached context is reused unless the frame's size or format changed. The output is
        // always width_ × height_, so a frame of another size is scaled to the image.
        sws_ = sws_getCachedContext(sws_, shown_->width, shown_->height, static_cast<AVPixelFormat>(shown_->format),
                                    width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // Without a converter, the image keeps its previous picture.
        if (!sws_) return;
        uint8_t* dst[1] = {rgba_.data()};
        const int stride[1] = {width_ * 4};
        sws_scale(sws_, shown_->data, shown_->linesize, 0, shown_->height, dst, stride);
        images::update(image_, 0, 0, width_, height_, rgba_.data());
    }

    void rewind() {
        // Stream -1 seeks on the file's default time base; the backward flag lands at or before
        // time 0.
        av_seek_frame(format_, -1, 0, AVSEEK_FLAG_BACKWARD);
        // Flushing drops frames the decoders still hold from before the seek.
        avcodec_flush_buffers(video_);
        if (audio_) avcodec_flush_buffers(audio_);
        for (AVPacket* p : videoPackets_) av_packet_free(&p);
        videoPackets_.clear();
        av_frame_unref(pending_);
        // Clearing the end flags lets decodeVideo and update read again. shown_ keeps the last
        // picture until a new frame is due.
        hasPending_ = demuxEnded_ = videoEnded_ = videoFlushed_ = false;
        videoUntil_ = soundUntil_ = 0.0;
        // Closing the stream drops sound queued from the old run; play opens a new one.
        if (stream_) {
            sound::closeStream(stream_);
            stream_ = 0;
        }
    }

    MemoryFile file_;
    // Reads file_ through readMemory and seekMemory.
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    SwsContext* sws_ = nullptr;
    SwrContext* swr_ = nullptr;
    AVPacket* packet_ = nullptr;
    // A decoded frame not yet due; valid only while hasPending_ is set.
    AVFrame* pending_ = nullptr;
    // The frame last converted into rgba_.
    AVFrame* shown_ = nullptr;
    AVFrame* audioFrame_ = nullptr;
    // Owned clones of demuxed video packets waiting for the decoder.
    std::deque<AVPacket*> videoPackets_;
    std::vector<uint8_t> rgba_;
    std::vector<float> soundBuffer_;
    int videoIndex_ = -1;
    int audioIndex_ = -1;
    int width_ = 0;
    int height_ = 0;
    int image_ = 0;
    // Mixer stream handle; 0 when none is open.
    int stream_ = 0;
    int volume_ = 255;
    bool started_ = false;
    bool playing_ = false;
    bool hasPending_ = false;
    bool demuxEnded_ = false;
    bool videoEnded_ = false;
    bool videoFlushed_ = false;
    double pendingTime_ = 0.0;
    // End times, in seconds from the movie's start, of the latest decoded picture and sound.
    double videoUntil_ = 0.0;
    double soundUntil_ = 0.0;
    int64_t startMillis_ = 0;
};

// One movie per image handle; erasing an entry destroys its Movie.
std::map<int, std::unique_ptr<Movie>>& movies() {
    static std::map<int, std::unique_ptr<Movie>> table;
    return table;
}

// The movie of a live image; a movie whose image was deleted is dropped.
Movie* findMovie(int image) {
    auto it = movies().find(image);
    if (it == movies().end()) return nullptr;
    if (!images::exists(image)) {
        movies().erase(it);
        return nullptr;
    }
    return it->second.get();
}

}  // namespace

int loadMovie(const std::string& path) {
    // libav prints only errors; the reason for a failed open is logged below.
    av_log_set_level(AV_LOG_ERROR);  // our own line below says what went wrong
    const std::string full = resourcePath(toUtf8(path));
    std::vector<uint8_t> bytes;
    if (!datafiles::read(full, bytes)) return -1;
    auto movie = std::make_unique<Movie>();
    std::string error;
    if (!movie->open(std::move(bytes), error)) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "movie %s: %s", full.c_str(), error.c_str());
        return -1;
    }
    const int image = images::create(movie->width(), movie->height());
    // If no image can be made, the unique_ptr destroys the opened movie.
    if (image <= 0) return -1;
    // A movie already held under this handle is replaced and destroyed.
    movies()[image] = std::move(movie);
    return image;
}

int playMovie(int image) {
    if (Movie* m = findMovie(image)) {
        m->play(image);
        // Updating at once puts the first frame into the image before the call returns.
        m->update();
        return 0;
    }
    // An image without a movie gives 0; an unknown handle gives -1.
    return images::exists(image) ? 0 : -1;
}

int getMovieState(int image) {
    if (Movie* m = findMovie(image)) {
        // Polling the state also advances the picture.
        m->update();
        return m->playing() ? 1 : 0;
    }
    return images::exists(image) ? 0 : -1;
}

int setMovieVolume(int volume, int image) {
    if (Movie* m = findMovie(image)) {
        m->setVolume(volume);
        return 0;
    }
    return images::exists(image) ? 0 : -1;
}

int drawMovie(int x, int y, int image, int transparent) {
    // The image is drawn even without a movie, so a plain image draws the same way.
    if (Movie* m = findMovie(image)) m->update();
    return drawImage(x, y, image, transparent);
}

int deleteMovie(int image) {
    // Erased first, so the movie is destroyed even when its image is already gone; the handle
    // counts as known if either existed.
    const bool known = movies().erase(image) > 0 || images::exists(image);
    if (!known) return -1;
    deleteImage(&image);
    return 0;
}

// The lookup also drops a movie whose image was deleted.
bool isMovieImage(int image) { return findMovie(image) != nullptr; }

}  // namespace LibHelper
