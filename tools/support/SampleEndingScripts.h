#pragma once
// The sample game's ending: the event file that plays the staff roll.
#include <map>
#include <string>

namespace tools {

// Data-tree path -> Lua text.
std::map<std::string, std::string> sampleEndingScripts();

}  // namespace tools
