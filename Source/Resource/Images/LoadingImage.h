#pragma once
// The pictures of both loading screens.
#include <array>
#include <cstddef>

#include "Resource/Resource.h"

namespace res {

class LoadingImage : public Resource {
public:
    void load() override;
    int getHandle(int index) const {
        return index >= 0 && index < static_cast<int>(handles_.size()) ? handles_[static_cast<std::size_t>(index)] : -1;
    }

private:
    std::array<int, 14> handles_{};
};

}  // namespace res
