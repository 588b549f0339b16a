#pragma once
// Every data file the resource table asks for, gathered from the resource
// classes' own loads (nothing is loaded): the sample data tree is made from
// this list and checked against it.
#include <vector>

#include "Resource/ResourceFiles.h"

namespace res {

// One request per path, in the order the resources first ask for it; the
// stage models of every model number are included.
std::vector<files::Request> listDataFiles();

}  // namespace res
