#pragma once
// The swung weapon: a picture whose four corners, recomputed from position,
// angle and size, are also the hit area the collisions test.
#include <array>
#include <memory>
#include <vector>

#include "Application/GameObjects/GOWeapon/GOWeaponStatus.h"
#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

class GameObjectSquareCollider;

class GOWeapon : public GameObject {
public:
    explicit GOWeapon(GameMasterHandler* handler);

    void reset() override;
    void activate() override;
    void draw() override;
    void update() override;

    std::shared_ptr<GOWeaponStatus> getStatus() const { return status_; }
    void setStatus(std::shared_ptr<GOWeaponStatus> status) { status_ = std::move(status); }
    std::shared_ptr<GameObjectSquareCollider> getCollider() const { return collider_; }

    bool isCounterActive() const { return counterActive_; }
    void setCounterActive(bool on) { counterActive_ = on; }
    bool isHitActive() const { return hitActive_; }
    void setHitActive(bool on) { hitActive_ = on; }
    bool isSwingActive() const { return swingActive_; }
    void setSwingActive(bool on) { swingActive_ = on; }

    // The weapon picture of the type index (0 outside the pictures).
    int getImage();
    void updateHitPolygon();
    const std::vector<Vec3>& getShape() const { return shape_; }
    const std::vector<Vec3>& getHitPolygon() const { return hitPolygon_; }

    // The four corners for a picture of w x h pixels; the corners' other axis
    // (z in 2D, y in 3D) comes from `previous` and the position.
    static std::array<Vec3, 4> corners(const Vec3& position, float angle, float size, int width, int height,
                                       bool mode2D, const std::vector<Vec3>& previous);

private:
    std::shared_ptr<GameObjectSquareCollider> collider_;
    std::shared_ptr<GOWeaponStatus> status_;
    std::vector<Vec3> shape_;
    std::vector<Vec3> hitPolygon_;
    bool counterActive_ = false;
    bool hitActive_ = false;
    bool swingActive_ = false;
};

}  // namespace obj
