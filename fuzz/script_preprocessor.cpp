// A script file as the source cache reads it: uid encoding, then the rules of one
// script kind, picked by the first byte, keeping the line map.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "Application/Script/ScriptPreprocessor.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Utility/Uuids.h"

// Script files are a few kilobytes; larger inputs only repeat the same rules longer.
constexpr size_t kMaxInput = 4096;
// A few bytes of minion table can make megabytes (the game allows 2 MB), and every input that
// did would spend its run on the same rules over that text; each path of the table rules is
// reached well below this.
constexpr size_t kMaxExpanded = 16 * 1024;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    if (size == 0 || size > kMaxInput) return 0;
    script::ScriptPreprocessor::setExpansionLimit(kMaxExpanded);
    const int kind = data[0] % script::kScriptKindCount;
    std::string text = app::encodeUuids(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::vector<int> lines;
    script::ScriptPreprocessor::preprocess(text, kind, lines);
    // A line map has one line of the file for each line of the result.
    if (!lines.empty() && lines.size() != static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1)
        __builtin_trap();
    return 0;
}
