#pragma once
// The pictures of the sample data tree: each file of the resource list gets a
// picture of the size its loader expects, drawn from its path so that a person
// can tell the pictures apart (shapes, colours and a label).
#include <string>

#include "SampleCanvas.h"

namespace tools {

// The picture of a whole image file.
Canvas samplePicture(const std::string& path);
// A sheet of count cells of w x h, across by down; cell i drawn for its index.
Canvas sampleSheet(const std::string& path, int count, int across, int down, int w, int h);

}  // namespace tools
