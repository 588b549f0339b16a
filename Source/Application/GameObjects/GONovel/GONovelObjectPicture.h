#pragma once
// A picture of an object (a call, a weapon, a profile card, the ending cut)
// centred at its position; it fades in over 30 frames and out once closed.
// Its index is the object-picture id.
#include "Application/GameObjects/GameObject/GameObject.h"
#include "Common/Tween.h"

namespace obj {

class GONovelObjectPicture : public GameObject {
public:
    explicit GONovelObjectPicture(GameMasterHandler* handler) : GameObject(handler) {}

    void activate() override;
    void update() override;
    void draw() override;
    // Shown at (x, y) with the picture of the type.
    void spawn(float x, float y, int type);
    // Fades out over 30 frames; closeNow over 1.
    void close() { fadeOut(30); }
    void closeNow() { fadeOut(1); }

    bool isClosing() const { return closing_; }
    const app::Tween& getFade() const { return fade_; }

private:
    void fadeOut(int frames);

    app::Tween fade_;
    bool closing_ = false;
};

}  // namespace obj
