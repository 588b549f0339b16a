#pragma once
// A boss: its motion pictures, a 2D mover, the spawn-in growth and colour,
// and the break effect played once when it falls.
#include <memory>

#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Common/Tween.h"

namespace obj {

class GOCEBoss : public GOCEnemy {
public:
    explicit GOCEBoss(GameMasterHandler* handler);

    // Takes the pictures of the boss kind (the index) and grows in over 30 frames.
    void activate() override;
    void draw() override;
    void update() override;

    // With the effect the break always plays; the boss ends inactive either way.
    void desummon(bool withEffect);
    // Once until the boss has hit points again or is desummoned with the effect.
    void playBreakEffect();

    int getImage() const;
    Vec3 getImageSize() const;
    void updateDrawPosition();
    void updateTweens();

    std::shared_ptr<GameObjectMotion>& getMotion() { return motion_; }
    std::shared_ptr<GameObjectMover2D>& getMover2D() { return mover2D_; }
    const Vec3& getDrawPosition() const { return drawPosition_; }
    bool isBroken() const { return broken_; }
    // The drawing scale this frame: the growth while it runs, else the size.
    float getDrawScale();

private:
    std::shared_ptr<GameObjectMotion> motion_ = std::make_shared<GameObjectMotion>();
    std::shared_ptr<GameObjectMover2D> mover2D_;
    Vec3 drawPosition_;
    app::Tween scaleTween_;
    app::Tween redTween_;
    app::Tween greenTween_;
    app::Tween blueTween_;
    bool broken_ = false;
};

}  // namespace obj
