/*
 * Builds named byte buffers for benchmarks, either from the files named on the command line or,
 * when none are named, from three seeded generators that always give the same bytes at the exact
 * size asked.
 */
#pragma once
// Inputs shared by the decoder benchmarks: game-like text and binary data, or
// the files named on the command line.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace benchinputs {

using Bytes = std::vector<uint8_t>;

// Appends a random word and a number from 0 to 999 until at least n bytes exist, then cuts to
// exactly n, which may split a multibyte word.
inline Bytes scriptText(size_t n) {
    std::mt19937 rng(1);
    const char* words[] = {"Boss.setX(", "Minion.summon(", "play_se(", "local angle = ", "for i = 1, 32 do\n",
                           "end\n", "\"item_list\": ", "0.25, ", "math.sin(", "弾幕", "レーザー", "\n    "};
    std::string s;
    while (s.size() < n) {
        s += words[rng() % 12];
        s += std::to_string(rng() % 1000);
    }
    s.resize(n);
    return Bytes(s.begin(), s.end());
}

inline Bytes modelData(size_t n) {
    // Vertex records: position, normal, uv as floats on a smooth surface.
    Bytes b;
    // Each record is 8 floats (32 bytes) on a 64-wide grid; for example, i = 65 gives u = 1/64 and
    // v = 1/64.
    for (int i = 0; b.size() < n; ++i) {
        const float u = float(i % 64) / 64.0f, v = float(i / 64) / 64.0f;
        const float rec[8] = {std::sin(u * 6.28f) * 10, v * 20, std::cos(u * 6.28f) * 10, std::sin(u * 6.28f), 0,
                              std::cos(u * 6.28f), u, v};
        const uint8_t* p = reinterpret_cast<const uint8_t*>(rec);
        b.insert(b.end(), p, p + sizeof rec);
    }
    b.resize(n);
    return b;
}

inline Bytes imageData(size_t n) {
    // RGBA sprites: runs of transparency and shaded colour.
    Bytes b(n);
    std::mt19937 rng(2);
    for (size_t i = 0; i < n; i += 4) {
        // In each 96-pixel cycle the first 40 pixels are all zero; the rest get a shade of twice
        // the position plus 0 to 3, so pixel 50 gets 100 to 103.
        const bool clear = (i / 4) % 96 < 40;
        const uint8_t shade = uint8_t(((i / 4) % 96) * 2 + rng() % 4);
        b[i] = clear ? 0 : shade;
        // These guards allow n that is not a multiple of 4, so a last partial pixel fills only the
        // channels that fit.
        if (i + 1 < n) b[i + 1] = clear ? 0 : uint8_t(shade / 2);
        if (i + 2 < n) b[i + 2] = clear ? 0 : 200;
        if (i + 3 < n) b[i + 3] = clear ? 0 : 255;
    }
    return b;
}

inline std::vector<std::pair<std::string, Bytes>> inputs(int argc, char** argv) {
    std::vector<std::pair<std::string, Bytes>> out;
    for (int i = 1; i < argc; ++i) {
        // A missing or unreadable file gives an empty buffer under its name, not an error.
        std::ifstream in(argv[i], std::ios::binary);
        out.emplace_back(argv[i], Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    if (out.empty()) {
        // 4 << 20 is 4,194,304 bytes.
        out.emplace_back("script text 4 MB", scriptText(4 << 20));
        out.emplace_back("model data 4 MB", modelData(4 << 20));
        out.emplace_back("sprite pixels 4 MB", imageData(4 << 20));
    }
    return out;
}

}  // namespace benchinputs
