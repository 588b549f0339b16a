#pragma once
// The owning, ordered list of every resource, in creation order.
#include <memory>
#include <vector>

#include "Resource/Resource.h"

namespace component {

class ResourceComponent {
public:
    template <class T>
    T* create() {
        resources_.push_back(std::make_unique<T>());
        return static_cast<T*>(resources_.back().get());
    }
    void setupAll() {
        for (auto& r : resources_) r->init();
    }
    const std::vector<std::unique_ptr<res::Resource>>& getResources() const { return resources_; }

private:
    std::vector<std::unique_ptr<res::Resource>> resources_;
};

}  // namespace component
