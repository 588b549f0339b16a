#pragma once
// Random offsets within -power..power (power taken modulo 200) for a number of frames.

namespace app {

class Shake {
public:
    Shake() = default;

    void start(int power, int frames);
    void update();
    float getX() const { return x_; }
    float getY() const { return y_; }
    bool isActive() const { return active_; }

private:
    bool active_ = false;
    float x_ = 0.0f;
    float y_ = 0.0f;
    int count_ = 0;
    int frames_ = 0;
    int power_ = 0;
};

}  // namespace app
