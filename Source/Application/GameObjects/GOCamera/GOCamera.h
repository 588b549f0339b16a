#pragma once
// The 3D view of the game scene: the position is the eye, the target where it
// looks; a 3D mover carries it over the ground plane.
#include <memory>

#include "Application/GameObjects/GameObject/GameObject.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"

namespace obj {

class GOCamera : public GameObject {
public:
    static constexpr float kNear = 100.0f;
    static constexpr float kFar = 27000.0f;

    // Switches 3D lighting off and sets the clip distances.
    explicit GOCamera(GameMasterHandler* handler);

    void activate() override;
    // Hands eye and target to the library camera.
    void draw() override;
    // Sets the clip distances again and steps the mover.
    void update() override;

    Vec3& getTarget() { return target_; }
    void setTarget(const Vec3& target) { target_ = target; }
    float getOrbitAngle() const { return orbitAngle_; }
    void setOrbitAngle(float angle) { orbitAngle_ = angle; }
    float getDistanceTo(const Vec3& point) const;
    // The library camera at the camera's position with these rotations instead of the target.
    void applyPositionAndAngles(float vertical, float horizontal, float twist);
    // Z-buffer use and writing together.
    void setZBuffer(bool on);
    std::shared_ptr<GameObjectMover3D> getMover() const { return mover_; }

private:
    std::shared_ptr<GameObjectMover3D> mover_;
    Vec3 target_;
    float orbitAngle_ = 0.0f;
};

}  // namespace obj
