#pragma once
// The message shown for 180 frames when an attack ends: "Lost Bullet!!" in red
// when the bonus was lost, in gold and empty when it stood, plus its sounds.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BossBulletBonusMessageAction : public ObjectAction {
public:
    static constexpr int kDuration = 180;

    using ObjectAction::ObjectAction;

    void draw() override;
    void update() override;

    void startMessage(bool bonusValid);
    // A line break, then the line.
    void appendMessage(const std::string& line) { message_ += "\n" + line; }

    bool isVisible() const { return visible_; }
    const std::string& getMessage() const { return message_; }
    unsigned int getColor() const { return color_; }

private:
    bool visible_ = false;
    std::string message_;
    unsigned int color_ = 0;
    int duration_ = kDuration;
    int count_ = 0;
};

}  // namespace act
