#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <typeindex>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Event/AllObjectCooldownAction.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/Mode2DDirectionChangeAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Stage/GameStarterAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelBackDrawAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Menu/AtlasAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Menu/HelpPages.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/ItemShop.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/PotionShop.h"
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
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Score/ScoreBonusAction.h"
#include "Application/ObjectAction/System/InvokeListAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/ObjectAction/System/SoundPlayerAction.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusMessageAction.h"
#include "Application/ObjectAction/Enemy/BossBulletExpBonusAction.h"
#include "Application/ObjectAction/Score/BossBulletUIAction.h"
#include "Application/ObjectAction/Score/BossCutInAction.h"
#include "Application/ObjectAction/Score/DifficultyUIAction.h"
#include "Application/ObjectAction/Score/NpcUIAction.h"
#include "Application/ObjectAction/Score/PlayerUIAction.h"
#include "Application/ObjectAction/Score/ScoreBoardAction.h"
#include "Application/ObjectAction/Score/SoundNameAction.h"
#include "Application/ObjectAction/Score/StatusPanelAction.h"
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

std::vector<std::string> journal;

class Recorder : public act::ObjectAction {
public:
    using ObjectAction::ObjectAction;
    ~Recorder() override { journal.push_back("delete " + name); }
    void start() override { journal.push_back("start " + name); }
    void update() override { journal.push_back("update " + name); }
    void draw() override { journal.push_back("draw " + name); }
    std::string name = "?";
};

class Derived : public Recorder {
public:
    using Recorder::Recorder;
};

class Companion : public Recorder {
public:
    using Recorder::Recorder;
};

// Adds two companions when attached and keeps the second one.
class Owner : public Recorder {
public:
    using Recorder::Recorder;
    void setComponent(component::ObjectActionComponent* component) {
        ObjectAction::setComponent(component);
        component->addAction<Companion>()->name = "c1";
        kept = component->addAction<Companion>();
        kept->name = "c2";
    }
    Companion* kept = nullptr;
};

// Clears the stop flag of a later action during its own update.
class Waker : public Recorder {
public:
    using Recorder::Recorder;
    void update() override {
        Recorder::update();
        if (target) target->setStopped(false);
    }
    act::ObjectAction* target = nullptr;
};

std::vector<std::string> namesOf(const component::ObjectActionComponent& c) {
    std::vector<std::string> names;
    for (act::ObjectAction* a : c.getActions()) names.push_back(static_cast<Recorder*>(a)->name);
    return names;
}

class ActionModel : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    GameMasterHandler handler{nullptr};
};

TEST_F(ActionModel, CompanionsFollowTheirOwnerAndShareTheHandler) {
    component::ObjectActionComponent c(&handler);
    c.addAction<Recorder>()->name = "a";
    Owner* owner = c.addAction<Owner>();
    owner->name = "owner";
    c.addAction<Recorder>()->name = "b";
    EXPECT_EQ(namesOf(c), (std::vector<std::string>{"a", "owner", "c1", "c2", "b"}));
    EXPECT_EQ(owner->kept, c.getActions()[3]);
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
        b->setStopped(true);
        c.startAll();
        c.updateAll();
        c.drawAll();
        b->setStopped(false);
        c.updateAll();
    }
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
    c.updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"update w", "update s"}));
}

TEST_F(ActionModel, SiblingLookupMatchesTheExactTypeAndTakesTheFirst) {
    component::ObjectActionComponent c(&handler);
    Derived* first = c.addAction<Derived>();
    c.addAction<Derived>();
    Recorder* asker = c.addAction<Recorder>();
    EXPECT_EQ(asker->findSibling<Derived>(), first);
    EXPECT_EQ(first->findSibling<Recorder>(), asker);  // a Derived is not a Recorder here
    EXPECT_EQ(asker->findSibling<Companion>(), nullptr);
    EXPECT_EQ(asker->findSibling<act::ObjectAction>(), nullptr);

    component::ObjectActionComponent other(&handler);
    Recorder* lonely = other.addAction<Recorder>();
    EXPECT_EQ(lonely->findSibling<Derived>(), nullptr);
    Recorder detached(&handler);
    EXPECT_EQ(detached.findSibling<Recorder>(), nullptr);
}

// The standard set holds, in order, the actions that exist so far (companions
// right after their owners), named as the compiler names them.
TEST_F(ActionModel, StandardActionSetHoldsThePresentActionsInOrder) {
    const std::vector<std::string> expected = {
        "act::GameStarterAction", "act::StageObjectsModelBackDrawAction", "act::CameraAction",
        "act::EventAreaAction", "act::EventAreaSceneCounterAction", "act::ItemDataAction", "act::WeaponDataAction",
        "act::PlayerBomAction", "act::MiraBomAction", "act::MiraLevel1BomAction", "act::MiraLevel1StoryBomAction",
        "act::AzumaBomAction", "act::BossAction", "act::MinionAction", "act::PlayerAction",
        "act::PlayerDictionaryAction", "act::PlayerCommonDataAction", "act::Player2DMotionAction",
        "act::Player3DMotionAction", "act::Player3DTimeMoverAction", "act::Player3DShootAngleAction",
        "act::PlayerDamageAction", "act::PlayerExperienceAction", "act::PlayerMoveSpeedAction", "act::NpcAction",
        "act::PlayerWeaponAction", "act::BossBulletWeaponAction", "act::StageObjectsModelAction",
        "act::Mode2DDirectionChangeAction", "act::Item3DAction", "act::Item2DAction", "act::BulletAction",
        "act::EffectAction", "act::KeyControlAction", "act::KeyControlEventAction", "act::KeyControlPlayerAction",
        "act::KeyControlMenuAction", "act::KeyControlLevelUpDisplayAction",
        "act::KeyControlDifficultySelectMenuAction", "act::KeyControlGameOverMenuAction", "act::BossBulletAction",
        "act::BossBulletBonusAction", "act::BossBulletBonusMessageAction", "act::BossBulletExpBonusAction",
        "act::GameOverMenuAction", "act::ScoreBoardAction", "act::BossBulletUIAction", "act::BossCutInAction",
        "act::NpcUIAction", "act::StatusPanelAction", "act::PlayerUIAction", "act::SoundNameAction",
        "act::DifficultyUIAction", "act::ScoreAction", "act::ScoreBonusAction", "act::ScriptLinkerAction",
        "act::ModeChangeAction", "act::AreaChangeAction", "act::NovelAction", "act::FaderAction", "act::RoodAction",
        "act::GiveWeaponAction", "act::LevelUpDisplayAction", "act::DifficultyMenuAction", "act::InGameMenuAction",
        "act::WeaponSelectAction", "act::ShopActions", "act::ItemShop", "act::PotionShop", "act::AtlasAction",
        "act::InGameHelpPageAction", "act::ShootAngleHelpAction", "act::LifeHelpAction", "act::NpcHelpAction",
        "act::LevelUpHelpAction", "act::InGameMenuHelpAction", "act::SaveMenuHelpAction",
        "act::DifficultyMenuHelpAction", "act::MeleeHelpAction", "act::AtlasHelpAction",
        "act::PlayerSelectHelpAction", "act::StageLoadAction", "act::AllObjectCooldownAction",
        "act::SoundPlayerAction", "act::InvokeListAction"};
    component::ObjectActionComponent c(&handler);
    act::StandardActionSet(&c);
    std::vector<std::string> actual;
    for (act::ObjectAction* a : c.getActions()) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*a).name(), nullptr, nullptr, &status);
        actual.emplace_back(status == 0 ? name : typeid(*a).name());
        std::free(name);
    }
    EXPECT_EQ(actual, expected);
}

}  // namespace
