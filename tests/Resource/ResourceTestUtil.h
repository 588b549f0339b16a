#pragma once
// Helpers shared by the resource tests.
#include <memory>
#include <string>
#include <vector>

#include "Resource/Resource.h"
#include "Resource/ResourceFiles.h"

namespace kwtest {

// The data files a resource asks for, listed without loading anything.
inline std::vector<std::string> pathsOf(res::Resource& r) {
    res::files::Listing listing;
    r.init();
    r.load();
    std::vector<std::string> paths;
    for (const auto& q : listing.requests()) paths.push_back(q.path);
    return paths;
}

// A resource of class T, set up and loaded.
template <class T>
std::unique_ptr<T> loaded() {
    auto r = std::make_unique<T>();
    r->init();
    r->load();
    return r;
}

}  // namespace kwtest
