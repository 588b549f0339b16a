/*
 * Shows the game-over picture and two choices, fading in, with the scene paused through pause_.
 * open fades the music out over 120, starts the fade, and passes this menu and its key action as
 * the pause call's type arguments. update first counts the guard frames; only afterwards does it
 * move the cursor and advance the fade. decide either forces a scene change or sets the current
 * scene's next to 0.
 */
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/KeyControl/KeyControlGameOverMenuAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Application/Scene/Scene.h"
#include "Application/Scene/SceneController.h"
#include "Application/UI/GOMSelector.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

GameOverMenuAction::GameOverMenuAction(GameMasterHandler* handler)
    : ObjectAction(handler), selector_(std::make_shared<obj::GOMSelector>(handler)) {
    selector_->setRepeatInterval(6);
}

GameOverMenuAction::~GameOverMenuAction() = default;

// Row 0 restarts from the save point and row 1 returns to the title, matching the two branches of
// decide.
void GameOverMenuAction::start() { rowLabels_ = {"セーブポイントからやり直す", "タイトルに戻る"}; }

int GameOverMenuAction::getCursor() const { return selector_->getCursor(); }

void GameOverMenuAction::open() {
    shown_ = true;
    guarded_ = true;
    // Each open restarts the guard count and the fade, so a second open behaves like the first.
    frameCount_ = 0;
    fade_.reset();
    fade_.start(kFadeFrames, 255.0f);
    withSound(*this, [](app::SoundPlayer& s) { s.fadeOutBgm(120); });
    pause_.pause<GameOverMenuAction, KeyControlGameOverMenuAction>(getComponent());
}

void GameOverMenuAction::update() {
    if (!shown_) return;
    if (guarded_) {
        // With kGuardFrames of N, the guard lifts on the Nth update. Neither the cursor nor the
        // fade moves before then.
        if (++frameCount_ >= kGuardFrames) guarded_ = false;
        return;
    }
    const int rows = static_cast<int>(rowLabels_.size());
    if (selector_->isUpPressed()) selector_->moveCursorPrev(rows);
    if (selector_->isDownPressed()) selector_->moveCursorNext(rows);
    fade_.update();
}

void GameOverMenuAction::decide() {
    // Any cursor other than 0 takes the second branch; each branch does nothing when the handler
    // returns no controller or scene.
    if (selector_->getCursor() == 0) {
        if (auto* controller = getHandler()->getSceneController()) controller->forceChange();
    } else if (auto* scene = getHandler()->getCurrentScene()) {
        scene->setNext(0);
    }
}

void GameOverMenuAction::draw() {
    if (!shown_) return;
    // The blend mode uses the fade value only while the fade runs. It is reset to 255 after
    // drawing, so later draws are not affected.
    if (fade_.isRunning()) LibHelper::setDrawBlendMode(1, static_cast<int>(fade_.getValue()));
    const auto* images = menuImage<res::InGameMenuImage>(*this, res::SLOT_IN_GAME_MENU_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, images->getGameOver(), 1);
    const int font = menuFont(*this, res::FontImage::SELECT);
    for (int i = 0; i < static_cast<int>(rowLabels_.size()); ++i) {
        const bool on = i == selector_->getCursor();
        const unsigned colour = on ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(100, 100, 100);
        // Choices sit 80 pixels apart from y 840, so row 1 is at 920.
        LibHelper::drawMultilineString(960, 840 + 80 * i, LibHelper::toAcp(rowLabels_[static_cast<size_t>(i)]),
                                       colour, font);
    }
    LibHelper::setDrawBlendMode(1, 255);
}

}  // namespace act
