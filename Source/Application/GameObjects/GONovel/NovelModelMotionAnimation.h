#pragma once
// A shake or a hop that displaces a novel character's picture for a number of frames.
#include "Application/BrimoEngineAbstruct.h"
#include "Application/Utility/Shake.h"

namespace obj {

class NovelModelMotionAnimation : public BrimoEngineAbstruct {
public:
    enum Type : int { SHAKE = 0, HOP = 1 };

    explicit NovelModelMotionAnimation(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}

    // Ignored while a started motion runs; otherwise the motion starts afresh.
    void start(int type, int duration);
    void update();

    bool isRunning() const { return started_ && count_ <= duration_; }
    float getOffsetX() const { return offsetX_; }
    float getOffsetY() const { return offsetY_; }
    int getCount() const { return count_; }

private:
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    int count_ = 0;
    app::Shake shake_;
    bool started_ = false;
    int duration_ = 0;
    int type_ = SHAKE;
};

}  // namespace obj
