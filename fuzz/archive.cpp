// Opening an archive image and reading every file and listing every directory in it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "Formats/Archive/DXAArchive.h"
#include "Formats/Archive/DXACodePage.h"
#include "Formats/Archive/DXANames.h"
#include "Formats/Archive/DXAStream.h"

namespace {

int g_budget = 0;  // listings and files per input: a directory may hold itself

void readTree(DXAArchive& a, const std::string& folder, int depth) {
    if (depth > 8 || --g_budget < 0) return;
    dxahost::FindData d;
    DXAFindState* s = DXAFindFirst(a, folder + "*", d);
    if (!s) return;
    std::vector<dxahost::FindData> found{d};
    for (int n = 0; n < 256 && DXAFindNext(*s, &d) == 0; ++n, ++s->index) found.push_back(d);
    delete s;
    for (const auto& f : found) {
        if (f.name == "." || f.name == "..") continue;
        std::string name;
        if (!dxahost::convertText(f.name, 65001, a.codePage, name)) continue;
        if (f.directory) {
            readTree(a, folder + name + "\\", depth + 1);
            continue;
        }
        if (--g_budget < 0) return;
        DXAStream stream;
        if (DXAStreamOpen(stream, a, folder + name, false) != 0) continue;
        // A file's first kilobytes: every decoder path is reached there, and a file that
        // decodes to megabytes would spend the run on it.
        uint8_t buf[4096];
        for (int chunk = 0; chunk < 4 && DXAStreamRead(stream, buf, sizeof buf) > 0; ++chunk) {
        }
        DXAStreamSeek(stream, 3, 0);
        DXAStreamRead(stream, buf, 7);
        DXAStreamClose(stream);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    std::vector<uint8_t> image(data, data + size);
    DXAArchive a;
    if (DXAOpenArchiveMemory(a, image.data(), image.size(), true, false, nullptr, nullptr) != 0) return 0;
    for (int pass = 0; pass < 2; ++pass) {
        // Second pass: names in the header's code page, as an archive file is read.
        if (pass == 1) a.codePage = DXAAcceptCodePage(a.header.codePage);
        g_budget = 64;
        readTree(a, "", 0);
        DXAFileEntry e;
        DXAFindFileEntry(a, "IMAGE\\..\\A.PNG", &e, nullptr);
        DXAChangeDirectory(a, "\\IMAGE\\GUI", true, nullptr);
        DXAChangeDirectory(a, "..", false, nullptr);
        DXAChangeDirectory(a, "\\", true, nullptr);
    }
    DXACloseArchive(a);
    return 0;
}
