#pragma once
// The score history in the game scene: the shot key on a row asks
// "ココに記録しますか？", and yes records the current score there with the
// date and writes the global progress at once. Closing runs the opener's
// callback instead of leaving the scene.
#include <functional>
#include <memory>

#include "Application/ObjectAction/Menu/ScoreHistoryMenuAction.h"

namespace obj {
class GOMConfirmSelector;
}
namespace ui {
class MessageWindowUI;
}

namespace act {

class ScoreAction;

class ScoreHistorySaveMenuAction : public ScoreHistoryMenuAction {
public:
    explicit ScoreHistorySaveMenuAction(GameMasterHandler* handler);
    ~ScoreHistorySaveMenuAction() override;

    void start() override;
    void draw() override;
    void update() override;
    void close() override;
    void save() override;

    void open(std::function<void()> onClose);
    // Records the current score into the entry under the cursor and saves; a
    // failed write plays the cancel sound, says so in a message window and
    // leaves the entry as it was.
    void writeScore();

    const obj::GOMConfirmSelector& getConfirm() const { return *confirm_; }
    const ui::MessageWindowUI& getMessageWindow() const { return *window_; }

private:
    std::shared_ptr<obj::GOMConfirmSelector> confirm_;
    ScoreAction* score_ = nullptr;
    std::function<void()> onClose_ = [] {};
    std::shared_ptr<ui::MessageWindowUI> window_;
};

}  // namespace act
