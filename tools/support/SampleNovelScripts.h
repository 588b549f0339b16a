#pragma once
// The novel editor's scripts: the template a new script starts from, the library of the novel
// calls that the game's bindings do not define, and a sample event in the editor's layout.
#include <map>
#include <string>

namespace tools {

// Path under the data root -> script.
std::map<std::string, std::string> sampleNovelScripts();

}  // namespace tools
