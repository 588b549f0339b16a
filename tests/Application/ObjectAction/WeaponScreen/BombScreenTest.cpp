#include <gtest/gtest.h>

#include <cstdlib>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Weapon/MiraBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/ResourceLoader.h"
#include "SampleTree.h"
#include "TestSupport.h"

namespace {

// Pixels of the box around the screen centre close to the dial's face colour.
int dialFacePixels(const kwtest::Image& screen) {
    int n = 0;
    for (int y = 390; y < 690; y += 3)
        for (int x = 810; x < 1110; x += 3) {
            const uint8_t* p = screen.at(x, y);
            if (std::abs(p[0] - 40) < 16 && std::abs(p[1] - 20) < 16 && std::abs(p[2] - 70) < 16) ++n;
        }
    return n;
}

template <class T>
T* action(app::GameLayer& game) {
    return static_cast<T*>(game.getComponent()->findExact(typeid(T)));
}

// Mira's bomb in the running game scene on stage 1, story 0, in the 2D field.
TEST(BombScreen, MiraBombShowsItsDialAndEndsAfter342Steps) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::ScratchDir dir;
    restest::linkSampleTree();
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    driver.finishStartupLoading();
    app::SceneController* controller = driver.application().getSceneController();
    GameMasterHandler* handler = controller->getHandler();
    auto* game = dynamic_cast<app::GameLayer*>(controller->getScene(app::SCENE_GAME).get());
    handler->setStoryNumber(0);
    driver.enterScene(app::SCENE_GAME);
    // The stage load brings the bomb pictures.
    handler->getResourceLoader()->get<res::PlayerBomImage>();
    driver.finishLoads();
    driver.runFrames(3);
    // The 3D world draws after the bomb; the 2D field does not cover it.
    handler->set2DMode(true);
    driver.runFrames(1);
    auto* bombs = action<act::PlayerBomAction>(*game);
    auto* damage = action<act::PlayerDamageAction>(*game);
    auto* player = action<act::PlayerAction>(*game);
    ASSERT_TRUE(bombs && damage && player);
    EXPECT_LT(dialFacePixels(driver.captureBackScreenImage()), 50);

    player->getPlayer()->getStatus()->setBomTime(300);
    bombs->fire();
    EXPECT_EQ(player->getPlayer()->getStatus()->getBomTime(), 0);
    EXPECT_TRUE(damage->isInvincible());
    driver.runFrames(20);  // steps 0..19: the dial at its full size
    EXPECT_GT(dialFacePixels(driver.captureBackScreenImage()), 2000);
    const act::MiraBomAction& mira = *bombs->getMiraBom();
    driver.runFrames(322);  // steps 20..341
    EXPECT_TRUE(mira.isActive());
    EXPECT_TRUE(damage->isInvincible());
    driver.runFrames(1);  // step 342
    EXPECT_FALSE(mira.isActive());
    EXPECT_FALSE(bombs->isBombActive());
    EXPECT_FALSE(damage->isInvincible());
    EXPECT_LT(dialFacePixels(driver.captureBackScreenImage()), 50);
}

}  // namespace
