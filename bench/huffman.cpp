// Huffman stream decoding speed.
//   bench_huffman [files...]
#include <chrono>
#include <cstdio>

#include "BenchInputs.h"
#include "Formats/Archive/DXAHuffman.h"
#include "HuffmanEncoder.h"
#include "LzEncoder.h"

// For each input, times Huffman decoding of the raw bytes and of their LZ encoding, keeping the
// best of ten runs each, and prints the raw input's size ratio and both decode rates.
int main(int argc, char** argv) {
    std::printf("%-28s %8s %10s %10s\n", "input", "ratio", "MB/s", "on LZ MB/s");
    for (const auto& [name, data] : benchinputs::inputs(argc, argv)) {
        double rates[2];
        double ratio = 0;
        const auto lz = tools::lzEncode(data);
        for (int which = 0; which < 2; ++which) {
            // Pass 0 decodes the input as given, pass 1 its LZ stream, so the last column shows
            // the decoder on less redundant data.
            const auto& in = which == 0 ? data : lz;
            const auto h = tools::huffmanEncode(in);
            // Compressed over original, so 0.6 means the Huffman stream is 60% of the input; only
            // the raw pass sets it.
            if (which == 0) ratio = double(h.size()) / double(in.size());
            std::vector<uint8_t> out(in.size());
            double best = 1e9;
            for (int r = 0; r < 10; ++r) {
                const auto t0 = std::chrono::steady_clock::now();
                DXAHuffmanDecode(h.data(), h.size(), out.data(), out.size());
                best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            }
            // Checked once after the timed runs, on the last decode's output; a mismatch ends the
            // program with status 1.
            if (out != in) {
                std::printf("Huffman round trip failed on %s\n", name.c_str());
                return 1;
            }
            // Decoded megabytes (10^6 bytes) per second of the fastest run: 50,000,000 bytes in
            // 0.1 s gives 500.
            rates[which] = double(in.size()) / 1e6 / best;
        }
        std::printf("%-28s %8.3f %10.0f %10.0f\n", name.c_str(), ratio, rates[0], rates[1]);
    }
    return 0;
}
