// The trace's fields: one entry per piece of game state, in the order of the line.
// Each subsystem adds its state here as it lands (mode, event and scene counter,
// boss and attack state, live objects by kind, player position and hit points,
// score): a name and a reader. Readers of the game scene's state find their
// action with context.action<T>() and return null when it is not there.
#include "Trace.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Bullet/BendLaserAction.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/Scene/SceneController.h"

namespace scenario {

namespace {

Json sceneIndex(const TraceContext& c) { return c.controller().getCurrentIndex(); }

Json stage(const TraceContext& c) { return c.handler().getStage(); }

Json storyNumber(const TraceContext& c) { return c.handler().getStoryNumber(); }

Json mode2D(const TraceContext& c) { return c.handler().is2DMode(); }

// Frames each logical key has been held (up, down, right, left, shot, bomb,
// melee, slow, shot-angle lock, menu).
Json keyCounters(const TraceContext&) {
    Json counters = Json::array();
    for (int key = 0; key < app::LOGICAL_KEY_COUNT; ++key) counters.push_back(app::keyInput().get(key));
    return counters;
}

// The number of actions in the game scene: 0 until the standard set holds any.
Json gameActionCount(const TraceContext& c) {
    const auto* actions = c.gameActions();
    return actions ? Json(actions->size()) : Json();
}

// The score while it counts (null before the event script starts it).
Json score(const TraceContext& c) {
    const auto* action = c.action<act::ScoreAction>();
    return action && action->isCounting() ? Json(action->getScore()) : Json();
}

// Live bosses and live minions.
Json liveEnemies(const TraceContext& c) {
    const auto* bosses = c.action<act::BossAction>();
    const auto* minions = c.action<act::MinionAction>();
    if (!bosses || !minions) return Json();
    int liveBosses = 0, liveMinions = 0;
    for (const auto& boss : bosses->getBosses()) liveBosses += boss->isActive() ? 1 : 0;
    for (const auto& minion : minions->getMinions()) liveMinions += minion->isActive() ? 1 : 0;
    return Json::array({liveBosses, liveMinions});
}

template <class Pool>
int liveCount(const Pool& pool) {
    int n = 0;
    for (const auto& bullet : pool) n += bullet->isActive() ? 1 : 0;
    return n;
}

// Live bullets by kind: shots, lasers, bend lasers, player shots.
Json liveBullets(const TraceContext& c) {
    const auto* bullets = c.action<act::BulletAction>();
    if (bullets == nullptr) return Json();
    return Json::array({liveCount(bullets->getShotAction()->getShots()),
                        liveCount(bullets->getLaserAction()->getLasers()),
                        liveCount(bullets->getBendLaserAction()->getBendLasers()),
                        liveCount(bullets->getPlayerShootAction()->getPlayerShots())});
}

}  // namespace

const std::vector<TraceField>& traceFields() {
    static const std::vector<TraceField> fields = {
        {"scene", sceneIndex},
        {"stage", stage},
        {"story", storyNumber},
        {"mode2d", mode2D},
        {"keys", keyCounters},
        {"actions", gameActionCount},
        {"score", score},
        {"enemies", liveEnemies},
        {"bullets", liveBullets},
    };
    return fields;
}

}  // namespace scenario
