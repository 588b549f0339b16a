/*
 * Checks that the scene counter reports auto-skip exactly while a wait or one of the three
 * distance skips is armed, that clear disarms each of them, and that the free isAutoSkip function
 * treats a null counter as not skipping.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"

TEST(EventAreaSceneCounter, AutoSkipsWhileADistanceOrWaitSkipIsPending) {
    act::EventAreaSceneCounterAction counter(nullptr);
    EXPECT_FALSE(counter.isAutoSkip());
    EXPECT_FALSE(act::isAutoSkip(nullptr));  // no counter: never skipping
    counter.waitAndSkip(60);
    EXPECT_TRUE(counter.isAutoSkip());
    EXPECT_TRUE(act::isAutoSkip(&counter));
    counter.clear();
    EXPECT_FALSE(counter.isAutoSkip());
    for (auto arm : {&act::EventAreaSceneCounterAction::distanceSkip, &act::EventAreaSceneCounterAction::distanceXSkip,
                     &act::EventAreaSceneCounterAction::distanceZSkip}) {
        (counter.*arm)(300.0f);
        EXPECT_TRUE(counter.isAutoSkip());
        counter.clear();
        EXPECT_FALSE(counter.isAutoSkip());
    }
}
