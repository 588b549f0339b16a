#pragma once
// Page 0 of the in-game menu: the status of a character; up and down pick
// the next unlocked one, the shot key makes it the one in play.
#include <memory>

#include "Application/ObjectAction/Menu/MenuPageAction.h"
#include "Application/Utility/Invoker.h"

namespace ui {
class PlayerStatusPageUI;
}

namespace act {

class PlayerAction;
class PlayerDictionaryAction;

class PlayerStatusPageAction : public MenuPageAction {
public:
    static constexpr int kFlashFrames = 15;

    explicit PlayerStatusPageAction(GameMasterHandler* handler);
    ~PlayerStatusPageAction() override;

    void start() override;
    void draw() override;
    void update() override;
    void select() override;

    int getSelectedType() const { return selectedType_; }
    const std::shared_ptr<ui::PlayerStatusPageUI>& getWidget() const { return widget_; }
    // Picture index of the selected character: Azuma 2, Mira 1 after story 5, else 0.
    int characterPicture() const;

private:
    void switchCharacter(int buttonImage);

    std::shared_ptr<ui::PlayerStatusPageUI> widget_;
    PlayerAction* playerAction_ = nullptr;
    PlayerDictionaryAction* dictionary_ = nullptr;
    app::Invoker invoker_;
    int selectedType_ = 0;
};

}  // namespace act
