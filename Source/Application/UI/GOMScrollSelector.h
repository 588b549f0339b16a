#pragma once
// A vertically scrolling, wrapping text list: a step moves every row by one
// spacing while the selected row takes the place of the previous one.
#include <string>
#include <vector>

#include "Application/UI/GOMSelector.h"
#include "Application/UI/PixelGlide.h"

namespace obj {

class GOMScrollSelector : public GOMSelector {
public:
    GOMScrollSelector(GameMasterHandler* handler, const std::vector<std::string>& labels);

    void addItem(const std::string& label);
    void setOffset(int x, int y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    void setSpacing(int pixels) { spacing_ = pixels; }
    void setIndexOffset(int k) { indexOffset_ = k; }

    // (k + cursor) mod n, never negative; 0 without labels.
    int getSelectedIndex() const;
    // Row i's y as last drawn; 0 for a row that does not exist.
    int getRowY(int i) const;
    // Scrolls to label i (no sound); ignored while moving or with both keys held.
    void selectIndex(int i);

    void draw() override;
    void update() override;

    const std::vector<std::string>& getLabels() const { return labels_; }
    bool isMoving() const { return glide_.isMoving(); }
    const std::shared_ptr<GameObjectMover2D>& getMover() const { return glide_.getMover(); }

private:
    int rowCount() const { return static_cast<int>(labels_.size()); }

    ui::PixelGlide glide_;
    std::vector<std::string> labels_;
    std::vector<int> rowY_;
    int spacing_ = 0;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int indexOffset_ = 0;
};

}  // namespace obj
