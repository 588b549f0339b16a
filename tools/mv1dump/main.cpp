// Prints the tree of a model file: mv1dump [-v] file.mv1
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "Formats/MV1/MV1Reader.h"
#include "MV1Dump.h"

int main(int argc, char** argv) {
    bool vertices = false;
    int arg = 1;
    // -v is only recognised as the first argument.
    if (arg < argc && std::strcmp(argv[arg], "-v") == 0) vertices = true, ++arg;
    if (arg >= argc) {
        std::fprintf(stderr, "usage: mv1dump [-v] file.mv1\n");
        return 2;
    }
    std::ifstream in(argv[arg], std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reported as unreadable only when the stream failed and no byte was read.
    if (!in && bytes.empty()) {
        std::fprintf(stderr, "%s: cannot read\n", argv[arg]);
        return 1;
    }
    mv1::FileData data;
    std::string error;
    // Each status is handled: a file that is not a model and a malformed model both exit 1, the
    // latter with the reader's message.
    switch (mv1::readModelFile(bytes.data(), bytes.size(), {}, data, error)) {
        case mv1::ReadStatus::NotModel: std::fprintf(stderr, "%s: not a model file\n", argv[arg]); return 1;
        case mv1::ReadStatus::Bad: std::fprintf(stderr, "%s: %s\n", argv[arg], error.c_str()); return 1;
        case mv1::ReadStatus::Ok: break;
    }
    std::fputs(tools::dumpModelTree(data, vertices).c_str(), stdout);
    return 0;
}
