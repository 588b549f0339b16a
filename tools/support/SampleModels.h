#pragma once
// The stage and object models of the sample data tree: floors and walls to
// walk in for the 3D mode, their collision meshes, distant views and the save
// point, with their textures beside them.
#include <string>

namespace tools {

// Writes the model at a model path of the resource list ("/model/...") under root.
bool writeSampleModel(const std::string& root, const std::string& modelPath, std::string* error);

}  // namespace tools
