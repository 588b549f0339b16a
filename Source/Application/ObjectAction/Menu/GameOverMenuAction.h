#pragma once
// The game-over screen: freezes the scene, fades the music out, waits 20
// frames, fades in over 30 and offers a retry from the save point or the
// title. Nothing resumes the scene: either choice leaves it.
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/Menu/ScenePause.h"
#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace obj {
class GOMSelector;
}

namespace act {

class GameOverMenuAction : public ObjectAction {
public:
    static constexpr int kGuardFrames = 20;
    static constexpr int kFadeFrames = 30;

    explicit GameOverMenuAction(GameMasterHandler* handler);
    ~GameOverMenuAction() override;

    void start() override;
    void draw() override;
    void update() override;

    void open();
    // Row 0 re-enters the game scene from the play data in memory, row 1 goes to the title.
    void decide();
    bool isShown() const { return shown_; }
    bool isGuarded() const { return guarded_; }
    int getCursor() const;
    float getFade() const { return fade_.getValue(); }

private:
    std::shared_ptr<obj::GOMSelector> selector_;
    std::vector<std::string> rowLabels_;
    app::Tween fade_;
    ScenePause pause_;
    bool shown_ = false;
    bool guarded_ = false;
    int frameCount_ = 0;
};

}  // namespace act
