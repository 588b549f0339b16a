#pragma once
// The bonus of the running boss attack: set by a boss script with a time
// limit, it runs down to nothing over that time unless it is taken first.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ScoreAction;
class PlayerAction;

class ScoreBonusAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;
    void draw() override;

    // Ignored before the score counts and for a negative value. A limit of
    // 9999 s or more, or of 0 s or less, never runs down.
    void setBonus(int seconds, int value);
    int takeBonus();
    void cancel() { running_ = false; }
    bool isRunning() const { return running_; }
    bool isFrozen() const { return frozen_; }
    int getValue() const { return value_; }

    // "Bonus:N", followed by "xM" when the multiplier M is above 1.
    static std::string bonusText(int value, int multiplier);

private:
    ScoreAction* scoreAction_ = nullptr;
    PlayerAction* playerAction_ = nullptr;
    bool running_ = false;
    bool frozen_ = false;
    int frames_ = 0;
    int count_ = 0;
    int startValue_ = 0;
    int value_ = 0;
};

}  // namespace act
