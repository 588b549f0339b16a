/*
 * Runs the player's shots: a fixed pool scanned from slot 0 for a free one. shoot places a new
 * shot at an offset turned by the player's aim around the player, and on the 2D plane or at a
 * fixed height in 3D. Each frame a shot is first passed to the pattern script if one is loaded,
 * then moves, may home in on the nearest enemy, is tested for hits and gets a distance tint. The
 * sibling pointers come from start, which must run before shoot or update.
 */
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"

#include <cmath>

#include "Application/Collision/PlayerShootCollision.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/Player3DShootAngleAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/PlayerShootPatternScript.h"
#include "Application/Script/ScriptWrapper.h"

namespace act {

namespace {
// A quarter turn and a half turn in radians.
constexpr double kHalfPi = 1.5707963267949;
constexpr double kPi = 3.1415926535898;
// The height every 3D shot starts at.
constexpr float kShotHeight3D = 250.0f;
const char* const kPatternPath = "/Script/PlayerShootPattern/operator.lua";
}  // namespace

PlayerShootAction::PlayerShootAction(GameMasterHandler* handler)
    : ObjectAction(handler), collision_(std::make_unique<collision::PlayerShootCollision>(handler, this)) {
    playerShots_.reserve(kPlayerShots);
    for (int i = 0; i < kPlayerShots; ++i) {
        playerShots_.push_back(std::make_shared<obj::GOBulletPlayerShoot>(handler));
        playerShots_.back()->setPoolIndex(i);
    }
}

PlayerShootAction::~PlayerShootAction() = default;

void PlayerShootAction::start() {
    playerAction_ = findSibling<PlayerAction>();
    shootAngleAction_ = findSibling<Player3DShootAngleAction>();
    minionAction_ = findSibling<MinionAction>();
    bossAction_ = findSibling<BossAction>();
    cameraAction_ = findSibling<CameraAction>();
    scriptLinker_ = findSibling<ScriptLinkerAction>();
    EffectAction* effects = findSibling<EffectAction>();
    for (auto& shot : playerShots_) shot->setEffectAction(effects);
    collision_->start();
}

// Without a linker no pattern script is made and update leaves the shots to themselves.
void PlayerShootAction::loadScript() {
    ScriptLinkerAction* linker = findSibling<ScriptLinkerAction>();
    if (linker == nullptr) return;
    patternScript_ = std::make_shared<script::PlayerShootPatternScript>(linker->getScriptWrapper());
    patternScript_->loadScript(kPatternPath);
}

int PlayerShootAction::shoot(const Vec3& offset, float angle, float speed, int type, int power, int moveType,
                             int state) {
    int slot = -1;
    // The lowest free slot wins; -1 when all are live.
    for (int i = 0; i < kPlayerShots && slot < 0; ++i)
        if (!playerShots_[static_cast<std::size_t>(i)]->isActive()) slot = i;
    if (slot < 0) return -1;

    Vec3 p{};
    if (playerAction_ != nullptr)
        if (auto player = playerAction_->getPlayer()) p = player->getPosition();
    // With no aim action the aim is 0.
    const double h = shootAngleAction_ != nullptr ? shootAngleAction_->getShootAngle() : 0.0;
    // The offset's y is negated before it is turned into a radius and angle.
    const double ox = offset.x, oy = -static_cast<double>(offset.y);
    const double r = std::sqrt(ox * ox + oy * oy);
    const double a = std::atan2(oy, ox);
    // With aim h, a shot offset of (10, 0) and h = π/2 gives base 0, so the shot starts 10 along
    // +x from the player.
    double base = h - kHalfPi;

    obj::GOBulletPlayerShoot& shot = *playerShots_[static_cast<std::size_t>(slot)];
    shot.activate();
    shot.setActive(true);
    const GameMasterHandler& handler = *getHandler();
    if (handler.is2DMode()) {
        const int direction = handler.get2DDirection();
        // In 2D the direction replaces the aim: 0 gives π and 1 gives -π/2, and any other value
        // keeps h - π/2.
        if (direction == 0) base = kPi;
        if (direction == 1) base = -kHalfPi;
        shot.setPosition(Vec3(static_cast<float>(p.x + r * std::cos(a + base)),
                              static_cast<float>(p.y + r * std::sin(a + base)), 0.0f));
    } else {
        shot.setPosition(Vec3(static_cast<float>(p.x + r * std::cos(a + base)), kShotHeight3D,
                              static_cast<float>(p.z + r * std::sin(a + base))));
    }
    // The given angle counts from the same base as the offset.
    shot.setAngle(static_cast<float>(base + angle));
    shot.setSpeed(speed);
    shot.setIndex(type);
    shot.setPower(power);
    shot.setMoveType(moveType);
    shot.setState(state);
    // Only 3D shots are resized, by the scene's 3D scale.
    if (!handler.is2DMode()) shot.setSize(handler.getScale3D());
    return slot;
}

void PlayerShootAction::update() {
    // Every script call of the pass shares one set-up.
    script::ScriptWrapper::Batch movers(scriptLinker_ ? scriptLinker_->getScriptWrapper() : nullptr);
    for (int i = 0; i < kPlayerShots; ++i) {
        obj::GOBulletPlayerShoot& shot = *playerShots_[static_cast<std::size_t>(i)];
        if (!shot.isActive()) continue;
        if (patternScript_) {
            // The script may switch the shot off, which ends its turn before it moves.
            patternScript_->shotTrans(i);
            if (!shot.isActive()) continue;
        }
        shot.update();
        // Move type 1 turns the shot toward the nearest target after each step.
        if (shot.getMoveType() == 1) retarget(shot);
        collision_->update(shot);
        if (shot.isActive()) updatePerspective(shot);
    }
}

void PlayerShootAction::updatePerspective(obj::GOBulletPlayerShoot& shot) const {
    if (cameraAction_ == nullptr) return;
    const obj::GOCamera& camera = *cameraAction_->getCamera();
    const float toShot = camera.getDistanceTo(shot.getPosition());
    // The ratio is camera-to-target over camera-to-shot, so a shot at the target's distance gets 1
    // and one twice as far gets 0.5; a zero distance leaves the tint as it was.
    if (toShot > 0.0f) shot.setTint(camera.getDistanceTo(cameraAction_->getCamera()->getTarget()) / toShot);
}

void PlayerShootAction::retarget(obj::GOBulletPlayerShoot& shot) const {
    // Only targets closer than 2000 count; with none the angle stays.
    double best = 2000.0;
    const Vec3* target = nullptr;
    const Vec3& at = shot.getPosition();
    const auto consider = [&](const Vec3& p) {
        const double dx = static_cast<double>(p.x) - at.x, dy = static_cast<double>(p.y) - at.y,
                     dz = static_cast<double>(p.z) - at.z;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Strict: on a tie the first one found stays, and minions are checked before bosses.
        if (d < best) {
            best = d;
            target = &p;
        }
    };
    if (minionAction_ != nullptr)
        for (const auto& minion : minionAction_->getMinions())
            if (minion->isActive()) consider(minion->getPosition());
    // Bosses count only while vulnerable.
    if (bossAction_ != nullptr && bossAction_->isVulnerable())
        for (const auto& boss : bossAction_->getBosses())
            if (boss->isActive()) consider(boss->getPosition());
    if (target == nullptr) return;
    // The aim uses the plane the game runs in, x/y in 2D and x/z in 3D, though the nearest target
    // was picked in full 3D distance.
    const double dv = getHandler()->is2DMode() ? target->y - at.y : target->z - at.z;
    shot.setAngle(static_cast<float>(std::atan2(dv, static_cast<double>(target->x) - at.x)));
}

void PlayerShootAction::draw() {
    // Every shot's draw is called, live or not.
    for (auto& shot : playerShots_) shot->draw();
}

}  // namespace act
