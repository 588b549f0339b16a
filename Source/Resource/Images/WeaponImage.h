#pragma once
// Weapon pictures, by weapon picture index.
#include <array>

#include "Resource/Resource.h"

namespace res {

class WeaponImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getHandle(int index) const { return handleAt(handles_, index); }

private:
    std::array<int, 13> handles_{};
};

}  // namespace res
