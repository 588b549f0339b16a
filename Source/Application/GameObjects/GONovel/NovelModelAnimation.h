#pragma once
// The picture parts of a novel character: body, eyes (blinking), eyebrows and
// mouth (talking). Each picks an index into its part's pictures every update.
#include "Application/BrimoEngineAbstruct.h"

namespace obj {

class NovelModelBodyAnimation : public BrimoEngineAbstruct {
public:
    explicit NovelModelBodyAnimation(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}

    void update() { ++count_; }
    // The body picture 0..3 of the character record (body, damage, pose, effect).
    int getState() const { return state_; }
    void setState(int state) { state_ = state; }
    int getCount() const { return count_; }

private:
    int count_ = 0;
    int state_ = 0;
};

// Eyes, eyebrows and mouth share one layout: the state the script sets, the
// picture it leads to, and the timing of the animated states.
class NovelModelFaceAnimation : public BrimoEngineAbstruct {
public:
    explicit NovelModelFaceAnimation(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}

    int getPattern() const { return pattern_; }
    int getPicture() const { return picture_; }
    int getCount() const { return count_; }
    int getState() const { return state_; }
    void setState(int state) { state_ = state; }

protected:
    // Holds a still picture and forgets any running animation.
    void hold(int picture);

    int pattern_ = 0;
    int picture_ = 0;
    int count_ = 0;
    int state_ = 0;
};

class NovelModelEyeAnimation : public NovelModelFaceAnimation {
public:
    using NovelModelFaceAnimation::NovelModelFaceAnimation;
    // Picture 1 is the closed eye.
    void update();

private:
    void blink(int base);
};

class NovelModelEyeBrowAnimation : public NovelModelFaceAnimation {
public:
    using NovelModelFaceAnimation::NovelModelFaceAnimation;
    void update();
};

class NovelModelMouthAnimation : public NovelModelFaceAnimation {
public:
    using NovelModelFaceAnimation::NovelModelFaceAnimation;
    void update();

private:
    // Mostly `open`, closing to `closed` now and then.
    void talk(int closed, int open);
};

}  // namespace obj
