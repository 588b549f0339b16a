/*
 * Draws game objects in a real running game and measures the result on the back screen. Suite
 * setup starts a FrameDriver over the linked sample tree, finishes start-up loading, and puts
 * PaintScene in scene slot 0. Each check runs one frame in which the scene fills the screen with a
 * flat grey and then calls a test lambda. painted then reads a window of pixels back and returns
 * the box of those that differ from the grey. Expected boxes come from each picture's filled part
 * as measured by opaquePart, so transparent margins in the sample pictures do not affect the
 * checks.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Application/Application.h"
#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAStrengthUp.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/Scene/Scene.h"
#include "Application/Scene/SceneController.h"
#include "Resource/Images/ItemImage.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace {

// A scene that paints a plain background and then whatever the test asks.
class PaintScene : public app::Scene {
public:
    using Scene::Scene;
    // The full-screen fill at alpha 1 covers everything earlier frames left. paint may be empty,
    // in which case only the grey is drawn.
    void draw() override {
        LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(kBack, kBack, kBack), 1);
        if (paint) paint();
    }
    // update only applies pending requests and returns getNext. It moves no objects.
    int update() override {
        applyRequest();
        return getNext();
    }
    std::function<void()> paint;
    // painted compares only RGB against this grey, so a drawn pixel of exactly (40, 40, 40) counts
    // as background.
    static constexpr int kBack = 40;
};

// An empty box is marked by left -1. The centres use half-open edges, so left 10 and right 20 give
// 15.
struct Box {
    int left = -1, top = -1, right = -1, bottom = -1;  // right and bottom exclusive
    bool empty() const { return left < 0; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The box of every back-screen pixel that differs from the background, within a window.
Box painted(int x, int y, int w, int h) {
    // Batched draws must reach the framebuffer before it is read.
    LibHelper::gfx::flush();
    std::vector<uint8_t> p(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    // Rows are read back with no padding, which matches the row * w + col indexing below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    Box b;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const uint8_t* q = &p[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4];
            if (q[0] == PaintScene::kBack && q[1] == PaintScene::kBack && q[2] == PaintScene::kBack) continue;
            // The first differing pixel seeds the box, and the min/max lines then grow it. The +1
            // keeps right and bottom exclusive.
            if (b.empty()) b = {x + col, y + row, x + col + 1, y + row + 1};
            b.left = std::min(b.left, x + col);
            b.top = std::min(b.top, y + row);
            b.right = std::max(b.right, x + col + 1);
            b.bottom = std::max(b.bottom, y + row + 1);
        }
    return b;
}

Box paintedScreen() { return painted(0, 0, 1920, 1080); }

// One running game for the whole suite: start-up loading is the slow part.
class ObjectsDraw : public ::testing::Test {
protected:
    // Without a display, driver_ stays null and SetUp skips each test. If the driver fails to
    // start, scene_ is never made and SetUp's assert fails.
    static void SetUpTestSuite() {
        if (!kwtest::haveDisplay()) return;
        dir_ = new kwtest::ScratchDir;
        restest::linkSampleTree();
        driver_ = new kwtest::FrameDriver;
        if (!driver_->started()) return;
        driver_->finishStartupLoading();
        auto* sc = driver_->application().getSceneController();
        scene_ = std::make_shared<PaintScene>(sc->getHandler());
        sc->setScene(0, scene_);
    }
    static void TearDownTestSuite() {
        // Teardown releases the scene, then the driver, then the scratch directory, which is the
        // reverse of the order they were made.
        scene_.reset();
        delete driver_;
        driver_ = nullptr;
        delete dir_;
        dir_ = nullptr;
    }
    // Each test gets its own action component and starts in 3D mode.
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        ASSERT_TRUE(driver_ && driver_->started());
        handler_ = driver_->application().getSceneController()->getHandler();
        handler_->set2DMode(false);
        actions_ = std::make_unique<component::ObjectActionComponent>(handler_);
    }
    void TearDown() override {
        // The lambda may capture objects local to the finished test by reference, so it is cleared
        // before they go away.
        if (scene_) scene_->paint = nullptr;
        if (handler_) handler_->set2DMode(false);
    }
    // One frame that paints f; the back screen keeps it until the next frame.
    void frame(std::function<void()> f) {
        scene_->paint = std::move(f);
        // One frame is enough because the lambda runs inside the scene's draw, after the
        // background fill.
        driver_->runFrames(1);
    }
    // The part of a picture that holds anything, in its own pixels: the box painted by
    // drawing it unscaled with its top left at (100, 100). The sample pictures have clear
    // margins, so a drawn box is the picture's size only where this box fills it.
    Box opaquePart(int handle) {
        // The picture is drawn at (100, 100) and the box is shifted back by 100. A picture drawn
        // there with 100 × 100 filled at its centre would give, say, (20, 20, 80, 80).
        frame([&] { LibHelper::drawImage(100, 100, handle, 1); });
        Box b = paintedScreen();
        if (!b.empty()) b = {b.left - 100, b.top - 100, b.right - 100, b.bottom - 100};
        return b;
    }
    void camera() {
        // This is called inside each 3D frame before the objects draw. The worldToScreen checks
        // that follow compare against the same camera.
        LibHelper::setCameraNearFar(100.0f, 27000.0f);
        LibHelper::setCameraPositionAndTarget(Vec3(0, 600, -1500), Vec3(0, 200, 0));
    }

    // Static members shared by every test in the suite, made and freed by the suite hooks.
    static inline kwtest::ScratchDir* dir_ = nullptr;
    static inline kwtest::FrameDriver* driver_ = nullptr;
    static inline std::shared_ptr<PaintScene> scene_;
    GameMasterHandler* handler_ = nullptr;
    std::unique_ptr<component::ObjectActionComponent> actions_;
};

}  // namespace

// The checks share one running game: each test program run pays the start-up once.
class ObjectsDrawScenes : public ObjectsDraw {
protected:
    // Player states are registered before activate. The motion image must have a size, or the
    // expected box cannot be derived.
    void playerSpriteIn2DAndBillboardIn3D() {
        obj::GOCPlayer player(handler_);
        player.registerPlayerStates(actions_.get());
        player.activate();
        int w = 0, h = 0;
        LibHelper::getImageSize(player.getMotionImage(), &w, &h);
        ASSERT_GT(w, 0);
        const Box part = opaquePart(player.getMotionImage());
        ASSERT_FALSE(part.empty());
        handler_->set2DMode(true);
        player.setPosition(Vec3(600, 500, 0));
        frame([&] { player.draw(); });
        Box b = paintedScreen();
        ASSERT_FALSE(b.empty());
        // The picture at 0.6 centred on the position: its filled part, scaled about the centre.
        EXPECT_NEAR(b.centreX(), 600 + (part.centreX() - w / 2.0) * 0.6, 2);
        EXPECT_NEAR(b.centreY(), 500 + (part.centreY() - h / 2.0) * 0.6, 2);
        EXPECT_NEAR(b.width(), part.width() * 0.6, 3);
        EXPECT_NEAR(b.height(), part.height() * 0.6, 3);

        handler_->set2DMode(false);
        player.setPosition(Vec3(0, 0, 0));
        // update runs before the 3D draw so that the draw position reflects the new position.
        player.update();
        frame([&] {
            camera();
            player.draw();
        });
        b = paintedScreen();
        ASSERT_FALSE(b.empty());
        // Centred on the draw position, a tenth of the picture height times the size above the feet.
        const Vec3 centre = LibHelper::worldToScreen(player.getDrawPosition());
        EXPECT_NEAR(b.centreX(), centre.x, 3);
        EXPECT_NEAR(b.centreY(), centre.y, 3);
    }

    void npcFeetStandAtItsPositionAndNothingIn2D() {
        obj::GOCNpc npc(handler_);
        npc.setIndex(3);
        static_cast<obj::GameObject&>(npc).setIndex(1);  // the kind
        npc.activate();
        npc.setPosition(Vec3(200, 0, 300));
        npc.update();
        ASSERT_GT(npc.getImageSize().x, 0.0f);
        frame([&] {
            camera();
            npc.draw();
        });
        const Box b = paintedScreen();
        ASSERT_FALSE(b.empty());
        // The bottom of the painted box must be the screen y of the position, and its centre the
        // screen x.
        const Vec3 feet = LibHelper::worldToScreen(npc.getPosition());
        EXPECT_NEAR(b.bottom, feet.y, 3);
        EXPECT_NEAR(b.centreX(), feet.x, 3);
        handler_->set2DMode(true);
        // In 2D the NPC must paint nothing at all.
        frame([&] { npc.draw(); });
        EXPECT_TRUE(paintedScreen().empty());
        handler_->set2DMode(false);
    }

    void itemsIn2DAnd3D() {
        obj::GOItem2D flat(handler_);
        flat.activate();
        flat.setIndex(3);
        flat.setPosition(Vec3(300, 300, 0));
        int w = 0, h = 0;
        LibHelper::getImageSize(handler_->getResourceLoader()->getResourceList()->at<res::ItemImage>(res::SLOT_ITEM_IMAGE)->getHandle(3), &w, &h);
        ASSERT_GT(w, 0);
        handler_->set2DMode(true);
        frame([&] { flat.draw(); });
        Box b = paintedScreen();
        ASSERT_FALSE(b.empty());
        EXPECT_NEAR(b.centreX(), 300, 2);
        EXPECT_NEAR(b.centreY(), 300, 2);
        // The drawn width must not exceed the picture width plus one pixel, which leaves room for
        // rounding.
        EXPECT_LE(b.width(), w + 1);

        handler_->set2DMode(false);
        obj::GOItem3D floating(handler_);
        floating.activate();
        floating.setIndex(3);
        floating.setPosition(Vec3(-200, 70, 0));
        // update computes the floating draw position that the anchor check uses.
        floating.update();
        frame([&] {
            camera();
            floating.draw();
        });
        b = paintedScreen();
        ASSERT_FALSE(b.empty());
        // Centre (0.5, 0.0): the picture's bottom sits on the bobbing draw position.
        const Vec3 anchor = LibHelper::worldToScreen(floating.getDrawPosition());
        EXPECT_NEAR(b.bottom, anchor.y, 3);
        EXPECT_NEAR(b.centreX(), anchor.x, 3);
    }

    void weaponDrawsOnItsPolygonIn2D() {
        handler_->set2DMode(true);
        obj::GOWeapon weapon(handler_);
        weapon.activate();
        weapon.setIndex(2);
        weapon.setPosition(Vec3(900, 500, 0));
        // At size 2 the polygon spans more than 4 pixels, which shows that a real picture sized it
        // rather than giving the zero polygon.
        weapon.setSize(2.0f);
        weapon.update();
        const auto& p = weapon.getHitPolygon();
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const Vec3& c : p) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        ASSERT_GT(maxX - minX, 4.0f);
        int w = 0, h = 0;
        LibHelper::getImageSize(weapon.getImage(), &w, &h);
        ASSERT_GT(h, 0);
        const Box part = opaquePart(weapon.getImage());
        ASSERT_FALSE(part.empty());
        frame([&] { weapon.draw(); });
        const Box b = paintedScreen();
        ASSERT_FALSE(b.empty());
        // At angle 0 the picture lies on the polygon turned a quarter clockwise: its top edge
        // along the right side, its left edge along the top. Its filled part lands so.
        const float across = (maxX - minX) / static_cast<float>(h), down = (maxY - minY) / static_cast<float>(w);
        EXPECT_NEAR(b.left, maxX - static_cast<float>(part.bottom) * across, 2);
        EXPECT_NEAR(b.right, maxX - static_cast<float>(part.top) * across, 2);
        EXPECT_NEAR(b.top, minY + static_cast<float>(part.left) * down, 2);
        EXPECT_NEAR(b.bottom, minY + static_cast<float>(part.right) * down, 2);
        handler_->set2DMode(false);
    }

    void twoBuffRowsAndTheStrengthAura() {
        handler_->set2DMode(true);
        obj::GOCPlayer player(handler_);
        player.registerPlayerStates(actions_.get());
        player.activate();
        player.setPosition(Vec3(600, 500, 0));
        auto states = player.getAbnormalStateComponent();
        // exp_up is applied before bom_heal, yet the rows follow registration order, not the order
        // they were applied.
        states->get("exp_up")->apply(1, 90);
        states->get("bom_heal")->apply(1, 30);
        player.update();
        // Rows in registration order: bom_heal is row 1, exp_up row 2.
        frame([&] { states->drawList(); });
        // Rows are 60 pixels high and stack upward from y 1000 in a 220-wide column starting at x
        // 1700.
        const Box row1 = painted(1700, 1000 - 60, 220, 60);
        const Box row2 = painted(1700, 1000 - 120, 220, 60);
        ASSERT_FALSE(row1.empty());
        ASSERT_FALSE(row2.empty());
        // The icons are 50 × 50 windows whose centres, (1770, 970) and (1770, 910), sit 60 apart
        // like the rows.
        const Box icon1 = painted(1745, 945, 50, 50);
        const Box icon2 = painted(1745, 885, 50, 50);
        EXPECT_NEAR(icon1.centreX(), 1770, 2);
        EXPECT_NEAR(icon1.centreY(), 970, 2);
        EXPECT_NEAR(icon2.centreY(), 910, 2);
        // The times stand right of the icons.
        EXPECT_FALSE(painted(1805, 950, 110, 40).empty());
        EXPECT_FALSE(painted(1805, 890, 110, 40).empty());
        // Nothing above y 860 in the column shows that only two rows were drawn.
        EXPECT_TRUE(painted(1700, 0, 220, 860).empty());

        // The strength aura, centred on the player in 2D: one of its pictures, unscaled, with
        // its centre on the player (the arrows in them rise from picture to picture).
        const auto& auras = handler_->getResourceLoader()
                                ->getResourceList()
                                ->at<res::ParticleImage>(res::SLOT_PARTICLE_IMAGE)
                                ->getStatusUp();
        std::vector<Box> expected;
        for (int handle : auras) {
            int w = 0, h = 0;
            LibHelper::getImageSize(handle, &w, &h);
            const Box part = opaquePart(handle);
            if (part.empty()) continue;
            // An unscaled picture centred on (600, 500) has its top left at (600 - w/2, 500 -
            // h/2). Its filled part is shifted from there. Pictures with no filled part cannot be
            // matched, so they are skipped.
            const int left = 600 - w / 2, top = 500 - h / 2;
            expected.push_back({left + part.left, top + part.top, left + part.right, top + part.bottom});
        }
        ASSERT_FALSE(expected.empty());
        states->get("strength_up")->apply(1, 10);
        player.update();
        frame([&] { states->drawEffects(); });
        const Box aura = paintedScreen();
        ASSERT_FALSE(aura.empty());
        // Whichever aura picture the frame shows, the painted box must match it within 2 pixels on
        // all four edges.
        const bool onePicture = std::any_of(expected.begin(), expected.end(), [&](const Box& e) {
            return std::abs(aura.left - e.left) <= 2 && std::abs(aura.right - e.right) <= 2 &&
                   std::abs(aura.top - e.top) <= 2 && std::abs(aura.bottom - e.bottom) <= 2;
        });
        EXPECT_TRUE(onePicture) << "aura painted at " << aura.left << "," << aura.top << " - " << aura.right << ","
                                << aura.bottom;
        EXPECT_NEAR(aura.centreX(), 600, 3);
        handler_->set2DMode(false);
    }
};

// A failed ASSERT inside a helper returns only from that helper, so the later checks still run,
// and SCOPED_TRACE names the check that failed.
TEST_F(ObjectsDrawScenes, PlayerNpcItemsWeaponAndBuffs) {
    {
        SCOPED_TRACE("PlayerSpriteIn2DAndBillboardIn3D");
        playerSpriteIn2DAndBillboardIn3D();
    }
    {
        SCOPED_TRACE("NpcFeetStandAtItsPositionAndNothingIn2D");
        npcFeetStandAtItsPositionAndNothingIn2D();
    }
    {
        SCOPED_TRACE("ItemsIn2DAnd3D");
        itemsIn2DAnd3D();
    }
    {
        SCOPED_TRACE("WeaponDrawsOnItsPolygonIn2D");
        weaponDrawsOnItsPolygonIn2D();
    }
    {
        SCOPED_TRACE("TwoBuffRowsAndTheStrengthAura");
        twoBuffRowsAndTheStrengthAura();
    }
}
