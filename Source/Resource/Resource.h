#pragma once
// Base of every resource: a loaded flag and the init / load / release steps.
#include <array>
#include <cstddef>

namespace res {

class Resource {
public:
    virtual ~Resource() = default;
    virtual void init() {}
    virtual void load() {}
    virtual void release() {}

    bool isLoaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }

private:
    bool loaded_ = false;
};

// Handle `index` of a table, or 0 (empty) for an index outside it.
template <std::size_t N>
int handleAt(const std::array<int, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : 0;
}

}  // namespace res
