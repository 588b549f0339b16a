/*
 * Holds four difficulty-label handles, indexed 0 easy to 3 very hard, and one handle for the
 * selection marker.
 */
#pragma once
// Pictures of the difficulty menu.
#include <array>

#include "Resource/Resource.h"

namespace res {

class DifficultyMenuImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getDifficulty(int difficulty) const { return handleAt(difficulties_, difficulty); }
    int getSelect() const { return select_; }

private:
    std::array<int, 4> difficulties_{};
    int select_ = 0;
};

}  // namespace res
