/*
 * Draws an event area on a real display and checks pixels at its centre and outside it. The ground
 * square must appear on the floor only in 3D mode and only once the story number has reached the
 * area's unlock story. Pixels outside the area's range must stay as they were. The test is skipped
 * when no display is available.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "GameDrawing.h"
#include "library/LibHelper/LibHelper3D.h"

namespace {

using kwtest::Pixel;

TEST(EventGroundDrawing, GroundLiesOnTheFloorIn3DOnly) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::GameDrawing game;
    ASSERT_TRUE(game.ready());
    GameMasterHandler* handler = game.handler();
    obj::GOEventArea area(handler, nullptr);
    // The arguments are id 0 at the origin, neither once-only nor looping, unlock story 1,
    // cooldown 0, range 200, ground type 1 and no scripts, so a point 400 along x lies outside the
    // square.
    ASSERT_TRUE(area.fromJson(obj::GOEventArea::makeJson(0, Vec3(0, 0, 0), false, false, 1, 0, 200.0f, 1, {})));
    area.activate();
    // The camera is set both inside the draw callback and before each worldToScreen call, so the
    // projected points match what was drawn.
    const auto camera = [] {
        LibHelper::setCameraNearFar(100.0f, 27000.0f);
        LibHelper::setCameraPositionAndTarget(Vec3(0, 600, -900), Vec3(0, 0, 0));
    };
    bool drawArea = false;
    game.scene().onUpdate = [&] { area.update(); };
    game.scene().onDraw = [&] {
        camera();
        if (drawArea) area.draw();
    };
    handler->set2DMode(false);
    handler->setStoryNumber(1);
    game.driver().runFrames(1);
    camera();
    const Vec3 centre = LibHelper::worldToScreen(Vec3(0, 1, 0));
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    // This first frame is drawn without the area, so the pixel at the centre is the plain floor
    // used as the reference.
    const Pixel empty = kwtest::GameDrawing::pixel(cx, cy);

    drawArea = true;
    game.driver().runFrames(1);
    EXPECT_NE(kwtest::GameDrawing::pixel(cx, cy), empty) << "no ground in 3D";
    // Outside the square the floor stays.
    const Vec3 outside = LibHelper::worldToScreen(Vec3(400, 1, 0));
    EXPECT_EQ(kwtest::GameDrawing::pixel(static_cast<int>(outside.x), static_cast<int>(outside.y)), empty);

    handler->setStoryNumber(0);  // before the area's story
    game.driver().runFrames(1);
    EXPECT_EQ(kwtest::GameDrawing::pixel(cx, cy), empty);

    handler->setStoryNumber(1);
    // 2D mode hides the ground even though the story has reached the area.
    handler->set2DMode(true);
    game.driver().runFrames(1);
    EXPECT_EQ(kwtest::GameDrawing::pixel(cx, cy), empty);
}

}  // namespace
