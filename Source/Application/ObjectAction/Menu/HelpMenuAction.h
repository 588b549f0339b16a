#pragma once
// The list of help pages in two columns of eight; locked pages show as
// question marks. Used by the help scene and, as InGameHelpPageAction, by
// the game scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOMSelector;
}

namespace act {

class HelpAction;

class HelpMenuAction : public ObjectAction {
public:
    static constexpr int kPageCount = 10;
    static constexpr int kColumnCount = 2;
    static constexpr int kRowsPerColumn = 8;
    static constexpr const char* kLockedTitle = "？？？？？？？？";

    explicit HelpMenuAction(GameMasterHandler* handler);
    ~HelpMenuAction() override;

    // Stores the component, then adds the ten pages in id order.
    void setComponent(component::ObjectActionComponent* component);
    // Builds the rows from the page titles and the unlocked pages.
    void start() override;
    void draw() override;
    void update() override;
    // The back key: to the title in the help scene.
    virtual void back();

    void open();
    bool isUnlocked(int id) const;
    // Opens page id when it is unlocked; the answer says whether it was.
    bool openHelp(int id);
    // Sets the page's bit, saves the global progress and rebuilds the rows;
    // nothing when the bit is already set or the id is out of range.
    void unlockHelp(int id);
    void setPageOpen(bool open) { pageOpen_ = open; }
    void resetFrameCount() { frameCount_ = 0; }

    bool isShown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }
    bool isPageOpen() const { return pageOpen_; }
    int getColumn() const { return column_; }
    int getCursor() const;
    const std::vector<std::vector<std::string>>& getColumns() const { return columns_; }
    HelpAction* getPage(int id) const;

private:
    int rowsInColumn() const;

    std::shared_ptr<obj::GOMSelector> selector_;
    std::vector<std::vector<std::string>> columns_;
    std::array<HelpAction*, kPageCount> pages_{};
    bool shown_ = false;
    bool pageOpen_ = false;
    int column_ = 0;
    int frameCount_ = 0;
};

}  // namespace act
