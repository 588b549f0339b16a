#pragma once
// The widgets of one editor form: buttons, pulldowns and text boxes, each
// addressed by its index in its list, and the wheel scroller that moves the
// scrollable ones.
#include <memory>
#include <vector>

#include "Application/UI/Toolbar/ToolbarButton.h"
#include "Application/UI/Toolbar/ToolbarPulldown.h"
#include "Application/UI/Toolbar/ToolbarScroller.h"
#include "Application/UI/Toolbar/ToolbarTextBox.h"

namespace app {

class BrimoEngineToolbar {
public:
    explicit BrimoEngineToolbar(GameMasterHandler* handler) : handler_(handler) {}
    ~BrimoEngineToolbar() { clearTextBoxes(); }
    BrimoEngineToolbar(const BrimoEngineToolbar&) = delete;
    BrimoEngineToolbar& operator=(const BrimoEngineToolbar&) = delete;

    void createScroller() { scroller_ = std::make_shared<ToolbarScroller>(handler_); }
    std::shared_ptr<ToolbarScroller> getScroller() const { return scroller_; }

    int addButton(bool scrollable);
    int addPulldown(bool scrollable);
    int addTextBox(bool scrollable);
    ToolbarButton& getButton(int index) { return buttons_[static_cast<size_t>(index)]; }
    ToolbarPulldown& getPulldown(int index) { return pulldowns_[static_cast<size_t>(index)]; }
    ToolbarTextBox& getTextBox(int index) { return textBoxes_[static_cast<size_t>(index)]; }
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int pulldownCount() const { return static_cast<int>(pulldowns_.size()); }
    int textBoxCount() const { return static_cast<int>(textBoxes_.size()); }

    void clearButtons();
    void clearPulldowns();
    // Deletes the boxes' key inputs first.
    void clearTextBoxes();

    // Every required pulldown has a selection and every required box is filled.
    bool isFormComplete() const;
    bool isPulldownOpen() const;
    // Once a frame: the scroller's offset moves every scrollable widget.
    void scroll();

private:
    GameMasterHandler* handler_;
    std::shared_ptr<ToolbarScroller> scroller_;
    std::vector<ToolbarPulldown> pulldowns_;
    std::vector<int> scrollPulldowns_;
    std::vector<ToolbarButton> buttons_;
    std::vector<int> scrollButtons_;
    std::vector<ToolbarTextBox> textBoxes_;
    std::vector<int> scrollTextBoxes_;
};

}  // namespace app
