#pragma once
// Text dump of a model file's tree (the mv1dump tool and tests).
#include <string>

#include "Formats/MV1/MV1Types.h"

namespace tools {

// One line per record; `vertices` adds the positions, normals and faces.
std::string dumpModelTree(const mv1::FileData& data, bool vertices = false);

}  // namespace tools
