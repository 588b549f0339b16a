#pragma once
// The controller settings: the pad button of each of the six action keys,
// taken from the next button pressed, saved and applied on request.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOMSelector;
}
namespace ui {
class MessageWindowUI;
}

namespace act {

class KeyConfigAction : public ObjectAction {
public:
    enum Row : int { ROW_SAVE = 6, ROW_DEFAULTS = 7, ROW_BACK = 8, ROW_COUNT = 9 };
    // Rows 0 to 5: the "key_config" member of each, driving logical keys 4 to 9.
    static constexpr const char* kMembers[] = {"z", "x", "c", "l_shift", "shot_angle_lock", "esc"};
    static constexpr int kKeyRows = 6;
    // Updates after opening in which the menu shows only its background.
    static constexpr int kQuietUpdates = 4;

    explicit KeyConfigAction(GameMasterHandler* handler);
    ~KeyConfigAction() override;

    // Fills the labels; an empty "key_config" gets the live mapping, saved.
    void start() override;
    void draw() override;
    void update() override;

    void open();
    // "key_config" from the mapping the keys use now, then the whole document saved.
    bool writeCurrentMapping();
    void assignButton();
    void decide();
    // Saves the document and applies its "key_config" to the keys.
    bool saveAndApply();

    bool isShown() const { return shown_; }
    int getFrameCount() const { return frameCount_; }
    int getCursor() const;
    void setCursor(int row);
    // The button row i shows: the member's number, or the live mapping where
    // the member is missing or no number.
    int buttonOf(int row) const;
    std::string rowText(int row) const;
    ui::MessageWindowUI* getWindow() const { return window_.get(); }

private:
    nlohmann::json& document() const;
    void notify(bool saved);

    std::shared_ptr<obj::GOMSelector> selector_;
    std::vector<std::string> rowLabels_;
    std::shared_ptr<ui::MessageWindowUI> window_;
    bool shown_ = false;
    int frameCount_ = 0;
};

}  // namespace act
