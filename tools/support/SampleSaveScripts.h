#pragma once
// The sample game's scripts that save: the save point's talk.
#include <map>
#include <string>

namespace tools {

// Path under the data root -> script.
std::map<std::string, std::string> sampleSaveScripts();

}  // namespace tools
