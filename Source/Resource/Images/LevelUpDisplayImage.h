#pragma once
// Pictures of the level-up display.
#include <array>

#include "Resource/Resource.h"

namespace res {

class LevelUpDisplayImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getDisplay() const { return display_; }
    // 0 shoot up, 1 attack up, 2 life up, 3 nothing.
    int getBonusIcon(int i) const { return handleAt(bonusIcons_, i); }

private:
    int display_ = 0;
    std::array<int, 4> bonusIcons_{};
};

}  // namespace res
