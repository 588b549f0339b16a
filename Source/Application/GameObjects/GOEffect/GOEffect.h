#pragma once
// A 2D effect sprite: an image drawn centred on its position with a scale, a
// rotation, an alpha and a blend mode. The effect patterns move, fade and end
// it; the effect itself only draws and counts its frames.
#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

class GOEffect : public GameObject {
public:
    explicit GOEffect(GameMasterHandler* handler) : GameObject(handler) {}

    void activate() override { setActive(true); }
    void draw() override;
    void update() override;

    void setImage(int image) { image_ = image; }
    int getImage() const { return image_; }
    // Lifetime in seconds, for isFinished.
    void setDuration(int seconds) { duration_ = seconds; }
    int getDuration() const { return duration_; }
    int getPatternType() const { return patternType_; }
    void setPatternType(int type) { patternType_ = type; }
    // Not clamped: the blend mode clamps what it is given.
    int getAlpha() const { return alpha_; }
    void setAlpha(int alpha) { alpha_ = alpha; }
    void addAlpha(int n) { alpha_ += n; }
    int getBlendMode() const { return blendMode_; }
    void setBlendMode(int mode) { blendMode_ = mode; }
    // The drawing rotation, apart from the object's own angle.
    float getAngle() const { return rotation_; }
    void setAngle(float angle) { rotation_ = angle; }
    void addAngle(float d) { rotation_ += d; }
    // The size float is the drawing scale.
    void addScale(float d) { setSize(getSize() + d); }
    bool isFinished() const { return getFrameCount() >= duration_ * 60; }

    // A position the effect's pattern keeps it on; the effect never reads it.
    void setFollowTarget(Vec3* target) { followTarget_ = target; }
    Vec3* getFollowTarget() const { return followTarget_; }

private:
    int duration_ = 0;
    int image_ = 0;
    int patternType_ = 0;
    int alpha_ = 255;
    int blendMode_ = 0;
    float rotation_ = 0.0f;
    Vec3* followTarget_ = nullptr;
};

}  // namespace obj
