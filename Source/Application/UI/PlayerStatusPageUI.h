#pragma once
// The status figures of the in-game menu's first page: level, experience,
// health, powers and points of the character on display, and the change button.
#include "Application/UI/InGameMenuUI.h"

namespace component {
class ObjectActionComponent;
}
namespace obj {
class GOCPlayerStatus;
}
namespace act {
class PlayerAction;
class PlayerCommonDataAction;
}  // namespace act

namespace ui {

class PlayerStatusPageUI : public InGameMenuUI {
public:
    PlayerStatusPageUI(GameMasterHandler* handler, component::ObjectActionComponent* component);

    void open() override;
    void draw() override;

    void setStatus(const obj::GOCPlayerStatus* status) { status_ = status; }
    const obj::GOCPlayerStatus* getStatus() const { return status_; }
    void setButtonImage(int image) { buttonImage_ = image; }
    int getButtonImage() const { return buttonImage_; }

    // Experience a status needs for its next level.
    static int nextLevelExperience(const obj::GOCPlayerStatus& status);

private:
    act::PlayerAction* playerAction_ = nullptr;
    act::PlayerCommonDataAction* commonData_ = nullptr;
    const obj::GOCPlayerStatus* status_ = nullptr;
    int buttonImage_ = 0;
};

}  // namespace ui
