// Packs a folder into an archive the game reads.
//   kw_archiver [--no-key] [--raw-header] [--no-lz] [--huffman K] [--code-page N] [--key TEXT] <folder> <archive>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ArchiveWriter.h"

int main(int argc, char** argv) {
    tools::ArchiveOptions options;
    int i = 1;
    // Options are read while arguments start with "--"; the first other argument ends them and
    // must be the folder.
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string arg = argv[i];
        // A value-taking option given last has no value, fails its test and is reported as an
        // unknown option.
        const bool hasValue = i + 1 < argc;
        if (arg == "--no-key") {
            options.noKey = true;
        } else if (arg == "--raw-header") {
            options.rawHeader = true;
        } else if (arg == "--no-lz") {
            options.lz = false;
        } else if (arg == "--huffman" && hasValue) {
            options.huffman = true;
            // atoi turns a non-number into 0 without complaint.
            options.huffmanKilobytes = std::atoi(argv[++i]);
        } else if (arg == "--code-page" && hasValue) {
            options.codePage = std::atoi(argv[++i]);
        } else if (arg == "--key" && hasValue) {
            options.keyString = argv[++i];
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    // Exactly the folder and the archive must remain after the options.
    if (argc - i != 2) {
        std::fprintf(stderr,
                     "usage: %s [--no-key] [--raw-header] [--no-lz] [--huffman K] [--code-page N] [--key TEXT] "
                     "<folder> <archive>\n",
                     argv[0]);
        return 2;
    }
    std::string error;
    // Exit status 2 is for usage errors and 1 for a failed pack, with packFolder's message.
    if (!tools::packFolder(argv[i], argv[i + 1], options, &error)) {
        std::fprintf(stderr, "kw_archiver: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
