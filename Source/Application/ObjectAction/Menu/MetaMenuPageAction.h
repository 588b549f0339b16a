#pragma once
// Page 3 of the in-game menu: pose, map, retry, help, title, score record and
// close. In 2D it is the only page and has neither pose nor map.
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/Menu/MenuPageAction.h"

namespace obj {
class GOMSelector;
}

namespace act {

class InGameMenuAction;
class ScoreAction;
class AtlasAction;

struct MetaMenuItem {
    int id = 0;
    std::string label;
};

class MetaMenuPageAction : public MenuPageAction {
public:
    enum RowId : int { POSE = 0, MAP = 1, RETRY = 2, HELP = 3, TITLE = 4, CLOSE = 5, SCORE_RECORD = 6 };

    explicit MetaMenuPageAction(GameMasterHandler* handler);
    ~MetaMenuPageAction() override;

    // Rebuilds the rows; the cursor keeps its row, or takes the last one
    // when the rows have shrunk under it.
    void start() override;
    void draw() override;
    void update() override;
    void select() override;

    const std::vector<MetaMenuItem>& getRows() const { return rows_; }
    int getCursor() const;
    void setCursor(int row);

private:
    // Stops the menu and its keys: a sub-menu takes over.
    void handOver();
    // Gives control back to the menu.
    void takeBack();

    std::shared_ptr<obj::GOMSelector> selector_;
    std::vector<MetaMenuItem> rows_;
    InGameMenuAction* menu_ = nullptr;
    ScoreAction* score_ = nullptr;
    AtlasAction* atlas_ = nullptr;
};

}  // namespace act
