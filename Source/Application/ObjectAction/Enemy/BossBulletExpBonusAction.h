#pragma once
// The "Clear Bonus": the experience the player needs for the next level,
// granted and shown with a fade-in, held, then faded out.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace act {

class PlayerExperienceAction;
class InvokeListAction;

class BossBulletExpBonusAction : public ObjectAction {
public:
    static constexpr int kDuration = 180;
    static constexpr int kFadeFrames = 60;

    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;
    void update() override;

    // Ignored while the display is shown, experience included.
    void grantClearBonus();

    bool isVisible() const { return visible_; }
    const std::string& getText() const { return text_; }
    float getAlpha() const { return fade_.getValue(); }

private:
    PlayerExperienceAction* playerExperienceAction_ = nullptr;
    InvokeListAction* invokeListAction_ = nullptr;
    app::Tween fade_;
    std::string text_;
    bool visible_ = false;
    int duration_ = kDuration;
    int count_ = 0;
};

}  // namespace act
