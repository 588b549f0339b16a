#pragma once
// Area-change arrows of the event grounds, by direction (index 0 has none).
#include <array>

#include "Resource/Resource.h"

namespace res {

class EventImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getHandle(int direction) const { return handleAt(handles_, direction); }

private:
    std::array<int, 5> handles_{};
};

}  // namespace res
