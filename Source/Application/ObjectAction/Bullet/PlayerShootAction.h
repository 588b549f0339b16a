#pragma once
// The pool of the player's shots and the shot pattern script that fires them. There is no free
// stack: a shot goes to the lowest slot that is not live.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOBulletPlayerShoot;
}
namespace script {
class PlayerShootPatternScript;
}
namespace collision {
class PlayerShootCollision;
}

namespace act {

class BossAction;
class CameraAction;
class MinionAction;
class PlayerAction;
class Player3DShootAngleAction;
class ScriptLinkerAction;

class PlayerShootAction : public ObjectAction {
public:
    static constexpr int kPlayerShots = 700;

    explicit PlayerShootAction(GameMasterHandler* handler);
    ~PlayerShootAction() override;

    void start() override;
    void update() override;
    void draw() override;

    // Creates the pattern script on the scene's Lua state and loads the pattern file.
    void loadScript();
    std::shared_ptr<script::PlayerShootPatternScript> getPatternScript() const { return patternScript_; }

    // Fires one shot from the player, the offset turned by the facing; the slot or -1.
    int shoot(const Vec3& offset, float angle, float speed, int type, int power, int moveType, int state);

    const std::vector<std::shared_ptr<obj::GOBulletPlayerShoot>>& getPlayerShots() const { return playerShots_; }
    collision::PlayerShootCollision* getCollision() const { return collision_.get(); }
    // Turns a homing shot straight at the nearest live minion closer than
    // 2000, else at the nearest boss that can be hurt; no target: no turn.
    void retarget(obj::GOBulletPlayerShoot& shot) const;
    // The camera's distance to its target over its distance to the shot: how near the shot
    // looks in 3D. A shot at the camera's own position keeps its factor.
    void updatePerspective(obj::GOBulletPlayerShoot& shot) const;

private:
    std::vector<std::shared_ptr<obj::GOBulletPlayerShoot>> playerShots_;
    std::shared_ptr<script::PlayerShootPatternScript> patternScript_;
    ScriptLinkerAction* scriptLinker_ = nullptr;
    std::unique_ptr<collision::PlayerShootCollision> collision_;
    PlayerAction* playerAction_ = nullptr;
    Player3DShootAngleAction* shootAngleAction_ = nullptr;
    MinionAction* minionAction_ = nullptr;
    BossAction* bossAction_ = nullptr;
    CameraAction* cameraAction_ = nullptr;
};

}  // namespace act
