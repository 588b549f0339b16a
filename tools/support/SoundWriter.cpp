/*
 * Builds audio files in memory as byte strings. encodeWav lays out a RIFF header by hand and
 * appends each sample as a little-endian 16-bit integer. encodeOgg drives libvorbis and libogg: it
 * first flushes the three header packets onto their own pages, then feeds audio in chunks until an
 * end-of-stream page appears. sweepTone makes interleaved test samples, and writeFile stores any
 * of these strings on disk.
 */
#include "SoundWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tools {

namespace {

// Writes the low byte first, so the value is little-endian as RIFF needs; 0x1234 becomes bytes
// 0x34 then 0x12.
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::string encodeWav(const std::vector<float>& samples, int channels, int rate) {
    // Counts two bytes per sample across all channels because samples are interleaved; 44100
    // samples give 88200 bytes.
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after these first 8 bytes. That is 36 header bytes ("WAVE",
    // the 24-byte fmt chunk and the 8-byte data chunk header) plus the sample data.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(rate));
    // Byte rate is rate times channels times 2; at 44100 Hz stereo that is 176400.
    put32(out, static_cast<uint32_t>(rate * channels * 2));
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping before scaling keeps the value within plus or minus 32767, so the int16 cast
        // cannot wrap.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return out;
}

std::string encodeOgg(const std::vector<float>& samples, int channels, int rate,
                      const std::vector<std::string>& comments, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return {};
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    for (const auto& c : comments) vorbis_comment_add(&vc, c.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4b57);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&vd, &vc, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &commentHeader);
    ogg_stream_packetin(&os, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

    // Integer division drops a trailing partial frame.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        const size_t n = std::min<size_t>(1024, frames - done);
        // Once every frame is sent, writing zero frames tells the encoder the input has ended, so
        // it emits its last packets and marks the final page end-of-stream.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                // Stops taking pages once the end-of-stream page has been written.
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // If the last packets did not fill a page, pageout returns nothing, so a flush writes the
        // rest and ends the loop.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    const std::filesystem::path p(path);
    std::error_code ec;
    // Errors from creating directories are not checked here; a missing directory then shows up as
    // a failed open and a false result.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // This is true only when both the open and the write succeeded.
    return static_cast<bool>(out);
}

std::vector<float> sweepTone(int frames, int channels, int rate, float fromHz, float toHz, float amplitude) {
    std::vector<float> out(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        // t runs from 0 at the first frame to 1 at the last, so the pitch moves linearly from
        // fromHz to toHz; a single frame stays at fromHz.
        const double t = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0;
        const double hz = fromHz + (toHz - fromHz) * t;
        // Phase is accumulated rather than computed from time, so the wave stays continuous while
        // the frequency changes; at 440 Hz and a 44100 Hz rate, each frame adds about 0.0627
        // radians.
        phase += 2.0 * M_PI * hz / rate;
        for (int c = 0; c < channels; ++c) {
            // The right channel is a little quieter, so the channels can be told apart.
            const double a = amplitude * (c == 0 ? 1.0 : 0.8);
            out[static_cast<size_t>(i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<float>(a * std::sin(phase));
        }
    }
    return out;
}

}  // namespace tools
