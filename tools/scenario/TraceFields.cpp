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
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Event/StaffRollAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/ItemShop.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/PotionShop.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "Application/Scene/SceneController.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/PlayData.h"

namespace scenario {

namespace {

Json sceneIndex(const TraceContext& c) { return c.controller().getCurrentIndex(); }

Json stage(const TraceContext& c) { return c.handler().getStage(); }

Json storyNumber(const TraceContext& c) { return c.handler().getStoryNumber(); }

Json mode2D(const TraceContext& c) { return c.handler().is2DMode(); }

Json difficulty(const TraceContext& c) { return c.handler().getDifficulty(); }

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

template <class Pool>
Json places(const Pool& pool) {
    Json out = Json::array();
    for (const auto& bullet : pool)
        if (bullet->isActive()) out.push_back({bullet->getPosition().x, bullet->getPosition().y});
    return out;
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

// The player: position (whole units), hit points and the character type.
Json player(const TraceContext& c) {
    const auto* action = c.action<act::PlayerAction>();
    if (action == nullptr || !action->getPlayer()) return Json();
    const auto& p = *action->getPlayer();
    const auto status = p.getStatus();
    return Json::array({static_cast<int>(p.getX()), static_cast<int>(p.getY()), static_cast<int>(p.getZ()),
                        status ? status->getHp() : 0});
}

// The character's level and experience.
Json levelAndExperience(const TraceContext& c) {
    const auto* action = c.action<act::PlayerAction>();
    if (action == nullptr || !action->getPlayer() || !action->getPlayer()->getStatus()) return Json();
    const auto status = action->getPlayer()->getStatus();
    return Json::array({status->getLevel(), status->getExperience()});
}

// The running event's scene, or null when no event runs.
Json eventScene(const TraceContext& c) {
    const auto* events = c.action<act::EventAreaAction>();
    if (events == nullptr || !events->isRunning() || events->getSceneCounter() == nullptr) return Json();
    return events->getSceneCounter()->getScene();
}

// The boss attack's number and state while the fight is on (state 0 between attacks).
Json bossAttack(const TraceContext& c) {
    const auto* attack = c.action<act::BossBulletAction>();
    if (attack == nullptr || attack->getBulletNumber() == 0) return Json();
    return Json::array({attack->getBulletNumber(), attack->getState()});
}

// Items in stock (copies of every kind together) and the weapons held.
Json stock(const TraceContext& c) {
    const auto* common = c.action<act::PlayerCommonDataAction>();
    const auto* action = c.action<act::PlayerAction>();
    if (common == nullptr || action == nullptr || !action->getPlayer()) return Json();
    int items = 0;
    if (const auto list = common->getSavedItemList())
        for (const auto& entry : list->getEntries()) items += static_cast<int>(entry.stock.size());
    const auto weapons = action->getPlayer()->getSavedWeaponList();
    return Json::array({items, weapons ? static_cast<int>(weapons->getWeapons().size()) : 0});
}

// The distinct script errors of the scene's Lua state so far.
Json scriptErrors(const TraceContext& c) {
    const auto* linker = c.action<act::ScriptLinkerAction>();
    if (linker == nullptr || linker->getScriptWrapper() == nullptr) return Json();
    return linker->getScriptWrapper()->getErrors().size();
}

// The points the player holds to spend.
Json points(const TraceContext& c) {
    const auto* common = c.action<act::PlayerCommonDataAction>();
    return common ? Json(common->getPoint()) : Json();
}

// The window in front of the play, if any: the shops, the save menu, the difficulty
// choice, the in-game menu, the level-up choice or the staff roll.
Json openWindow(const TraceContext& c) {
    if (const auto* a = c.action<act::StaffRollAction>(); a && a->isPlaying()) return "roll";
    if (const auto* a = c.action<act::ItemShop>(); a && a->isShown()) return "itemShop";
    if (const auto* a = c.action<act::PotionShop>(); a && a->isShown()) return "potionShop";
    if (const auto* a = c.action<act::SaveMenuAction>(); a && a->isOpen()) return "save";
    if (const auto* a = c.action<act::DifficultyMenuAction>(); a && a->isShown()) return "difficulty";
    if (const auto* a = c.action<act::InGameMenuAction>(); a && a->isOpen()) return "menu";
    if (const auto* a = c.action<act::LevelUpDisplayAction>(); a && a->isShown()) return "levelUp";
    return Json();
}

// The save slots: the story number each one holds, null when empty.
Json saveSlots(const TraceContext& c) {
    const auto loader = c.handler().getResourceLoader();
    if (!loader || !loader->getResourceList()) return Json();
    const auto* play = loader->getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA);
    if (play == nullptr) return Json();
    Json slots = Json::array();
    for (int i = 0; i < res::PlayData::kSlots; ++i) {
        const auto& d = play->getSlot(i);
        slots.push_back(d.is_object() && d.contains("story_number") ? Json(d["story_number"]) : Json());
    }
    return slots;
}

}  // namespace

const std::vector<TraceField>& traceFields() {
    static const std::vector<TraceField> fields = {
        {"scene", sceneIndex},
        {"stage", stage},
        {"story", storyNumber},
        {"mode2d", mode2D},
        {"difficulty", difficulty},
        {"keys", keyCounters},
        {"actions", gameActionCount},
        {"score", score},
        {"enemies", liveEnemies},
        {"bullets", liveBullets},
        {"player", player},
        {"level", levelAndExperience},
        {"event", eventScene},
        {"attack", bossAttack},
        {"stock", stock},
        {"scriptErrors", scriptErrors},
        {"points", points},
        {"window", openWindow},
        {"slots", saveSlots},
    };
    return fields;
}

Json bulletPlaces(const TraceContext& context) {
    const auto* bullets = context.action<act::BulletAction>();
    if (bullets == nullptr) return Json::object();
    return {{"shot", places(bullets->getShotAction()->getShots())},
            {"laser", places(bullets->getLaserAction()->getLasers())},
            {"bend", places(bullets->getBendLaserAction()->getBendLasers())}};
}

}  // namespace scenario
