#pragma once
// Fields and operations every bullet shares: colour, bounds at the screen edges,
// the throw-field grace period and what the shot pool writes in each frame.
#include <memory>
#include <vector>

#include "Application/GameObjects/GameObject/GameObject.h"
#include "Application/Utility/LiveSlots.h"
#include "Application/Utility/Shake.h"

namespace act {
class EffectAction;
}
namespace res {
class BulletImage;
}

namespace obj {

// The angle constants of the bullets' maths.
inline constexpr double kBulletPi = 3.1415926535898;
inline constexpr double kBulletTwoPi = 6.2831853071796;
inline constexpr double kBulletHalfPi = 1.5707963267949;

// Edges of a reflection (bound area type).
enum BoundArea : int { BOUND_AREA_TOP = 0, BOUND_AREA_BOTTOM = 1, BOUND_AREA_RIGHT = 2, BOUND_AREA_LEFT = 3 };

class GOBullet : public GameObject {
public:
    explicit GOBullet(GameMasterHandler* handler);

    // Back to the defaults; effect action, pool index and camera angle stay.
    void clear();
    // Turns the angle at the first edge the raw position lies beyond; one edge per call.
    void reflect();
    // The raw position outside -100..2020 x -100..1180, once the throw-field count has passed.
    bool isOutOfField();

    void setEffectAction(act::EffectAction* action) { effectAction_ = action; }
    act::EffectAction* getEffectAction() const { return effectAction_; }
    int getPoolIndex() const { return poolIndex_; }
    void setPoolIndex(int index) { poolIndex_ = index; }
    // Switching on, by the pool or behind its back, marks the slot in the pool's live set.
    void setActive(bool active) {
        GameObject::setActive(active);
        if (active && liveSlots_ != nullptr) liveSlots_->mark(poolIndex_);
    }
    void setLiveSlots(app::LiveSlots* slots) { liveSlots_ = slots; }

    int getColor() const { return color_; }
    void setColor(int color) { color_ = color; }
    int getGrazeState() const { return grazeState_; }
    void setGrazeState(int state) { grazeState_ = state; }
    bool isBound() const { return bound_; }
    void setBound(bool bound) { bound_ = bound; }
    int getBoundAreaType() const { return boundAreaType_; }
    void setBoundAreaType(int type) { boundAreaType_ = type; }
    int getBoundCount() const { return boundCount_; }
    void setBoundCount(int count) { boundCount_ = count; }
    int getThrowFieldCount() const { return throwFieldCount_; }
    void setThrowFieldCount(int count) { throwFieldCount_ = count; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getReserveAngle() const { return reserveAngle_; }
    void setReserveAngle(float angle) { reserveAngle_ = angle; }
    bool isExtinction() const { return extinction_; }
    void setExtinction(bool on) { extinction_ = on; }
    bool isMeleeProtect() const { return meleeProtect_; }
    void setMeleeProtect(bool on) { meleeProtect_ = on; }
    float getCameraAngleWeight() const { return cameraAngleWeight_; }
    void setCameraAngleWeight(float weight) { cameraAngleWeight_ = weight; }

    float getDistanceToCameraTarget() const { return distanceToCameraTarget_; }
    void setDistanceToCameraTarget(float d) { distanceToCameraTarget_ = d; }
    float getCameraAngle() const { return cameraAngle_; }
    void setCameraAngle(float angle) { cameraAngle_ = angle; }
    float getCameraDistance() const { return cameraDistance_; }
    void setCameraDistance(float d) { cameraDistance_ = d; }

    app::Shake& getShake() { return *shake_; }

protected:
    // Still inside its grace period after activation.
    bool inThrowField() const { return getFrameCount() < throwFieldCount_; }
    // The position on the screen: itself in 2D mode, converted in 3D mode.
    Vec3 screenPosition(const Vec3& p) const;
    // The bullet sheet; null without a resource table.
    const res::BulletImage* images() const { return images_; }
    // The effect action's patterns; a null effect action spawns nothing.
    void spawnBulletClear(const Vec3& position, int color) const;
    void spawnEnemyHit(const Vec3& position) const;

private:
    std::shared_ptr<app::Shake> shake_;
    act::EffectAction* effectAction_ = nullptr;
    const res::BulletImage* images_ = nullptr;
    int poolIndex_ = 0;
    app::LiveSlots* liveSlots_ = nullptr;
    int color_ = 0;
    int grazeState_ = 0;
    int boundCount_ = 0;
    int boundAreaType_ = 0;
    int throwFieldCount_ = 0;
    float speed_ = 0.0f;
    float reserveAngle_ = 0.0f;
    float distanceToCameraTarget_ = 0.0f;
    float cameraAngle_ = 0.0f;
    float cameraAngleWeight_ = 0.0f;
    float cameraDistance_ = 0.0f;
    bool bound_ = false;
    bool extinction_ = false;
    bool meleeProtect_ = false;
};

// Strictly inside the play field with its 100-pixel margin.
inline bool insideFieldMargin(const Vec3& p) { return p.x > -100.0f && p.x < 2020.0f && p.y > -100.0f && p.y < 1180.0f; }

}  // namespace obj
