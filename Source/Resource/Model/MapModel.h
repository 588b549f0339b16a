#pragma once
// The stage models by stage-model number: the visible model, its distant
// view and its collision mesh, and the stage's directional light.
#include <array>
#include <vector>

#include "Resource/Resource.h"

namespace res {

class MapModel : public Resource {
public:
    static constexpr int kNumbers = 22;  // model numbers 1-21; 0 is never filled

    void init() override;
    void release() override;

    // Loads the models of each listed number, creates the light and marks the
    // resource loaded. Handles already valid are not loaded again.
    void loadStageModels(const std::vector<int>& numbers);

    int getVisual(int number) const { return handleAt(visual_, number); }
    int getDistant(int number) const { return handleAt(distant_, number); }
    int getCollision(int number) const { return handleAt(collision_, number); }
    int getLight() const { return light_; }

private:
    std::array<int, kNumbers> visual_{};
    std::array<int, kNumbers> distant_{};
    std::array<int, kNumbers> collision_{};
    int light_ = 0;
};

}  // namespace res
