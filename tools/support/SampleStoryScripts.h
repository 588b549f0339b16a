#pragma once
// The sample game's story, fight and bullet scripts: the camp's opening event, the fight with
// Shizuku and its attacks, the minion operator with its stage files, the player's shot pattern
// and the script libraries they load. Paths under the data root, texts in the game's dialect.
#include <map>
#include <string>

namespace tools {

std::map<std::string, std::string> sampleStoryScripts();

}  // namespace tools
