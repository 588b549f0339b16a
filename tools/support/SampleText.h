#pragma once
// The text files of the sample data tree: the JSON data lists in each list's
// own schema, the GLSL 3.30 shaders and the Lua scripts the lists name.
#include <map>
#include <string>

namespace tools {

// Path under the data root -> file contents.
std::map<std::string, std::string> sampleTextFiles();

}  // namespace tools
