// Writes ready-made model files: mv1write quad|room OUT [--body] [--quantised]
// [--normals N] [--byte-indices] [--u16-uv] [--shared-colour] [--toon]
// --body writes the unpacked body instead of a whole file (fuzzing seeds).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "MV1Writer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mv1write quad|room OUT [options]\n");
        return 2;
    }
    const std::string kind = argv[1];
    tools::mv1w::Model m = kind == "quad" ? tools::mv1w::quadModel(2, "quad.png") : tools::mv1w::roomModel(20, 4, 4);
    bool body = false;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        auto& o = m.options;
        if (a == "--body") body = true;
        else if (a == "--quantised") o.quantisedPositions = true;
        else if (a == "--normals" && i + 1 < argc) o.normalFormat = std::atoi(argv[++i]);
        else if (a == "--byte-indices") o.meshIndexWidth = 1, o.listIndexWidth = 0, o.polygonIndexWidth = 0;
        else if (a == "--u16-uv") o.uvU16 = true;
        else if (a == "--shared-colour") o.sharedColour = true;
        else if (a == "--toon") o.toonBits = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    const auto bytes = body ? tools::mv1w::writeBody(m) : tools::mv1w::writeFile(m);
    const size_t skip = body ? 4 : 0;  // a body's first four positions stand for the magic
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data() + skip), std::streamsize(bytes.size() - skip));
    return out ? 0 : 1;
}
