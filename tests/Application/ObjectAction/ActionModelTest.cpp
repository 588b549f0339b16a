/*
 * Tests the action list of ObjectActionComponent using small Recorder actions, which write each
 * start, update, draw and destruction to a shared journal. addAction appends to the list in order
 * and ties each action to the component and its handler. startAll, updateAll and drawAll walk the
 * list in that order, and a stopped action is skipped only by update. findSibling searches the
 * same list for an exact dynamic type. The last test fills an empty component with the standard
 * set and compares its action types, in order, with a fixed list.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <string>
#include <typeindex>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusMessageAction.h"
#include "Application/ObjectAction/Enemy/BossBulletExpBonusAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/AllObjectCooldownAction.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/Mode2DDirectionChangeAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Event/StaffRollAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlDifficultySelectMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlGameOverMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlLevelUpDisplayAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlSaveMenuAction.h"
#include "Application/ObjectAction/Menu/AtlasAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Menu/HelpPages.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/ItemShop.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/PotionShop.h"
#include "Application/ObjectAction/Menu/ScoreHistorySaveMenuAction.h"
#include "Application/ObjectAction/Menu/ShopActions.h"
#include "Application/ObjectAction/Menu/WeaponSelectAction.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Player/Player2DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DShootAngleAction.h"
#include "Application/ObjectAction/Player/Player3DTimeMoverAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"
#include "Application/ObjectAction/Score/BossBulletUIAction.h"
#include "Application/ObjectAction/Score/BossCutInAction.h"
#include "Application/ObjectAction/Score/DifficultyUIAction.h"
#include "Application/ObjectAction/Score/NpcUIAction.h"
#include "Application/ObjectAction/Score/PlayerUIAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Score/ScoreBoardAction.h"
#include "Application/ObjectAction/Score/ScoreBonusAction.h"
#include "Application/ObjectAction/Score/SoundNameAction.h"
#include "Application/ObjectAction/Score/StatusPanelAction.h"
#include "Application/ObjectAction/Shader/PostEffectAction.h"
#include "Application/ObjectAction/Shader/ShaderAction.h"
#include "Application/ObjectAction/Stage/GameStarterAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelBackDrawAction.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/ObjectAction/System/AutoSaveAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/LoadSaveDataAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/ObjectAction/System/SoundPlayerAction.h"
#include "Application/ObjectAction/Weapon/AzumaBomAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/MiraBomAction.h"
#include "Application/ObjectAction/Weapon/MiraLevel1BomAction.h"
#include "Application/ObjectAction/Weapon/MiraLevel1StoryBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"

namespace {

// Shared by all tests. SetUp clears it, so each test sees only its own entries.
std::vector<std::string> journal;

// Logs each lifecycle call as "<call> <name>". The name starts as "?" and the test sets it after
// addAction returns.
class Recorder : public act::ObjectAction {
public:
    using ObjectAction::ObjectAction;
    // The destructor's entry shows when the component deletes each action and in what order.
    ~Recorder() override { journal.push_back("delete " + name); }
    void start() override { journal.push_back("start " + name); }
    void update() override { journal.push_back("update " + name); }
    void draw() override { journal.push_back("draw " + name); }
    std::string name = "?";
};

// Adds nothing to Recorder. It exists only as a distinct type, so exact-type lookups can tell it
// apart from Recorder.
class Derived : public Recorder {
public:
    using Recorder::Recorder;
};

// Another type with no behaviour of its own. Owner adds these, and findSibling uses it for a type
// that is absent.
class Companion : public Recorder {
public:
    using Recorder::Recorder;
};

// Adds two companions when attached and keeps the second one.
class Owner : public Recorder {
public:
    using Recorder::Recorder;
    // The base setComponent runs first, so the owner is attached before it adds companions to the
    // same component. The test expects c1 and c2 right after the owner and before any action added
    // later.
    void setComponent(component::ObjectActionComponent* component) {
        ObjectAction::setComponent(component);
        component->addAction<Companion>()->name = "c1";
        kept = component->addAction<Companion>();
        kept->name = "c2";
    }
    // Points at c2 and stays null until setComponent runs.
    Companion* kept = nullptr;
};

// Clears the stop flag of a later action during its own update.
class Waker : public Recorder {
public:
    using Recorder::Recorder;
    // Logs its own update first and then clears the target's flag, so the journal shows whether
    // the target still runs later in the same pass.
    void update() override {
        Recorder::update();
        if (target) target->setStopped(false);
    }
    act::ObjectAction* target = nullptr;
};

std::vector<std::string> namesOf(const component::ObjectActionComponent& c) {
    std::vector<std::string> names;
    // Casts every action to Recorder, so only components holding Recorder-derived actions may be
    // passed in.
    for (act::ObjectAction* a : c.getActions()) names.push_back(static_cast<Recorder*>(a)->name);
    return names;
}

class ActionModel : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // The handler is only compared by address in these tests.
    GameMasterHandler handler{nullptr};
};

TEST_F(ActionModel, CompanionsFollowTheirOwnerAndShareTheHandler) {
    component::ObjectActionComponent c(&handler);
    c.addAction<Recorder>()->name = "a";
    Owner* owner = c.addAction<Owner>();
    owner->name = "owner";
    c.addAction<Recorder>()->name = "b";
    // The companions that Owner adds while being attached sit right after it, ahead of b, which
    // the test added later.
    EXPECT_EQ(namesOf(c), (std::vector<std::string>{"a", "owner", "c1", "c2", "b"}));
    // Index 3 is c2, the companion Owner keeps a pointer to.
    EXPECT_EQ(owner->kept, c.getActions()[3]);
    // Every action, including companions the test never added itself, points to the same component
    // and handler and starts out not stopped.
    for (act::ObjectAction* a : c.getActions()) {
        EXPECT_EQ(a->getComponent(), &c);
        EXPECT_EQ(a->getHandler(), &handler);
        EXPECT_FALSE(a->isStopped());
    }
}

TEST_F(ActionModel, StartUpdateDrawRunInListOrderAndStoppedActionsAreOnlyDrawn) {
    {
        component::ObjectActionComponent c(&handler);
        c.addAction<Recorder>()->name = "a";
        Recorder* b = c.addAction<Recorder>();
        b->name = "b";
        c.addAction<Recorder>()->name = "c";
        // b is stopped before startAll. The journal shows that start and draw still reach it and
        // only update skips it.
        b->setStopped(true);
        c.startAll();
        c.updateAll();
        c.drawAll();
        b->setStopped(false);
        c.updateAll();
    }
    // Traced: the first pass has "start b" and "draw b" but no "update b"; b updates again after
    // its flag is cleared; the deletes follow list order a, b, c.
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "start b", "start c", "update a", "update c", "draw a",
                                                 "draw b", "draw c", "update a", "update b", "update c", "delete a",
                                                 "delete b", "delete c"}));
}

TEST_F(ActionModel, ClearingTheStopFlagBeforeTheActionsTurnResumesItInTheSameFrame) {
    component::ObjectActionComponent c(&handler);
    Waker* waker = c.addAction<Waker>();
    waker->name = "w";
    Recorder* sleeper = c.addAction<Recorder>();
    sleeper->name = "s";
    sleeper->setStopped(true);
    waker->target = sleeper;
    // The stop flag is read at each action's turn, not once before the pass. w runs first and
    // wakes s, so s updates in this same call.
    c.updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"update w", "update s"}));
}

TEST_F(ActionModel, SiblingLookupMatchesTheExactTypeAndTakesTheFirst) {
    component::ObjectActionComponent c(&handler);
    Derived* first = c.addAction<Derived>();
    c.addAction<Derived>();
    Recorder* asker = c.addAction<Recorder>();
    // Two Derived actions exist, and the one added first is returned.
    EXPECT_EQ(asker->findSibling<Derived>(), first);
    // The Recorder lookup passes over both Derived actions, since only the exact dynamic type
    // matches, and finds asker.
    EXPECT_EQ(first->findSibling<Recorder>(), asker);  // a Derived is not a Recorder here
    EXPECT_EQ(asker->findSibling<Companion>(), nullptr);
    // No action's dynamic type is exactly the base class, so the base-class lookup finds nothing.
    EXPECT_EQ(asker->findSibling<act::ObjectAction>(), nullptr);

    component::ObjectActionComponent other(&handler);
    Recorder* lonely = other.addAction<Recorder>();
    // A lookup searches only its own component's list; the Derived actions in c are not found.
    EXPECT_EQ(lonely->findSibling<Derived>(), nullptr);
    Recorder detached(&handler);
    // An action that was never added to a component has no list to search, so the lookup returns
    // null.
    EXPECT_EQ(detached.findSibling<Recorder>(), nullptr);
}

// The standard set holds, in order, the actions that exist so far.
std::string readableName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer and sets status to 0 on success. On failure the
    // mangled name is kept, and free on a null pointer does nothing, so both paths reach the free
    // below.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

TEST_F(ActionModel, StandardActionSetHoldsThePresentActionsInOrder) {
    // The expected types in list order. Moving, adding or removing an action in the standard set
    // must be mirrored here.
    const std::vector<std::type_index> expected = {
        typeid(act::GameStarterAction), typeid(act::ShaderAction), typeid(act::StageObjectsModelBackDrawAction),
        typeid(act::CameraAction), typeid(act::EventAreaAction), typeid(act::EventAreaSceneCounterAction),
        typeid(act::ItemDataAction), typeid(act::WeaponDataAction), typeid(act::PlayerBomAction),
        typeid(act::MiraBomAction), typeid(act::MiraLevel1BomAction), typeid(act::MiraLevel1StoryBomAction),
        typeid(act::AzumaBomAction), typeid(act::BossAction), typeid(act::MinionAction),
        typeid(act::PlayerAction), typeid(act::PlayerDictionaryAction), typeid(act::PlayerCommonDataAction),
        typeid(act::Player2DMotionAction), typeid(act::Player3DMotionAction),
        typeid(act::Player3DTimeMoverAction), typeid(act::Player3DShootAngleAction),
        typeid(act::PlayerDamageAction), typeid(act::PlayerExperienceAction),
        typeid(act::PlayerMoveSpeedAction), typeid(act::NpcAction), typeid(act::PlayerWeaponAction),
        typeid(act::BossBulletWeaponAction), typeid(act::StageObjectsModelAction), typeid(act::PostEffectAction),
        typeid(act::Mode2DDirectionChangeAction), typeid(act::Item3DAction), typeid(act::Item2DAction),
        typeid(act::BulletAction), typeid(act::EffectAction), typeid(act::KeyControlAction),
        typeid(act::KeyControlEventAction), typeid(act::KeyControlPlayerAction),
        typeid(act::KeyControlMenuAction), typeid(act::KeyControlLevelUpDisplayAction),
        typeid(act::KeyControlSaveMenuAction),
        typeid(act::KeyControlDifficultySelectMenuAction), typeid(act::KeyControlGameOverMenuAction),
        typeid(act::BossBulletAction), typeid(act::BossBulletBonusAction),
        typeid(act::BossBulletBonusMessageAction), typeid(act::BossBulletExpBonusAction),
        typeid(act::GameOverMenuAction), typeid(act::ScoreBoardAction), typeid(act::BossBulletUIAction),
        typeid(act::BossCutInAction), typeid(act::NpcUIAction), typeid(act::StatusPanelAction),
        typeid(act::PlayerUIAction), typeid(act::SoundNameAction), typeid(act::DifficultyUIAction),
        typeid(act::ScoreAction), typeid(act::ScoreBonusAction), typeid(act::ScriptLinkerAction),
        typeid(act::ModeChangeAction), typeid(act::AreaChangeAction), typeid(act::NovelAction),
        typeid(act::FaderAction), typeid(act::RoodAction), typeid(act::GiveWeaponAction),
        typeid(act::LevelUpDisplayAction), typeid(act::SaveMenuAction), typeid(act::DifficultyMenuAction),
        typeid(act::LoadSaveDataAction), typeid(act::InGameMenuAction),
        typeid(act::WeaponSelectAction), typeid(act::ShopActions), typeid(act::ItemShop),
        typeid(act::PotionShop), typeid(act::AtlasAction), typeid(act::StaffRollAction),
        typeid(act::InGameHelpPageAction),
        typeid(act::ShootAngleHelpAction), typeid(act::LifeHelpAction), typeid(act::NpcHelpAction),
        typeid(act::LevelUpHelpAction), typeid(act::InGameMenuHelpAction), typeid(act::SaveMenuHelpAction),
        typeid(act::DifficultyMenuHelpAction), typeid(act::MeleeHelpAction), typeid(act::AtlasHelpAction),
        typeid(act::PlayerSelectHelpAction), typeid(act::ScoreHistorySaveMenuAction), typeid(act::StageLoadAction),
        typeid(act::AllObjectCooldownAction), typeid(act::SoundPlayerAction), typeid(act::AutoSaveAction),
        typeid(act::InvokeListAction)};
    component::ObjectActionComponent c(&handler);
    // Fills c with the standard set; the test reads only the actions added to c.
    act::StandardActionSet(&c);
    // Compared by name, so a failure lists the two orders readably.
    std::vector<std::string> actual, wanted;
    // typeid on the dereferenced pointer gives each action's dynamic type, because ObjectAction
    // has virtual members, as the overrides above show.
    for (act::ObjectAction* a : c.getActions()) actual.push_back(readableName(typeid(*a)));
    for (const std::type_index& t : expected) wanted.push_back(readableName(t));
    EXPECT_EQ(actual, wanted);
}

}  // namespace
