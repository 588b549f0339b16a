#pragma once
// A horizontal, wrapping carousel of pictures that slides one slot per step.
// The object's size is the drawing scale of every picture.
#include <vector>

#include "Application/UI/GOMSelector.h"
#include "Application/UI/PixelGlide.h"

namespace obj {

class GOImageScrollHoliSelector : public GOMSelector {
public:
    GOImageScrollHoliSelector(GameMasterHandler* handler, const std::vector<int>& images);

    void setSpacing(int pixels) { spacing_ = pixels; }
    void setOffset(int x, int y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    void setIndexOffset(int k) { indexOffset_ = k; }
    // (index offset + cursor) mod n, never negative; 0 without pictures.
    int getSelectedIndex() const;
    // Slot j's x as last drawn, before centring; 0 for a slot that does not exist.
    int getSlotX(int j) const;

    void draw() override;
    void update() override;

    bool isMoving() const { return glide_.isMoving(); }

private:
    int slotCount() const { return static_cast<int>(images_.size()); }

    ui::PixelGlide glide_;
    std::vector<int> images_;
    int spacing_ = 0;
    int offsetX_ = 0;
    int offsetY_ = 0;
    std::vector<int> slotX_;
    int indexOffset_ = 0;
};

}  // namespace obj
