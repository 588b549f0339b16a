#pragma once
// The play-data selection: the three save slots as cards; a chosen slot
// becomes the current play document and the game starts from it.
#include <memory>

#include "Application/Scene/Scene.h"

namespace obj {
class GOMSelector;
}

namespace app {

class PlayDataSelectLayer : public Scene {
public:
    static constexpr const char* kEmptyText = "記録がないよ！";
    static constexpr const char* kDamagedText = "記録が壊れています";

    explicit PlayDataSelectLayer(GameMasterHandler* handler);
    ~PlayDataSelectLayer() override;

    void requestChange(int index) override { requestChangeWithFade(index); }
    void draw() override;
    int update() override;
    void decide() override;
    void cancel() override;

    obj::GOMSelector& getSelector() const { return *selector_; }
    // The red line under the cards for the slot at the cursor; empty when it can be chosen.
    const char* cursorNotice() const;

private:
    std::shared_ptr<obj::GOMSelector> selector_;
};

}  // namespace app
