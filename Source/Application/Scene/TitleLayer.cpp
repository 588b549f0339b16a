/*
 * Runs the title as a timeline driven by counter_. At 0 the character fade-in starts, plus a
 * delayed start of the title music unless it is already playing. At 30 the logo fade-in starts,
 * and at 40 an input delay. Once the counter passes kInputCounter and no fade or delay is running,
 * the selector, decide and cancel read the keys. A decision requests a scene and starts a 10-frame
 * delay; when that ends, 20-frame fade-outs and an exit delay run, and the request is applied at
 * the end of the exit delay.
 */
#include "Application/Scene/TitleLayer.h"

#include "Application/GameMasterHandler.h"
#include "Application/KeyInput.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Common/DebugSwitch.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/PlayData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace app {

namespace {

constexpr int kSeSelectCancel = 27;
constexpr int kSeSelectOk = 28;

// A picture centred on the screen at the alpha its two fades give.
void drawFaded(int image, const Tween& fadeIn, const Tween& fadeOut) {
    int alpha = 255;
    // Alpha comes from whichever fade is running. The fade-out is checked last, so it wins when
    // both run. Example: a fade-out at value 200 gives 255 - 200 = 55.
    if (fadeIn.isRunning()) alpha = static_cast<int>(fadeIn.getValue());
    if (fadeOut.isRunning()) alpha = 255 - static_cast<int>(fadeOut.getValue());
    LibHelper::setDrawBlendMode(1, alpha);
    LibHelper::drawRotaGraph(960, 540, 1.0, 0.0, image, 1);
    // Resets the blend mode after the picture, so the alpha does not carry over into later draws.
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace

TitleLayer::TitleLayer(GameMasterHandler* handler) : Scene(handler) {
    selector_ = std::make_shared<obj::GOMScrollSelector>(
        handler, std::vector<std::string>{"ニューゲーム", "続きから始める", "スコア記録", "ヘルプ", "設定",
                                          "ゲームを終了する"});
    // Appended as the seventh entry only when the debug switch is on, which matches ITEM_DEBUG
    // being 6.
    if (debugSwitch()) selector_->addItem("デバッグメニュー");
    selector_->setOffset(960, 600);
    selector_->setSpacing(100);
    selector_->setRepeatInterval(7);
    // With the cursor on 0 the highlighted item is "続きから始める".
    selector_->setIndexOffset(1);
    resetTweens();
}

TitleLayer::~TitleLayer() = default;

void TitleLayer::resetTweens() {
    for (Tween* t : {&charaFadeIn_, &charaFadeOut_, &logoFadeIn_, &logoFadeOut_, &inputDelay_, &exitDelay_,
                     &decideDelay_})
        t->reset();
}

void TitleLayer::enter() {
    // Resetting the tweens and the counter makes each return to the title replay the whole fade-in
    // timeline.
    resetTweens();
    counter_ = 0;
}

int TitleLayer::update() {
    // The title stays on its own slot unless the applyRequest below changes next.
    setNext(0);
    musicCall_.update();
    auto sound = getSoundPlayer();
    if (counter_ == 0) {
        // Back from a menu the title music still plays; after a game it starts again.
        if (sound && sound->getCurrentBgm() != kTitleMusic)
            musicCall_.start([sound] { sound->playBgm(kTitleMusic); }, 30);
        charaFadeIn_.start(20, 255.0f);
    }
    if (counter_ == 30) logoFadeIn_.start(20, 255.0f);
    if (counter_ == 40) inputDelay_.start(30, 1.0f);
    // All five tweens are checked, so input is ignored during the logo fades, the input delay, and
    // the time from a decision until the scene changes.
    if (counter_ > kInputCounter && !inputDelay_.isRunning() && !exitDelay_.isRunning() &&
        !logoFadeIn_.isRunning() && !logoFadeOut_.isRunning() && !decideDelay_.isRunning()) {
        selector_->update();
        decide();
        cancel();
    }
    ++counter_;
    for (Tween* t : {&inputDelay_, &exitDelay_, &logoFadeIn_, &logoFadeOut_, &charaFadeIn_, &charaFadeOut_,
                     &decideDelay_})
        t->update();
    // The 10-frame decide delay hands over to the 20-frame fade-outs and exit delay, so a choice
    // changes the scene about 30 frames after the key.
    if (decideDelay_.takeFinished()) {
        exitDelay_.start(20, 1.0f);
        logoFadeOut_.start(20, 255.0f);
        charaFadeOut_.start(20, 255.0f);
    }
    if (exitDelay_.takeFinished()) {
        // Resetting counter_ here means draw shows only the background until enter runs again.
        applyRequest();
        counter_ = 0;
    }
    return getNext();
}

void TitleLayer::decide() {
    if (keyInput().get(KEY_SHOT) != 1) return;
    auto sound = getSoundPlayer();
    if (sound) sound->playSe(kSeSelectOk);
    // The delay starts before the request, so requestChange only records the choice and the switch
    // waits for the two delays.
    decideDelay_.start(10, 1.0f);
    switch (selector_->getSelectedIndex()) {
        case ITEM_NEW_GAME:
            getHandler()->resetProgress();
            getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA)->setCurrent(nullptr);
            // Only a new game fades the music, over the same 20 frames as the exit; menu choices
            // keep the title music, which the next visit then skips restarting.
            if (sound) sound->fadeOutBgm(20);
            requestChange(SCENE_GAME);
            break;
        case ITEM_CONTINUE: requestChange(SCENE_PLAY_DATA_SELECT); break;
        case ITEM_SCORE: requestChange(SCENE_SCORE_HISTORY); break;
        case ITEM_HELP: requestChange(SCENE_HELP); break;
        case ITEM_CONFIG: requestChange(SCENE_CONFIG); break;
        case ITEM_QUIT: requestChange(SCENE_QUIT); break;
        case ITEM_DEBUG: requestChange(SCENE_DEBUG_MENU); break;
        default: break;
    }
}

void TitleLayer::cancel() {
    if (keyInput().get(KEY_MENU) != 1) return;
    if (auto sound = getSoundPlayer()) sound->playSe(kSeSelectCancel);
    // Cancel only moves the cursor to the quit item; quitting still takes a decide.
    selector_->selectIndex(ITEM_QUIT);
}

void TitleLayer::draw() {
    auto* screens = getResourceList()->at<res::LayerScreenImage>(res::SLOT_LAYER_SCREEN_IMAGE);
    LibHelper::drawRotaGraph(960, 540, 1.0, 0.0, screens->getScreen(), 1);
    // These thresholds follow the timeline in update, so each picture appears once its fade-in has
    // started.
    if (counter_ > 1) drawFaded(screens->getTitleChara(), charaFadeIn_, charaFadeOut_);
    if (counter_ > 30) drawFaded(screens->getTitleLogo(), logoFadeIn_, logoFadeOut_);
    if (counter_ > 40) selector_->draw();
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::TITLE_NEWS);
    LibHelper::drawString(10, 1040, "v1.1", LibHelper::getColor(255, 255, 255), font);
}

}  // namespace app
