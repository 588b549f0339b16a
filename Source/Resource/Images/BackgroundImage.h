#pragma once
// Background pictures of the boss cameras.
#include <array>

#include "Resource/Resource.h"

namespace res {

class BackgroundImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    // 0 the black surround, 1 the named-bullet backdrop.
    int getHandle(int i) const { return handleAt(handles_, i); }

private:
    std::array<int, 2> handles_{};
};

}  // namespace res
