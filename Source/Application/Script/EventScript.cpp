/*
 * Runs an event's talk script in the shared Lua state. loadScript registers EventFunc, runs the
 * constants and the file, keeps a reference to EventScene and resets the scene state; while the
 * event runs, each update calls EventScene once. EventFunc's scene index code calls sceneIndex,
 * which opens the event's gate and the bindings' gates only on the first pass through the current
 * scene, and most other codes act only while that gate is open. All of this state is static
 * because EventFunc is a plain C function; each construction replaces the wrapper and both
 * instance lists, and the destructor drops the lists.
 */
#include "Application/Script/EventScript.h"

#include <functional>

#include "Application/Component/GOScriptComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Event/StaffRollAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/ItemShop.h"
#include "Application/ObjectAction/Menu/PotionShop.h"
#include "Application/ObjectAction/Menu/ScoreHistorySaveMenuAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/AutoSaveAction.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/Script/Binding/GONpcScript.h"
#include "Application/Script/Binding/GOPlayerMoveScript.h"
#include "Application/Script/Binding/NovelModelScript.h"
#include "Application/Script/Binding/NovelObjectPictureScript.h"
#include "Application/Script/Binding/NovelOverRayTextScript.h"
#include "Application/Script/Binding/NovelSystemMessageScript.h"
#include "Application/Script/Binding/NovelTextScript.h"
#include "Application/Script/GameObjectScript.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"

namespace script {

ScriptWrapper* EventScript::wrapper_ = nullptr;
std::shared_ptr<EventScriptObjectActionInstanceList> EventScript::actions_;
std::shared_ptr<EventScriptObjectScriptInstanceList> EventScript::scripts_;
bool EventScript::sceneOpen_ = false;
bool EventScript::running_ = false;
bool EventScript::fixAxisX_ = false;
bool EventScript::fixAxisZ_ = false;
int EventScript::currentScene_ = 0;
int EventScript::requestedScene_ = 0;
// -1 matches no scene, so the first pass through scene 0 can open.
int EventScript::lastRunScene_ = -1;
// Highest scene index the running event has asked for; starts at 1.
int EventScript::sceneMax_ = 1;

namespace {

template <class T>
T* find(component::ObjectActionComponent* actions) {
    return actions != nullptr ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
}

}  // namespace

EventScript::EventScript(ScriptWrapper* wrapper, component::GOScriptComponent* scripts,
                         component::ObjectActionComponent* actions, const Vec3& position)
    : position_(position) {
    wrapper_ = wrapper;

    // Bindings are looked up by type in the script component; any that is absent, or all of them
    // without a component, stay null.
    auto bindings = std::make_shared<EventScriptObjectScriptInstanceList>();
    if (scripts != nullptr) {
        bindings->playerMove = scripts->findScript<GOPlayerMoveScript>();
        bindings->npc = scripts->findScript<GONpcScript>();
        bindings->novelModel = scripts->findScript<NovelModelScript>();
        bindings->novelText = scripts->findScript<NovelTextScript>();
        bindings->novelOverRayText = scripts->findScript<NovelOverRayTextScript>();
        bindings->novelObjectPicture = scripts->findScript<NovelObjectPictureScript>();
        bindings->novelSystemMessage = scripts->findScript<NovelSystemMessageScript>();
    }
    scripts_ = std::move(bindings);

    // Each action is looked up by its exact type and stays null when the component lacks it.
    auto list = std::make_shared<EventScriptObjectActionInstanceList>();
    list->eventArea = find<act::EventAreaAction>(actions);
    list->sceneCounter = find<act::EventAreaSceneCounterAction>(actions);
    list->player = find<act::PlayerAction>(actions);
    list->playerDictionary = find<act::PlayerDictionaryAction>(actions);
    list->playerBom = find<act::PlayerBomAction>(actions);
    list->fader = find<act::FaderAction>(actions);
    list->areaChange = find<act::AreaChangeAction>(actions);
    list->modeChange = find<act::ModeChangeAction>(actions);
    list->difficultyMenu = find<act::DifficultyMenuAction>(actions);
    list->boss = find<act::BossAction>(actions);
    list->minion = find<act::MinionAction>(actions);
    list->bossBullet = find<act::BossBulletAction>(actions);
    list->bullet = find<act::BulletAction>(actions);
    list->giveWeapon = find<act::GiveWeaponAction>(actions);
    list->item2D = find<act::Item2DAction>(actions);
    list->itemShop = find<act::ItemShop>(actions);
    list->potionShop = find<act::PotionShop>(actions);
    list->help = find<act::InGameHelpPageAction>(actions);
    list->score = find<act::ScoreAction>(actions);
    list->saveMenu = find<act::SaveMenuAction>(actions);
    list->autoSave = find<act::AutoSaveAction>(actions);
    list->scoreSaveMenu = find<act::ScoreHistorySaveMenuAction>(actions);
    list->staffRoll = find<act::StaffRollAction>(actions);
    actions_ = std::move(list);
}

EventScript::~EventScript() {
    // With the lists gone, EventFunc returns at its first check until a new construction.
    actions_.reset();
    scripts_.reset();
}

void EventScript::loadScript(const std::string& path) {
    path_ = path;
    const int index = ScriptSourceCache::load(path, ScriptKind::Talk);
    // A failed load leaves running_ and the scene state as the previous event left them.
    if (index < 0 || wrapper_ == nullptr) return;
    // Registered before the run, so the file's top-level code can already call EventFunc through
    // the prelude.
    wrapper_->registerFunction("EventFunc", &EventScript::EventFunc);
    wrapper_->doFile(constantsText(), ScriptSourceCache::text(index, static_cast<int>(ScriptKind::Talk)), path,
                     ScriptSourceCache::lines(index, static_cast<int>(ScriptKind::Talk)));
    sceneRef_ = wrapper_->refGlobal("EventScene");
    // running_ lets update call EventScene, and the scene gate starts open.
    running_ = true;
    sceneOpen_ = true;
    fixAxisX_ = false;
    fixAxisZ_ = false;
    // With lastRunScene_ at -1 and the current scene at 0, the first sceneIndex(0) opens.
    lastRunScene_ = -1;
    currentScene_ = 0;
    requestedScene_ = 0;
    // Each event counts its own scenes: a larger count left by an earlier event would let the
    // scene counter pick a scene this one lacks, where EndEvent never runs.
    sceneMax_ = 1;
}

void EventScript::update() {
    if (!running_ || wrapper_ == nullptr) return;
    // EventScene is called with no arguments.
    wrapper_->callRef({}, sceneRef_, path_, "EventScene");
    wrapper_->collectError("EventScript->\n");
}

void EventScript::restartScene(int scene) {
    currentScene_ = scene;
    // Setting lastRunScene_ one below makes the scene count as not yet run. Example:
    // restartScene(3) stores 3 and 2, so the next sceneIndex(3) opens scene 3 again.
    lastRunScene_ = scene - 1;
}

void EventScript::resumeSceneCounter() {
    // Handed to each menu that openMenu opens, to restart the scene counter that openMenu stopped.
    if (actions_ && actions_->sceneCounter) actions_->sceneCounter->setStopped(false);
}

void EventScript::resetStaticsForTesting() {
    wrapper_ = nullptr;
    actions_.reset();
    scripts_.reset();
    sceneOpen_ = false;
    running_ = false;
    fixAxisX_ = false;
    fixAxisZ_ = false;
    currentScene_ = 0;
    requestedScene_ = 0;
    lastRunScene_ = -1;
    sceneMax_ = 1;
    // Also closes every binding's gate.
    setGates(false);
}

template <class Menu>
void EventScript::openMenu(Menu* menu) {
    if (menu == nullptr) return;
    // The counter stays stopped until the menu calls resumeSceneCounter; a null menu returns first
    // and leaves it running. actions_ needs no test here since EventFunc calls this only after its
    // own.
    if (actions_->sceneCounter != nullptr) actions_->sceneCounter->setStopped(true);
    menu->open(&EventScript::resumeSceneCounter);
}

// Closes the event's gate and the bindings' gates, and opens them again only for the first
// pass through the scene the counter stands at.
void EventScript::sceneIndex(int scene) {
    // Kept for EVENT_END, which compares it with the current scene.
    requestedScene_ = scene;
    if (scene > sceneMax_) sceneMax_ = scene;
    sceneOpen_ = false;
    setGates(false);
    // Example: with the current scene at 2, sceneIndex(0) and sceneIndex(1) leave every gate
    // closed; sceneIndex(2) opens them and records 2, so on the next update sceneIndex(2) finds
    // lastRunScene_ equal and stays closed.
    if (currentScene_ == scene && lastRunScene_ != currentScene_) {
        sceneOpen_ = true;
        setGates(true);
        lastRunScene_ = currentScene_;
    }
}

void EventScript::setGates(bool open) {
    // All seven binding flags are set to the same value.
    NovelModelScript::setSceneFlag(open);
    NovelTextScript::setSceneFlag(open);
    NovelOverRayTextScript::setSceneFlag(open);
    NovelObjectPictureScript::setSceneFlag(open);
    NovelSystemMessageScript::setSceneFlag(open);
    GOPlayerMoveScript::setSceneFlag(open);
    GONpcScript::setSceneFlag(open);
}

// The running area's point, unless the axis is fixed to the player or no area runs (an NPC talk).
Vec3 EventScript::eventPosition() {
    // y stays at its default.
    Vec3 result;
    const EventScriptObjectActionInstanceList& a = *actions_;
    Vec3 player;
    // Without a player action or a player, the fallback position is a default Vec3.
    if (a.player != nullptr && a.player->getPlayer()) player = a.player->getPlayer()->getPosition();
    const obj::GOEventArea* area = a.eventArea != nullptr ? a.eventArea->getRunningEventArea() : nullptr;
    result.x = !fixAxisX_ && area != nullptr ? area->getPosition().x : player.x;
    result.z = !fixAxisZ_ && area != nullptr ? area->getPosition().z : player.z;
    return result;
}

int EventScript::EventFunc(lua_State* state) {
    using C = EventCode;
    ScriptWrapper stack = GameObjectScript::stackOf(state);
    // The code is at -1; the arguments follow from -2 down.
    const auto code = static_cast<C>(stack.toInteger(-1));
    // Between events the instance lists are empty: nothing to act on.
    if (!actions_) return GameObjectScript::returnTop(state);
    const EventScriptObjectActionInstanceList& a = *actions_;
    // These four codes work with the gate closed, so the script can pick its scene and read the
    // event position at any time.
    const bool gatedOut = !sceneOpen_ && code != C::EVENT_SCENE_INDEX && code != C::EVENT_IS_SCENE &&
                          code != C::EVENT_X && code != C::EVENT_Z;
    if (gatedOut) return GameObjectScript::returnTop(state);
    // May be null; every use of handler tests it.
    GameMasterHandler* handler = a.eventArea != nullptr ? a.eventArea->getHandler() : nullptr;

    switch (code) {
        case C::EVENT_SCENE_INDEX: sceneIndex(stack.toInteger(-2)); break;
        case C::EVENT_IS_SCENE: stack.pushBoolean(sceneOpen_); break;
        case C::EVENT_X: stack.pushFloat(eventPosition().x); break;
        case C::EVENT_Z: stack.pushFloat(eventPosition().z); break;
        case C::EVENT_FIX_AXIS_X: fixAxisX_ = stack.toBoolean(-2); break;
        case C::EVENT_FIX_AXIS_Z: fixAxisZ_ = stack.toBoolean(-2); break;
        case C::EVENT_CLEAR_FIELD:
            if (a.bullet) a.bullet->clearBullets(true);
            if (a.minion) a.minion->clearMinions(true);
            break;
        case C::EVENT_DISTANCE_SKIP:
            if (a.sceneCounter) a.sceneCounter->distanceSkip(stack.toFloat(-2));
            break;
        case C::EVENT_DISTANCE_X_SKIP:
            if (a.sceneCounter) a.sceneCounter->distanceXSkip(stack.toFloat(-2));
            break;
        case C::EVENT_DISTANCE_Z_SKIP:
            if (a.sceneCounter) a.sceneCounter->distanceZSkip(stack.toFloat(-2));
            break;
        case C::EVENT_WAIT_AND_SKIP:
            if (a.sceneCounter) a.sceneCounter->waitAndSkip(stack.toInteger(-2));
            break;
        case C::EVENT_FADE_OUT:
            if (a.fader) a.fader->fadeOut(stack.toInteger(-2), stack.toInteger(-3));
            break;
        case C::EVENT_FADE_IN:
            if (a.fader) a.fader->fadeIn(stack.toInteger(-2), stack.toInteger(-3));
            break;
        case C::EVENT_STORY_NUMBER: {
            const int story = stack.toInteger(-2);
            // The story number only rises: at 5, story 3 changes nothing and story 7 sets 7.
            if (handler != nullptr && handler->getStoryNumber() < story) handler->setStoryNumber(story);
            break;
        }
        case C::EVENT_AREA_CHANGE:
            // The area is at -2, x at -3 and z at -4, with y fixed at 0; the scene counter gets
            // waitAndSkip(1) even without an area change action.
            if (a.areaChange)
                a.areaChange->changeArea(Vec3(stack.toFloat(-3), 0.0f, stack.toFloat(-4)), stack.toInteger(-2));
            if (a.sceneCounter) a.sceneCounter->waitAndSkip(1);
            break;
        case C::EVENT_CHANGE_MODE: {
            // The direction is at -2 and the mode at -3; the handler gets the same direction as
            // both current and target.
            const int direction = stack.toInteger(-2);
            if (a.modeChange) a.modeChange->changeMode(stack.toInteger(-3));
            if (handler != nullptr) {
                handler->set2DDirection(direction);
                handler->set2DDirectionTarget(direction);
            }
            break;
        }
        case C::EVENT_SCORE_START:
            if (a.score) a.score->scoreStart();
            break;
        case C::EVENT_SUMMON_BOSS:
            if (a.boss) a.boss->summonBoss(stack.toInteger(-2), stack.toInteger(-3));
            break;
        case C::EVENT_AUTO_BOSS_POSITION:
            if (a.boss) a.boss->resetPosition();
            break;
        case C::EVENT_BOSS_BULLET_RANGE:
            if (a.bossBullet) a.bossBullet->setBulletRange(stack.toInteger(-2), stack.toInteger(-3));
            break;
        case C::EVENT_BOSS_FINISH_NOVEL:
            if (a.bossBullet) a.bossBullet->setFinishScriptName(stack.toString(-2));
            break;
        case C::EVENT_START_BOSS_BULLET:
            if (a.bossBullet) a.bossBullet->startBossBullet(stack.toInteger(-2));
            break;
        case C::EVENT_OPEN_DIFFICULTY_MENU: openMenu(a.difficultyMenu); break;
        case C::EVENT_GIVE_WEAPON:
            if (a.giveWeapon) a.giveWeapon->giveWeapon(stack.toString(-2), stack.toBoolean(-3));
            break;
        case C::EVENT_GIVE_TARGET_PLAYER_WEAPON:
            if (a.giveWeapon)
                a.giveWeapon->giveWeaponTo(stack.toInteger(-2), stack.toString(-3), stack.toBoolean(-4));
            break;
        case C::EVENT_GIVE_ITEM: {
            // The item of the difficulty: easy at -3 down to very hard at -6.
            const int difficulty = handler != nullptr ? handler->getDifficulty() : -1;
            const int item = difficulty >= 0 && difficulty <= 3 ? stack.toInteger(-3 - difficulty) : 0;
            if (a.item2D && a.player && a.player->getPlayer()) {
                const Vec3& p = a.player->getPlayer()->getPosition();
                // Spawned at the player's x and y, with the flag at -2.
                a.item2D->spawnItem(p.x, p.y, item, stack.toBoolean(-2));
            }
            break;
        }
        case C::EVENT_OPEN_SCORE_SAVE_MENU: openMenu(a.scoreSaveMenu); break;
        case C::EVENT_OPEN_SAVE_MENU: openMenu(a.saveMenu); break;
        case C::EVENT_AUTO_SAVE:
            if (a.autoSave) a.autoSave->save();
            break;
        case C::EVENT_OPEN_ITEM_SHOP: openMenu(a.itemShop); break;
        case C::EVENT_OPEN_POTION_SHOP: openMenu(a.potionShop); break;
        case C::EVENT_OPEN_HELP:
            if (a.help) {
                // The page at -2 is unlocked before it is opened.
                a.help->unlockHelp(stack.toInteger(-2));
                a.help->openHelp(stack.toInteger(-2));
            }
            break;
        case C::EVENT_PLAYER_UNLOCK_TYPE:
            if (a.playerDictionary) a.playerDictionary->unlockType(stack.toInteger(-2));
            break;
        case C::EVENT_PLAYER_SUB_UNLOCK_TYPE:
            if (a.playerDictionary) a.playerDictionary->lockType(stack.toInteger(-2));
            break;
        case C::EVENT_PLAYER_CHANGE_TYPE:
            if (a.playerDictionary) a.playerDictionary->changeType(stack.toInteger(-2));
            break;
        case C::EVENT_PLAYER_BACK_TYPE:
            // Switches back to the type the dictionary reports as previous.
            if (a.playerDictionary) a.playerDictionary->changeType(a.playerDictionary->getPreviousType());
            break;
        case C::EVENT_PLAYER_BOM_CALL:
            if (a.playerBom) a.playerBom->fire();
            break;
        case C::EVENT_PLAY_ENDING:
            if (a.staffRoll) a.staffRoll->play();
            break;
        case C::EVENT_END:
            // Inside an open scene sceneIndex has set the requested and current scenes to the same
            // value, so this normally stops update from calling EventScene; player control is
            // unfrozen either way.
            running_ = requestedScene_ != currentScene_;
            GOPlayerMoveScript::unfreezeControl();
            break;
        default: break;
    }
    // Codes that push nothing, and gated calls, all return the same way.
    return GameObjectScript::returnTop(state);
}

}  // namespace script
