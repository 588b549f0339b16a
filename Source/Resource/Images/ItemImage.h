/*
 * Keeps kKinds item picture handles in one array indexed by item kind, filled by load() and read
 * by getHandle().
 */
#pragma once
// Item pictures, by item kind.
#include <array>

#include "Resource/Resource.h"

namespace res {

class ItemImage : public Resource {
public:
    static constexpr int kKinds = 45;

    void init() override;
    void load() override;
    void release() override;

    int getHandle(int kind) const { return handleAt(handles_, kind); }

private:
    std::array<int, kKinds> handles_{};
};

}  // namespace res
