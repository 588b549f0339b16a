#pragma once
// The round enemy shot: moves in the screen plane in 2D mode and in a plane
// tilted by the camera pitch in 3D mode.
#include <memory>
#include <vector>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/GameObjects/GOBullet/GOBullet.h"
#include "Common/Tween.h"

namespace obj {

class GOBulletShot : public GOBullet {
public:
    // The free list of the shot pool never holds more than this.
    static constexpr std::size_t kMaxFreeEntries = 8000;

    explicit GOBulletShot(GameMasterHandler* handler);

    // Inactive still: the pool switches the shot on.
    void activate() override;
    void draw() override;
    void update() override;

    std::shared_ptr<GameObjectCircleCollider> getCollider() const { return collider_; }
    // Outside the field on the screen and at least 1920 from the player.
    bool isOutOfField();
    // Back to the pool's free list; an inactive shot is already there.
    void vanish(std::vector<int>& freeList, bool withEffect);
    void updateScreenAngle();
    void applySpawnOffset3D();
    float getTiltAngle() const { return getCameraAngleWeight() * getCameraAngle(); }
    // The image's rotation this frame.
    float getDrawRotation() const;

    bool isRota() const { return rota_; }
    void setRota(bool on) { rota_ = on; }
    bool isShine() const { return shine_; }
    void setShine(bool on) { shine_ = on; }
    bool isHide() const { return hide_; }
    void setHide(bool on) { hide_ = on; }
    float getScreenAngle() const { return screenAngle_; }
    const Vec3& getPreviousPosition() const { return previousPosition_; }
    const app::Tween& getSpawnTween() const { return spawnTween_; }

private:
    std::shared_ptr<GameObjectCircleCollider> collider_;
    app::Tween spawnTween_;
    Vec3 previousPosition_;
    bool rota_ = false;
    bool shine_ = false;
    bool hide_ = false;
    float screenAngle_ = 0.0f;
};

}  // namespace obj
