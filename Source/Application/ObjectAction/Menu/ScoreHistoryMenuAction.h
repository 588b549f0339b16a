#pragma once
// The score history as ten text rows with a cursor. The plain list (the
// score-history scene) only looks; closing it plays the cancel sound and asks
// the current scene for the title.
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOMSelector;
}
namespace res {
struct ScoreData;
}

namespace act {

class ScoreHistoryMenuAction : public ObjectAction {
public:
    static constexpr int kRows = 10;

    explicit ScoreHistoryMenuAction(GameMasterHandler* handler);
    ~ScoreHistoryMenuAction() override;

    void draw() override;
    void update() override;
    virtual void close();
    // The shot key on a row: nothing in the plain list.
    virtual void save() {}

    // Shows the list and rebuilds its rows from the global progress.
    void updateRows();
    bool isOpen() const { return open_; }
    int getCursor() const;
    void setCursor(int row);
    const std::vector<std::string>& getRows() const { return rows_; }

    // "NN, No Data---..." or "NN, スコア：0000000000, 日付：yyyy/mm/dd hh:mm".
    static std::string rowText(int index, const res::ScoreData& entry);

protected:
    void setOpen(bool open) { open_ = open; }

private:
    std::shared_ptr<obj::GOMSelector> selector_;
    std::vector<std::string> rows_;
    bool open_ = false;
};

}  // namespace act
