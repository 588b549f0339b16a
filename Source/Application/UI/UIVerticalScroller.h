#pragma once
// A circular vertical list: the highlighted row changes at the key press while
// every row glides one pitch the other way over the repeat interval.
#include <functional>
#include <memory>

#include "Application/UI/PixelGlide.h"
#include "Application/UI/UIScroller.h"

namespace obj {
class GameObject;
}

namespace ui {

class UIVerticalScroller : public UIScroller {
public:
    // (row index, selected index, x, y)
    using RowCallback = std::function<void(int, int, int, int)>;
    static constexpr int kSeSelect = 26;

    explicit UIVerticalScroller(GameMasterHandler* handler);

    void addRow() { ++rowCount_; }
    void setOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }
    void setPitch(int pitch) { pitch_ = pitch; }
    void setLead(int lead) { lead_ = lead; }
    // (lead + cursor) mod rows, never negative; 0 without rows.
    int getSelected() const;
    // Lays the rows out and calls back once per row, in row order.
    void forEachRow(RowCallback callback) const;
    void update() override;

    int getRowCount() const { return rowCount_; }
    bool isMoving() const { return glide_.isMoving(); }
    const std::shared_ptr<obj::GameObject>& getCursorObject() const { return cursorObject_; }

private:
    std::shared_ptr<obj::GameObject> cursorObject_;
    PixelGlide glide_;
    int rowCount_ = 0;
    int pitch_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    int lead_ = 0;
};

}  // namespace ui
