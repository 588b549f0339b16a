#pragma once
// The player's shot: moves along the play field's up axis (y in 2D, z in 3D),
// drawn with a tint its pool sets from the perspective.
#include <memory>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/GameObjects/GOBullet/GOBullet.h"
#include "Common/Tween.h"

namespace obj {

class GOBulletPlayerShoot : public GOBullet {
public:
    explicit GOBulletPlayerShoot(GameMasterHandler* handler);

    // Inactive still: the pool switches the shot on.
    void activate() override;
    void draw() override;
    void update() override;

    std::shared_ptr<GameObjectCircleCollider> getCollider() const { return collider_; }
    // Never in 3D mode; in 2D outside the field with its margin.
    bool isOutOfField();
    void updateScreenAngle();
    // A hit: clears the shot; an inactive one stays as it is.
    void vanish(bool withEffect);

    int getPower() const { return power_; }
    void setPower(int power) { power_ = power; }
    int getMoveType() const { return moveType_; }
    void setMoveType(int type) { moveType_ = type; }
    float getTint() const { return tint_; }
    void setTint(float tint) { tint_ = tint; }
    float getScreenAngle() const { return screenAngle_; }
    const app::Tween& getSpawnTween() const { return spawnTween_; }

private:
    std::shared_ptr<GameObjectCircleCollider> collider_;
    app::Tween spawnTween_;
    Vec3 previousPosition_;
    int power_ = 0;
    int moveType_ = 0;
    float tint_ = 1.0f;
    float screenAngle_ = 0.0f;
};

}  // namespace obj
