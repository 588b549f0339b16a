#pragma once
// A float ramped to a target over a number of frames, stepped by its owner.

namespace app {

class Tween {
public:
    Tween() = default;

    // Ignored while running. A positive target ramps up from 0 to it, a
    // negative one down from its magnitude to 0; 0 keeps direction and value.
    // Zero or fewer frames finish at once at the end value.
    void start(int frames, float target);
    void update();
    // The value while running; afterwards the end value of the last run.
    float getValue() const;
    bool isRunning() const { return running_; }
    bool isFinished() const { return finished_; }
    // Reads the finished flag and clears it.
    bool takeFinished();
    void reset();
    void finish();

private:
    void end();

    bool running_ = false;
    bool finished_ = false;
    bool up_ = false;
    float value_ = 0.0f;
    float target_ = 0.0f;
    int count_ = 0;
    int frames_ = 0;
};

}  // namespace app
