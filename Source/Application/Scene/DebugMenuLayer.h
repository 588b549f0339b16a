#pragma once
// The debug menu: a scrolling list of the editors and test scenes; a choice
// opens its scene in the same frame, the menu key goes back to the title.
#include <memory>

#include "Application/Scene/Scene.h"

namespace obj {
class GOMScrollSelector;
}

namespace app {

class DebugMenuLayer : public Scene {
public:
    explicit DebugMenuLayer(GameMasterHandler* handler);
    ~DebugMenuLayer() override;

    void draw() override;
    int update() override;
    void decide() override;
    void cancel() override;

    obj::GOMScrollSelector& getSelector() const { return *selector_; }

private:
    std::shared_ptr<obj::GOMScrollSelector> selector_;
};

}  // namespace app
