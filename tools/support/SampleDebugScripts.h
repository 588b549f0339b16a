#pragma once
// The talks the NPC test scene gives its NPCs: "test01", "save" and "difficulty".
#include <map>
#include <string>

namespace tools {

// Path under the data root -> script.
std::map<std::string, std::string> sampleDebugScripts();

}  // namespace tools
