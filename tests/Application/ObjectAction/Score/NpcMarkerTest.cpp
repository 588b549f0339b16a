// Which NPCs get a talk marker on screen: the camera follows the player from
// above and behind, and only an NPC whose point is in view gets one.
#include <gtest/gtest.h>

#include "Application/ObjectAction/Score/NpcUIAction.h"
#include "library/LibHelper/LibHelper3D.h"

namespace {

// The follow camera over a player standing at the origin.
void followCamera() {
    LibHelper::setCameraNearFar(100.0f, 27000.0f);
    LibHelper::setCameraPositionAndTarget(Vec3(0, 525.6f, -500), Vec3(0, 25.6f, 0));
}

bool onScreen(const Vec3& p) {
    const Vec3 s = LibHelper::worldToScreen(p);
    return s.x >= 0 && s.x <= 1920 && s.y >= 0 && s.y <= 1080;
}

TEST(NpcMarker, ShownOnlyForAnNpcInView) {
    followCamera();
    const struct {
        Vec3 npc;
        bool shown;
        const char* where;
    } cases[] = {
        {Vec3(-400, 0, 500), true, "ahead to the left"},
        {Vec3(600, 0, 1200), true, "far ahead to the right"},
        {Vec3(0, 0, -400), false, "below the bottom edge, between the player and the camera"},
        {Vec3(0, 0, -900), false, "under the camera, nearer than the near plane"},
        {Vec3(0, 0, -1500), false, "behind the camera"},
        {Vec3(-1500, 0, 300), false, "beyond the left edge"},
        {Vec3(1500, 0, 300), false, "beyond the right edge"},
        {Vec3(0, 0, 30000), false, "beyond the far plane"},
    };
    for (const auto& c : cases) EXPECT_EQ(act::NpcUIAction::isMarkerShown(c.npc), c.shown) << c.where;
}

TEST(NpcMarker, HiddenWhereOnlyTheRaisedMarkerWouldReachTheScreen) {
    followCamera();
    // An NPC just below the view: its marker point, raised 68.75 in y and z, lands
    // on the screen near the camera, so it would be drawn large over the HUD.
    const Vec3 npc(0, 0, -400), marker(0, 68.75f, -331.25f);
    ASSERT_FALSE(onScreen(npc));
    ASSERT_TRUE(onScreen(marker));
    EXPECT_FALSE(act::NpcUIAction::isMarkerShown(npc));
    // A point behind the eye may fall inside the screen's rectangle once divided.
    const Vec3 behind(0, 1200, -1400);
    ASSERT_TRUE(onScreen(behind));
    EXPECT_FALSE(act::NpcUIAction::isMarkerShown(behind));
}

}  // namespace
