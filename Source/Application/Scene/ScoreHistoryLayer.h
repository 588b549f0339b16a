#pragma once
// The score-history scene: the list of recorded scores over the layer background.
#include "Application/Scene/MenuLayer.h"

namespace app {

class ScoreHistoryLayer : public MenuLayer {
public:
    explicit ScoreHistoryLayer(GameMasterHandler* handler) : MenuLayer(handler, true) {}
    void enter() override;
};

}  // namespace app
