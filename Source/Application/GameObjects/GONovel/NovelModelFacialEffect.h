#pragma once
// The mark drawn over a novel character's face: accent, happy, sweat, black or anger.
#include "Application/BrimoEngineAbstruct.h"

namespace obj {

class NovelModelFacialEffect : public BrimoEngineAbstruct {
public:
    enum Type : int { ACCENT = 0, HAPPY = 1, SWEAT = 2, BLACK = 3, ANGRY = 4, END = 5 };

    explicit NovelModelFacialEffect(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}

    // (x, y) from the face centre, y pointing up as the scripts give it.
    void start(int type, float x, float y);
    void reset();
    void update();
    // Centred on (x, y) plus the offset.
    void draw(float x, float y) const;

    bool isActive() const { return active_; }
    float getOffsetX() const { return offsetX_; }
    float getOffsetY() const { return offsetY_; }
    float getScale() const { return scale_; }
    int getCount() const { return count_; }
    int getFrame() const { return frame_; }
    int getType() const { return type_; }
    int getImage() const { return image_; }

private:
    bool active_ = false;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    float scale_ = 1.0f;
    int count_ = 0;
    int frame_ = 0;
    int type_ = ACCENT;
    int image_ = -1;  // -1: not chosen yet
};

}  // namespace obj
