#pragma once
// The player's hearts on a line of 12 places laid around the bomb gauge; the
// line turns a quarter between the 3D and 2D layouts.
#include <array>

#include "Application/UI/UIObject.h"

namespace act {
class PlayerAction;
}

namespace ui {

class PlayerLifeUI : public UIObject {
public:
    static constexpr int kPlaceCount = 12;

    PlayerLifeUI(GameMasterHandler* handler, act::PlayerAction* playerAction);

    void setAngle(float angle) { angle_ = angle; }
    float getAngle() const { return angle_; }
    // Turns by delta over the frames and lands on the target one update later.
    void startRotate(int frames, float delta, float target);
    bool isRotating() const { return rotating_; }

    void draw() override;
    void update() override;

    float getPlaceX(int i) const { return placeX_[static_cast<size_t>(i)]; }
    float getPlaceY(int i) const { return placeY_[static_cast<size_t>(i)]; }

private:
    // Pictures n of a quarter set on places 0 .. min(q / 4, 12) - 1, and the
    // remainder's picture after them; `offset` pixels towards angle - pi/2.
    template <class Picture>
    void drawQuarters(int quarters, Picture picture, float offset) const;

    int placeCount_ = kPlaceCount;
    act::PlayerAction* playerAction_;
    std::array<float, kPlaceCount> placeX_{};
    std::array<float, kPlaceCount> placeY_{};
    bool rotating_ = false;
    float baseX_ = 148.0f;
    float baseY_ = 932.0f;
    float angle_ = 0.0f;
    float rotateDelta_ = 0.0f;
    float rotateTarget_ = 0.0f;
    int rotateFrames_ = 0;
    int rotateCount_ = 0;
};

}  // namespace ui
