#pragma once
// A bending laser: the head writes one trail node per frame into a ring
// buffer, and every node is drawn as a quad whose width swells and narrows
// along the trail.
#include <cmath>
#include <memory>
#include <vector>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/GameObjects/GOBullet/GOBullet.h"

namespace obj {

// One recorded point of the trail and the quad drawn from it (x and y used).
struct GOBulletBendLaserNode {
    Vec3 centre;
    Vec3 cornerA;
    Vec3 cornerB;
    Vec3 cornerC;
    Vec3 cornerD;
    float angle = 0.0f;
    float widthFactor = 0.0f;  // half-width / 50
    int age = 0;
    // The angle's directions, taken when the angle is set (it stays while the node
    // ages): a quarter turn either way, and along it.
    double leftX = std::cos(0.0 + kBulletHalfPi), leftY = std::sin(0.0 + kBulletHalfPi);
    double rightX = std::cos(0.0 - kBulletHalfPi), rightY = std::sin(0.0 - kBulletHalfPi);
    double alongX = 1.0, alongY = 0.0;

    void setAngle(float a);
};

class GOBulletBendLaser : public GOBullet {
public:
    // Longer trails are cut to this many nodes.
    static constexpr int kMaxLength = 4096;

    explicit GOBulletBendLaser(GameMasterHandler* handler);

    // Inactive still; the trail keeps its nodes until the next setLength.
    void activate() override;
    void draw() override;
    // The two layers of draw, for drawing many lasers a layer at a time: the core in the
    // normal blend mode, then the colour and the glow added on top.
    void drawCore() const;
    void drawGlow() const;
    // The three layers of draw as one picture per colour, colours premultiplied by
    // alpha, all in one texture: picture c for colour c of the `count` given, the
    // last for any other colour (its coloured layer left out, as the draw does).
    // False while the sheet is not loaded.
    bool makeOnePassPictures(int count, int* pictures) const;
    // The trail once, with a picture from makeOnePassPictures for this laser's colour,
    // in the premultiplied blend the caller has set: all layers of a node in one quad.
    void drawOnePass(int picture) const;
    void update() override;

    std::shared_ptr<GameObjectCircleCollider> getCollider() const { return collider_; }
    void updateTrail();
    void initTrail();
    // The half-width of a node of this age in a trail of n nodes.
    float nodeWidth(int age, int n);
    void buildNodeQuad(GOBulletBendLaserNode& node, float halfWidth) const;
    void drawTrail(int image) const;
    // The quads of the nodes in use, eight floats each (screen corners as drawQuad
    // takes them), for one drawQuads call; returns how many, those of no area left out.
    int trailCorners(std::vector<float>& out) const;
    // Clears the bullet and empties the trail; an inactive one stays as it is.
    void vanish(bool withEffect);

    int getLength() const { return length_; }
    // A negative length is 0; one beyond kMaxLength is cut to it. The trail is resized to match.
    void setLength(int length);
    const std::vector<GOBulletBendLaserNode>& getTrail() const { return trail_; }

private:
    // The nodes in use: the length, never beyond the trail.
    int nodeCount() const;
    // How far a node's quad reaches along its angle.
    double segmentLength() const;

    std::shared_ptr<GameObjectCircleCollider> collider_;
    std::vector<GOBulletBendLaserNode> trail_;
    int length_ = 0;
};

}  // namespace obj
