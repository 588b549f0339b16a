#pragma once
// A novel character picture: body, eyes, eyebrows and mouth drawn on top of one
// another, with a motion, a facial effect, a slide and a darkened back-side look.
// Its index is the novel character id; its size is the drawing scale.
#include <memory>

#include "Application/GameObjects/GONovel/NovelModelAnimation.h"
#include "Application/GameObjects/GONovel/NovelModelFacialEffect.h"
#include "Application/GameObjects/GONovel/NovelModelMotionAnimation.h"
#include "Application/GameObjects/GameObject/GameObject.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"

namespace obj {

class GONovelModel : public GameObject {
public:
    explicit GONovelModel(GameMasterHandler* handler);

    // Summon: shown, with any facial effect ended; part states, motion and back side stay.
    void activate() override;
    void draw() override;
    void update() override;
    // Desummon.
    void hide() { setActive(false); }

    void setBackSide(bool backSide) { backSide_ = backSide; }
    bool isBackSide() const { return backSide_; }
    void setBodyState(int state) { body_->setState(state); }
    void setEyeState(int state) { eye_->setState(state); }
    void setEyeBrowState(int state) { eyebrow_->setState(state); }
    void setMouthState(int state) { mouth_->setState(state); }

    std::shared_ptr<NovelModelFacialEffect> getFacialEffect() const { return facialEffect_; }
    std::shared_ptr<NovelModelMotionAnimation> getMotion() const { return motion_; }
    GameObjectMover2D& getMover() { return *mover_; }
    const NovelModelBodyAnimation& getBody() const { return *body_; }
    const NovelModelEyeAnimation& getEye() const { return *eye_; }
    const NovelModelEyeBrowAnimation& getEyeBrow() const { return *eyebrow_; }
    const NovelModelMouthAnimation& getMouth() const { return *mouth_; }

    // One part picture at the model's position plus the motion offset; handles 0 and -1 draw nothing.
    void drawPart(int image);

private:
    std::shared_ptr<GameObjectMover2D> mover_;
    std::shared_ptr<NovelModelBodyAnimation> body_;
    std::shared_ptr<NovelModelEyeAnimation> eye_;
    std::shared_ptr<NovelModelEyeBrowAnimation> eyebrow_;
    std::shared_ptr<NovelModelMouthAnimation> mouth_;
    std::shared_ptr<NovelModelMotionAnimation> motion_;
    std::shared_ptr<NovelModelFacialEffect> facialEffect_;
    bool backSide_ = false;
};

}  // namespace obj
