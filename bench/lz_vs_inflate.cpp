// LZ stream decoding against zlib's inflate on the same inputs.
//   bench_lz_vs_inflate [files...]
#include <zlib.h>

#include <chrono>
#include <cstdio>

#include "BenchInputs.h"
#include "Formats/Archive/DXALz.h"
#include "LzEncoder.h"

namespace {

// Calls f `rounds` times and returns the fastest wall-clock run in seconds, which drops scheduler
// noise that a mean would keep; with zero rounds the result is the 1e9 starting value.
template <typename F>
double bestSeconds(int rounds, F f) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    std::printf("%-28s %10s %10s %12s %12s %8s\n", "input", "lz ratio", "zlib ratio", "lz MB/s", "inflate MB/s",
                "lz/zlib");
    double sumRatio = 0;
    int count = 0;
    for (const auto& [name, data] : benchinputs::inputs(argc, argv)) {
        const auto lz = tools::lzEncode(data);
        // compressBound gives zlib's worst-case output size; compress2 at level 6 writes the real
        // size back into zsize, which the resize then trims the buffer to.
        uLongf zsize = compressBound(uLong(data.size()));
        std::vector<uint8_t> z(zsize);
        compress2(z.data(), &zsize, data.data(), uLong(data.size()), 6);
        z.resize(zsize);

        std::vector<uint8_t> out(data.size());
        // LZ decodes into a buffer of the original size, and the round trip is checked before
        // inflate reuses that buffer.
        const double tLz = bestSeconds(15, [&] { DXALzDecode(lz.data(), lz.size(), out.data(), out.size()); });
        if (out != data) {
            std::printf("LZ round trip failed on %s\n", name.c_str());
            return 1;
        }
        const double tZ = bestSeconds(15, [&] {
            // Reset every round, since uncompress takes the buffer's room in n and leaves the
            // produced length there.
            uLongf n = uLongf(out.size());
            uncompress(out.data(), &n, z.data(), uLong(z.size()));
        });
        // The lz/zlib column is tZ / tLz, so above 1 means LZ decodes faster: inflate at 0.02 s
        // and LZ at 0.01 s give 2.00.
        const double mb = double(data.size()) / 1e6;
        std::printf("%-28s %10.3f %10.3f %12.0f %12.0f %8.2f\n", name.c_str(), double(lz.size()) / double(data.size()),
                    double(z.size()) / double(data.size()), mb / tLz, mb / tZ, tZ / tLz);
        sumRatio += tZ / tLz;
        ++count;
    }
    // The mean of the per-input ratios, so each input counts the same whatever its size.
    std::printf("mean throughput ratio LZ / inflate: %.2f (goal >= 1.0)\n", sumRatio / count);
    return 0;
}
