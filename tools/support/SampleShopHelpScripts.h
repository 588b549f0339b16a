#pragma once
// The sample camp's shop keepers and its tutorial signs.
#include <map>
#include <string>

namespace tools {

// Path under the data root -> script.
std::map<std::string, std::string> sampleShopHelpScripts();

}  // namespace tools
