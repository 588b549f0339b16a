#pragma once
// The four direction flags a random walker sets at its decisions; each frame
// they become a step (up first, then down, right, left) or a stop.
namespace act {

class NpcMover;

class NpcMoverController {
public:
    explicit NpcMoverController(NpcMover* mover) : mover_(mover) {}

    void set(bool up, bool down, bool right, bool left) {
        up_ = up;
        down_ = down;
        right_ = right;
        left_ = left;
    }
    void update();

    bool isUp() const { return up_; }
    bool isDown() const { return down_; }
    bool isRight() const { return right_; }
    bool isLeft() const { return left_; }
    // The random part of the behaviour timer, drawn at each decision.
    int getExtraDelay() const { return extraDelay_; }
    void setExtraDelay(int frames) { extraDelay_ = frames; }

private:
    NpcMover* mover_;
    bool up_ = false;
    bool down_ = false;
    bool right_ = false;
    bool left_ = false;
    int extraDelay_ = 0;
};

}  // namespace act
