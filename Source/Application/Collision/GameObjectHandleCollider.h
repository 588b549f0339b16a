#pragma once
// The player's collision against the stage's collision models: a line from
// where this frame's step began to where it ended, a sphere that slides the
// player along walls, and a capsule that lifts it out of the ground.
#include <memory>
#include <vector>

#include "library/LibHelper/LibHelperModel.h"
#include "library/LibHelper/Vec3.h"

namespace obj {

class GameObject;
class GameObjectMover3D;
class GameObjectHandleCollider;

class GameObjectHandleLinerCollider {
public:
    GameObjectHandleLinerCollider(GameObjectHandleCollider* owner, GameObject* player, GameObjectMover3D* mover)
        : owner_(owner), player_(player), mover_(mover) {}

    void update();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // With no-push set, a check only records whether it hit.
    void setNoPush(bool noPush) { noPush_ = noPush; }
    bool isHit() const { return hit_; }

    // Where the player goes after the step from start hit the polygon.
    static Vec3 pushFrom(const LibHelper::ModelHit& hit, const Vec3& last);

private:
    GameObjectHandleCollider* owner_;
    GameObject* player_;
    GameObjectMover3D* mover_;
    bool enabled_ = false;
    bool noPush_ = true;
    bool hit_ = false;
};

class GameObjectHandleSphereCollider {
public:
    GameObjectHandleSphereCollider(GameObjectHandleCollider* owner, GameObject* player, GameObjectMover3D* mover)
        : owner_(owner), player_(player), mover_(mover) {}

    void update();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setRadius(float radius) { radius_ = radius; }
    void setSlideDivisor(float divisor) { slideDivisor_ = divisor; }
    // Added to the mover's last position to give the sphere's centre.
    void setOffset(const Vec3& offset) { offset_ = offset; }

    // Takes back the part of the step from start to last that went into the
    // touched surfaces; the player slides along them.
    static Vec3 slide(const std::vector<LibHelper::ModelHit>& hits, const Vec3& start, const Vec3& last, float moveDistance,
                      float slideDivisor);

private:
    GameObjectHandleCollider* owner_;
    GameObject* player_;
    GameObjectMover3D* mover_;
    std::vector<LibHelper::ModelHit> hits_;
    Vec3 offset_;
    bool enabled_ = false;
    float radius_ = 0.0f;
    float slideDivisor_ = 1.0f;
};

class GameObjectHandleCapsuleCollider {
public:
    GameObjectHandleCapsuleCollider(GameObjectHandleCollider* owner, GameObject* player)
        : owner_(owner), player_(player) {}

    void update();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setHeight(float height) { height_ = height; }
    void setRadius(float radius) { radius_ = radius; }
    // From the player's position to the capsule's bottom.
    void setOffset(const Vec3& offset) { offset_ = offset; }

    // One step out along the first touched polygon; deeper overlaps take several frames.
    static Vec3 liftOut(const Vec3& position, const std::vector<LibHelper::ModelHit>& hits, float radius);

private:
    GameObjectHandleCollider* owner_;
    GameObject* player_;
    Vec3 bottom_;
    Vec3 top_;
    Vec3 offset_;
    bool enabled_ = false;
    float height_ = 0.0f;
    float radius_ = 0.0f;
};

class GameObjectHandleCollider {
public:
    GameObjectHandleCollider(GameObject* player, GameObjectMover3D* mover);

    void addModel(int handle) { models_.push_back(handle); }
    void clearModels() { models_.clear(); }
    const std::vector<int>& getModels() const { return models_; }
    // The line, then the sphere, then the capsule.
    void updateAll();

    const std::shared_ptr<GameObjectHandleLinerCollider>& getLinerCollider() const { return liner_; }
    const std::shared_ptr<GameObjectHandleSphereCollider>& getSphereCollider() const { return sphere_; }
    const std::shared_ptr<GameObjectHandleCapsuleCollider>& getCapsuleCollider() const { return capsule_; }

private:
    std::shared_ptr<GameObjectHandleLinerCollider> liner_;
    std::shared_ptr<GameObjectHandleSphereCollider> sphere_;
    std::shared_ptr<GameObjectHandleCapsuleCollider> capsule_;
    std::vector<int> models_;
};

}  // namespace obj
