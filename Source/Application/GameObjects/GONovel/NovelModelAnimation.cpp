#include "Application/GameObjects/GONovel/NovelModelAnimation.h"

#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

void NovelModelFaceAnimation::hold(int picture) {
    count_ = 0;
    pattern_ = 0;
    picture_ = picture;
}

void NovelModelEyeAnimation::update() {
    switch (state_) {
    case 0: picture_ = 0; break;
    case 1: blink(0); break;
    case 2: hold(1); break;
    case 3: hold(2); break;
    case 4: blink(3); break;
    case 5: hold(4); break;
    default: break;
    }
}

// Pattern 0: one blink of 5 frames in a 200-frame cycle; pattern 1: a double
// blink in a 170-frame cycle. A new pattern is drawn whenever the cycle restarts.
void NovelModelEyeAnimation::blink(int base) {
    if (count_ == 0) {
        pattern_ = LibHelper::randomFresh(1);
        picture_ = base;
    }
    // A changed base shows at once, unless the eye is closed.
    if (picture_ != 1 && picture_ != base) picture_ = base;
    const int c = count_++;
    if (pattern_ == 0) {
        if (c == 99) picture_ = 1;
        else if (c == 104) picture_ = base;
        else if (c == 199) count_ = 0;
    } else if (pattern_ == 1) {
        if (c == 149 || c == 159) picture_ = 1;
        else if (c == 154 || c == 164) picture_ = base;
        else if (c == 169) count_ = 0;
    }
}

void NovelModelEyeBrowAnimation::update() {
    if (state_ >= 0 && state_ <= 3) picture_ = state_;
}

void NovelModelMouthAnimation::update() {
    switch (state_) {
    case 0: picture_ = 0; break;
    case 1: talk(0, 1); break;
    case 2: picture_ = 2; break;
    case 3: talk(2, 3); break;
    case 4: hold(4); break;
    default: break;
    }
}

// Pattern 2 keeps the count at 0, so the next update draws a new pattern; the
// other two restart their cycle at count 1 and keep their pattern.
void NovelModelMouthAnimation::talk(int closed, int open) {
    if (count_ == 0) {
        pattern_ = LibHelper::randomFresh(2);
        picture_ = open;
    }
    const int c = count_;
    if (pattern_ == 1) {
        if (c == 60 || c == 150) picture_ = closed;
        else if (c == 85 || c == 175) picture_ = open;
        else if (c == 210) count_ = 0;
        ++count_;
    } else if (pattern_ == 0) {
        if (c == 60) picture_ = closed;
        else if (c == 85) picture_ = open;
        else if (c == 120) count_ = 0;
        ++count_;
    }
}

}  // namespace obj
