/*
 * Encodes an in-memory movie into an MP4 file through FFmpeg. writeMp4 checks the content, opens
 * an H.264 encoder (and an AAC encoder when there is sound), adds one stream per encoder and
 * writes the header. writeVideo then converts and sends every picture, and writeAudio sends the
 * sound in encoder-sized frames; each ends by flushing its encoder through encode. All of them
 * share one Output, which holds every FFmpeg object, reuses a single frame and packet for both
 * streams, and frees everything on any return.
 */
#include "MovieWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tools {

namespace {

// Holds the FFmpeg objects of one write. The free calls accept null, so an early return at any
// step releases whatever was made so far.
struct Output {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    ~Output() {
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) {
            // pb is set only once avio_open has succeeded, so the file is closed only when it was
            // opened.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

bool fail(const char* what) {
    std::fprintf(stderr, "movie writer: %s\n", what);
    return false;
}

// Sends one frame (or the end, for nullptr) and writes what comes out.
bool encode(Output& out, AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    // A send error ends this stream's encoding. After a send, every ready packet is drained until
    // the encoder wants more input (EAGAIN) or, after a null flush, has nothing left (EOF).
    if (avcodec_send_frame(codec, frame) < 0) return false;
    while (true) {
        const int r = avcodec_receive_packet(codec, out.packet);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        // Packets come out in the encoder's time base (1/fps or 1/48000) and are moved to the
        // stream's, which the muxer may change when it writes the header.
        av_packet_rescale_ts(out.packet, codec->time_base, stream->time_base);
        out.packet->stream_index = stream->index;
        if (av_interleaved_write_frame(out.format, out.packet) < 0) return false;
    }
}

AVCodecContext* openVideo(Output& out, const MovieContent& m) {
    // The libx264 encoder is preferred by name, and any other H.264 encoder is the fallback; with
    // neither, writeMp4 reports the failure.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) return nullptr;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->width = m.width;
    c->height = m.height;
    c->time_base = AVRational{1, m.fps};
    c->framerate = AVRational{m.fps, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame each second (a group of fps frames) and no B-frames, so packets leave in the
    // same order as the pts that writeVideo gives.
    c->gop_size = m.fps;
    c->max_b_frames = 0;
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(c->priv_data, "preset", "ultrafast", 0);
    // These are set on the encoder's private options and have no effect on an encoder without such
    // options.
    av_opt_set(c->priv_data, "crf", "12", 0);
    // On failure avcodec_free_context nulls c, so the caller gets nullptr.
    if (avcodec_open2(c, codec, nullptr) < 0) avcodec_free_context(&c);
    return c;
}

AVCodecContext* openAudio(Output& out) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return nullptr;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = 48000;
    // Two channels in planar float: writeAudio fills data[0] with the left samples and data[1]
    // with the right.
    av_channel_layout_default(&c->ch_layout, 2);
    c->bit_rate = 128000;
    c->time_base = AVRational{1, 48000};
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0) avcodec_free_context(&c);
    return c;
}

bool writeVideo(Output& out, const MovieContent& m) {
    // Only painted movies may use another canvas size; given frames always have the movie's size,
    // as writeMp4 checks.
    const bool painted = m.frames.empty();
    const int w = painted && m.paintWidth > 0 ? m.paintWidth : m.width;
    const int h = painted && m.paintHeight > 0 ? m.paintHeight : m.height;
    // One converter turns RGBA into YUV 4:2:0 and scales it. Point sampling, used when the sizes
    // differ, keeps painted pixels sharp: a 320x180 canvas in a 1280x720 movie gives each pixel
    // about a 4x4 block.
    out.sws = sws_getContext(w, h, AV_PIX_FMT_RGBA, m.width, m.height, AV_PIX_FMT_YUV420P,
                             w == m.width && h == m.height ? SWS_BICUBIC : SWS_POINT, nullptr, nullptr, nullptr);
    if (!out.sws) return false;
    AVFrame* f = out.frame;
    const size_t count = painted ? static_cast<size_t>(m.frameCount) : m.frames.size();
    std::vector<uint8_t> canvas;
    for (size_t i = 0; i < count; ++i) {
        // Dropping the previous buffer and allocating a fresh one each frame leaves untouched any
        // buffer the encoder still holds.
        av_frame_unref(f);
        f->format = AV_PIX_FMT_YUV420P;
        f->width = m.width;
        f->height = m.height;
        if (av_frame_get_buffer(f, 0) < 0) return false;
        if (painted) {
            m.paintFrame(static_cast<int>(i), canvas);
            // The painter must fill exactly w*h*4 bytes; any other size stops the write.
            if (canvas.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return false;
        }
        const uint8_t* src[1] = {painted ? canvas.data() : m.frames[i].data()};
        const int stride[1] = {w * 4};
        sws_scale(out.sws, src, stride, 0, h, f->data, f->linesize);
        // pts counts frames, so at the 1/fps time base frame i is shown at i/fps seconds.
        f->pts = static_cast<int64_t>(i);
        if (!encode(out, out.video, out.videoStream, f)) return false;
    }
    // The null frame flushes the frames the encoder still holds.
    return encode(out, out.video, out.videoStream, nullptr);
}

bool writeAudio(Output& out, const MovieContent& m) {
    AVCodecContext* c = out.audio;
    // Encoders with a fixed frame size report it; otherwise each frame carries 1024 samples.
    const int frameSize = c->frame_size > 0 ? c->frame_size : 1024;
    // total counts stereo pairs, and an odd trailing value is not used.
    const size_t total = m.sound.size() / 2;
    AVFrame* f = out.frame;
    for (size_t at = 0; at < total; at += static_cast<size_t>(frameSize)) {
        av_frame_unref(f);
        f->format = c->sample_fmt;
        f->sample_rate = c->sample_rate;
        f->nb_samples = frameSize;
        av_channel_layout_copy(&f->ch_layout, &c->ch_layout);
        if (av_frame_get_buffer(f, 0) < 0) return false;
        auto* left = reinterpret_cast<float*>(f->data[0]);
        auto* right = reinterpret_cast<float*>(f->data[1]);
        // The last frame is padded with silence. With 2500 pairs and 1024-sample frames, frames
        // start at 0, 1024 and 2048, and the last holds 452 pairs and 572 zero pairs.
        for (int i = 0; i < frameSize; ++i) {
            const size_t k = at + static_cast<size_t>(i);
            left[i] = k < total ? m.sound[2 * k] : 0.0f;
            right[i] = k < total ? m.sound[2 * k + 1] : 0.0f;
        }
        // pts is the index of the frame's first pair, which is its time in the 1/48000 time base.
        f->pts = static_cast<int64_t>(at);
        if (!encode(out, c, out.audioStream, f)) return false;
    }
    return encode(out, c, out.audioStream, nullptr);
}

}  // namespace

bool writeMp4(const std::string& path, const MovieContent& movie) {
    // Given frames take precedence: the paint callback is used only when frames is empty,
    // frameCount is positive and a callback is set.
    const bool painted = movie.frames.empty() && movie.frameCount > 0 && movie.paintFrame;
    if (movie.width <= 0 || movie.height <= 0 || movie.fps <= 0 || (movie.frames.empty() && !painted))
        return fail("empty movie");
    for (const auto& f : movie.frames)
        if (f.size() != static_cast<size_t>(movie.width) * static_cast<size_t>(movie.height) * 4)
            return fail("frame of the wrong size");
    std::error_code ec;
    const std::filesystem::path p(path);
    // A folder that cannot be made is not reported here; it surfaces as the avio_open failure.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);

    // This sets FFmpeg's log level for the whole process, so only its errors are printed.
    av_log_set_level(AV_LOG_ERROR);
    Output out;
    if (avformat_alloc_output_context2(&out.format, nullptr, "mp4", path.c_str()) < 0) return fail("no mp4 muxer");
    // Each encoder is opened before its stream is made, so that its final parameters can be copied
    // into the stream's codecpar.
    out.video = openVideo(out, movie);
    if (!out.video) return fail("no H.264 encoder");
    out.videoStream = avformat_new_stream(out.format, nullptr);
    out.videoStream->time_base = out.video->time_base;
    avcodec_parameters_from_context(out.videoStream->codecpar, out.video);
    if (!movie.sound.empty()) {
        out.audio = openAudio(out);
        if (!out.audio) return fail("no AAC encoder");
        out.audioStream = avformat_new_stream(out.format, nullptr);
        out.audioStream->time_base = out.audio->time_base;
        avcodec_parameters_from_context(out.audioStream->codecpar, out.audio);
    }
    if (avio_open(&out.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return fail("cannot open the file");
    if (avformat_write_header(out.format, nullptr) < 0) return fail("cannot write the header");
    // The frame and packet are shared by both streams, which are written one after the other.
    out.frame = av_frame_alloc();
    out.packet = av_packet_alloc();
    // All video is sent before any sound, and av_interleaved_write_frame orders the two streams'
    // packets in the file.
    if (!writeVideo(out, movie)) return fail("video encoding failed");
    if (out.audio && !writeAudio(out, movie)) return fail("sound encoding failed");
    // The Output destructor closes the file after the trailer.
    if (av_write_trailer(out.format) < 0) return fail("cannot finish the file");
    return true;
}

}  // namespace tools
