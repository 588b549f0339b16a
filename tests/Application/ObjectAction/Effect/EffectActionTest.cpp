#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Effect/EffectPatternBossBreak.h"
#include "Application/ObjectAction/Effect/EffectPatternBossMeleeCharge.h"
#include "Application/ObjectAction/Effect/EffectPatternBulletClear.h"
#include "Application/ObjectAction/Effect/EffectPatternDamageArea.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyBreak.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyHit.h"
#include "Application/ObjectAction/Effect/EffectPatternFire.h"
#include "Application/ObjectAction/Effect/EffectPatternHitCounter.h"
#include "Application/ObjectAction/Effect/EffectPatternRipples.h"
#include "Application/ObjectAction/Effect/EffectPatternThunder.h"
#include "Resource/ResourceLoader.h"

namespace {

struct Effects : ::testing::Test {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    act::EffectAction action{&handler};
    void SetUp() override { action.start(); }
    template <class P>
    P& pattern() {
        P* p = act::findEffectPattern<P>(&action);
        EXPECT_NE(p, nullptr);
        return *p;
    }
    const obj::GOEffect& last() const { return *action.getEffects().back(); }
};

TEST_F(Effects, StartRegistersTheTenPatternsInOrder) {
    const auto& list = *action.getPatternComponent();
    const std::type_info* expected[] = {
        &typeid(act::EffectPatternBossBreak),   &typeid(act::EffectPatternBulletClear),
        &typeid(act::EffectPatternEnemyHit),    &typeid(act::EffectPatternThunder),
        &typeid(act::EffectPatternFire),        &typeid(act::EffectPatternBossMeleeCharge),
        &typeid(act::EffectPatternEnemyBreak),  &typeid(act::EffectPatternHitCounter),
        &typeid(act::EffectPatternRipples),     &typeid(act::EffectPatternDamageArea)};
    ASSERT_EQ(list.size(), 10u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const act::EffectPattern& p = *list.at(i);
        EXPECT_EQ(typeid(p), *expected[i]) << i;
        EXPECT_EQ(p.getOwner(), &list);
    }
}

TEST_F(Effects, EachSpawnMakesItsKindAtItsPlace) {
    const Vec3 at(100, 400, 0);
    pattern<act::EffectPatternBulletClear>().spawn(at, 3);
    EXPECT_EQ(last().getPatternType(), 1);
    pattern<act::EffectPatternEnemyHit>().spawn(at);
    EXPECT_EQ(last().getPatternType(), 2);
    pattern<act::EffectPatternEnemyBreak>().spawn(at);
    EXPECT_EQ(action.getEffects().size(), 7u);
    EXPECT_EQ(last().getPatternType(), 3);
    Vec3 boss(10, 20, 0);
    pattern<act::EffectPatternBossMeleeCharge>().spawn(&boss);
    EXPECT_EQ(last().getPatternType(), 4);
    EXPECT_EQ(last().getFollowTarget(), &boss);
    EXPECT_EQ(last().getAlpha(), 0);
    EXPECT_EQ(last().getBlendMode(), 2);
    EXPECT_TRUE(LibHelper::equals(last().getPosition(), boss));
    pattern<act::EffectPatternBossBreak>().spawn(at);
    EXPECT_EQ(last().getPatternType(), 5);
    obj::GOEffect* thunder = pattern<act::EffectPatternThunder>().spawn(at);
    EXPECT_EQ(thunder, &last());
    EXPECT_EQ(thunder->getPatternType(), 8);
    EXPECT_TRUE(LibHelper::equals(thunder->getPosition(), Vec3(100, 250, 0)));
    obj::GOEffect* fire = pattern<act::EffectPatternFire>().spawn(at);
    EXPECT_EQ(fire->getPatternType(), 9);
    EXPECT_TRUE(LibHelper::equals(fire->getPosition(), Vec3(100, 250, 0)));
    EXPECT_EQ(pattern<act::EffectPatternHitCounter>().spawn(at)->getPatternType(), 10);
    obj::GOEffect* ripples = pattern<act::EffectPatternRipples>().spawn(at, 77);
    ASSERT_EQ(ripples, &last());
    EXPECT_EQ(ripples->getPatternType(), 11);
    EXPECT_EQ(ripples->getImage(), 77);
    EXPECT_EQ(ripples->getBlendMode(), 2);
    EXPECT_EQ(ripples->getAlpha(), 255);
    obj::GOEffect* area = pattern<act::EffectPatternDamageArea>().spawn(at, 4, 88);
    EXPECT_EQ(area->getPatternType(), 12);
    EXPECT_EQ(area->getDuration(), 4);
    EXPECT_EQ(area->getImage(), 88);
    EXPECT_EQ(area->getState(), 1);
    EXPECT_EQ(area->getSize(), 0.0f);
    EXPECT_EQ(action.getEffects().size(), 14u);
    for (const auto& e : action.getEffects()) {
        EXPECT_TRUE(e->isActive());
        EXPECT_EQ(e->getFrameCount(), 0);
    }
}

TEST_F(Effects, UpdateAgesEffectsAndDropsTheEndedOnes) {
    action.update();  // nothing lives: nothing happens
    obj::GOEffect* a = action.spawn(0, 1, Vec3());
    obj::GOEffect* b = action.spawn(0, 2, Vec3());
    action.update();
    EXPECT_EQ(a->getFrameCount(), 1);
    b->reset();
    action.update();
    ASSERT_EQ(action.getEffects().size(), 1u);
    EXPECT_EQ(action.getEffects()[0].get(), a);
    EXPECT_EQ(a->getFrameCount(), 2);
}

TEST(EffectActionLookup, NoActionOrNoStartFindsNoPattern) {
    GameMasterHandler handler(nullptr);
    act::EffectAction idle(&handler);
    EXPECT_EQ(act::findEffectPattern<act::EffectPatternBossBreak>(nullptr), nullptr);
    EXPECT_EQ(act::findEffectPattern<act::EffectPatternBossBreak>(&idle), nullptr);
}

}  // namespace
