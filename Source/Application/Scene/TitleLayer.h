#pragma once
// The title: the character and the logo fade in, then the scrolling main menu
// takes the keys; a choice fades them out and changes the scene.
#include <memory>

#include "Application/Scene/Scene.h"
#include "Application/Utility/Invoker.h"
#include "Common/Tween.h"

namespace obj {
class GOMScrollSelector;
}

namespace app {

class TitleLayer : public Scene {
public:
    enum Item : int { ITEM_NEW_GAME, ITEM_CONTINUE, ITEM_SCORE, ITEM_HELP, ITEM_CONFIG, ITEM_QUIT, ITEM_DEBUG };
    // Keys count only in updates whose counter is above this.
    static constexpr int kInputCounter = 70;
    static constexpr int kTitleMusic = 0;

    explicit TitleLayer(GameMasterHandler* handler);
    ~TitleLayer() override;

    void enter() override;
    void draw() override;
    int update() override;
    void decide() override;
    void cancel() override;

    int getCounter() const { return counter_; }
    obj::GOMScrollSelector& getSelector() const { return *selector_; }

private:
    void resetTweens();

    std::shared_ptr<obj::GOMScrollSelector> selector_;
    Tween charaFadeIn_;
    Tween charaFadeOut_;
    Tween logoFadeIn_;
    Tween logoFadeOut_;
    Tween inputDelay_;
    Tween exitDelay_;
    Tween decideDelay_;
    Invoker musicCall_;
    int counter_ = 0;
};

}  // namespace app
