/*
 * Moves a bending laser's head by its speed along its angle each frame and writes the new position
 * into one slot of a ring buffer of trail nodes. The slot is the frame count modulo the node
 * count. Every update ages each node by one, and rebuilds its quad with a half-width that follows
 * a square-root profile of age: narrow at the head, widest mid-trail, narrow again at the tail.
 * Drawing packs all quads of non-zero width into one shared scratch buffer and hands them to a
 * single drawQuads call per layer. setLength sizes the ring, while activate and vanish zero the
 * length, so nothing updates or draws until setLength runs again.
 */
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Resource/Images/BulletImage.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

namespace {
constexpr int kTileRow = 29;
constexpr int kCoreCell = 10;
constexpr int kGlowCell = 9;
constexpr int kColourParameter = 150;
constexpr int kGlowParameter = 70;

// Square roots of 0..kMaxLength, for the width profile of every node every frame.
const double* roots() {
    // Built once, on the first call, as a function-local static; later calls only index it.
    static const std::array<double, GOBulletBendLaser::kMaxLength + 1> table = [] {
        std::array<double, GOBulletBendLaser::kMaxLength + 1> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::sqrt(static_cast<double>(i));
        return t;
    }();
    return table.data();
}

// Indices inside 0..kMaxLength read the table; anything else falls back to computing the square
// root directly.
double root(int k) { return k >= 0 && k <= GOBulletBendLaser::kMaxLength ? roots()[k] : std::sqrt(static_cast<double>(k)); }

// The half-width at `age` along an n-node trail of the given size, h = n / 2 and rootH = √h
// taken once by the caller (the trail's update runs it for every node every frame).
float widthAt(int age, int n, int h, float size, double rootH) {
    // A one-node trail has no half length to divide by: the full size.
    if (h <= 0) return size;
    // Ages below h grow with age, and later ages shrink towards the tail. For n = 10, h = 5 and
    // size s: age 0 gives 0, age 3 gives s·√3/√5 ≈ 0.77s, age 5 gives s, and age 9 gives s·√1/√5 ≈
    // 0.45s.
    const int grown = h > age ? age : n - age;
    return static_cast<float>(static_cast<double>(size) * root(grown) / rootH);
}

// The trail's quads drawn by every laser in turn; grows to the longest trail once.
std::vector<float>& cornerScratch() {
    static std::vector<float> corners;
    return corners;
}

// The quad of a node from its centre and directions: half-width across, l along.
void placeQuad(GOBulletBendLaserNode& node, float halfWidth, double l) {
    node.widthFactor = halfWidth / 50.0f;
    const double w = halfWidth, cx = node.centre.x, cy = node.centre.y;
    // A and B sit the half-width either side of the centre across the angle; C and D are B and A
    // pushed l along the angle, so A, B, C, D run round the quad.
    node.cornerA.x = static_cast<float>(cx + node.leftX * w);
    node.cornerA.y = static_cast<float>(cy + node.leftY * w);
    node.cornerB.x = static_cast<float>(cx + node.rightX * w);
    node.cornerB.y = static_cast<float>(cy + node.rightY * w);
    const double dx = node.alongX * l, dy = node.alongY * l;
    node.cornerC.x = static_cast<float>(node.cornerB.x + dx);
    node.cornerC.y = static_cast<float>(node.cornerB.y + dy);
    node.cornerD.x = static_cast<float>(node.cornerA.x + dx);
    node.cornerD.y = static_cast<float>(node.cornerA.y + dy);
}
}  // namespace

// Caches the three unit directions so placeQuad does no trigonometry each frame; assigning angle
// directly would leave them stale.
void GOBulletBendLaserNode::setAngle(float a) {
    angle = a;
    const double theta = a;
    leftX = std::cos(theta + kBulletHalfPi);
    leftY = std::sin(theta + kBulletHalfPi);
    rightX = std::cos(theta - kBulletHalfPi);
    rightY = std::sin(theta - kBulletHalfPi);
    alongX = std::cos(theta);
    alongY = std::sin(theta);
}

GOBulletBendLaser::GOBulletBendLaser(GameMasterHandler* handler)
    : GOBullet(handler), collider_(std::make_shared<GameObjectCircleCollider>(this)) {
    collider_->setFlat(true);
}

void GOBulletBendLaser::activate() {
    length_ = 0;
    clear();
}

// Resizing keeps the existing nodes and default-constructs any new ones; their contents are
// replaced by initTrail on frame 0.
void GOBulletBendLaser::setLength(int length) {
    if (length < 0) length = 0;
    if (length > kMaxLength) {
        LibHelper::writeLog("bend laser length " + std::to_string(length) + " cut to " + std::to_string(kMaxLength) +
                            "\n");
        length = kMaxLength;
    }
    length_ = length;
    trail_.resize(static_cast<std::size_t>(length));
}

// Taking the minimum means a zero length, as set by activate, yields no nodes even while the trail
// vector keeps its size.
int GOBulletBendLaser::nodeCount() const { return std::min(length_, static_cast<int>(trail_.size())); }

// Collapses every node onto the head with age 0, so the first frames draw nothing stale from a
// previous use of the slots.
void GOBulletBendLaser::initTrail() {
    const int n = nodeCount();
    for (int i = 0; i < n; ++i) {
        GOBulletBendLaserNode& node = trail_[static_cast<std::size_t>(i)];
        node.centre.x = getX();
        node.centre.y = getY();
        node.setAngle(getAngle());
        node.age = 0;
    }
}

float GOBulletBendLaser::nodeWidth(int age, int n) {
    const int h = n / 2;
    return widthAt(age, n, h, getSize(), root(h));
}

// Below speed 1 a quad reaches 40; otherwise five times the speed, so speed 4 gives 20.
double GOBulletBendLaser::segmentLength() const {
    return getSpeed() < 1.0f ? 40.0 : static_cast<double>(getSpeed()) * 5.0;
}

void GOBulletBendLaser::buildNodeQuad(GOBulletBendLaserNode& node, float halfWidth) const {
    placeQuad(node, halfWidth, segmentLength());
}

void GOBulletBendLaser::updateTrail() {
    const int n = nodeCount();
    if (n < 1) return;  // no trail to keep
    if (getFrameCount() == 0) initTrail();
    // With n = 4, frames 0, 1, 2, 3, 4 write slots 0, 1, 2, 3, 0, so the head overwrites the
    // oldest node.
    GOBulletBendLaserNode& head = trail_[static_cast<std::size_t>(getFrameCount() % n)];
    head.centre.x = getX();
    head.centre.y = getY();
    head.setAngle(getAngle());
    head.age = 0;
    // nodeWidth and buildNodeQuad for every node, with what they share taken once.
    const double l = segmentLength();
    const int h = n / 2;
    const float size = getSize();
    const double rootH = root(h);
    for (int j = 0; j < n; ++j) {
        GOBulletBendLaserNode& node = trail_[static_cast<std::size_t>(j)];
        placeQuad(node, widthAt(node.age, n, h, size, rootH), l);
        // Ages wrap modulo n, so they stay in the 0..n-1 range widthAt expects. A slot returns to
        // 0 on the same frame before it becomes the head again.
        node.age = (node.age + 1) % n;
    }
}

// The move comes before updateTrail so the head node records this frame's position. countFrame
// comes last, so frame 0 still triggers initTrail.
void GOBulletBendLaser::update() {
    if (!isActive()) return;
    Vec3& p = getPosition();
    const double speed = getSpeed(), angle = getAngle();
    p.x = static_cast<float>(p.x + speed * std::cos(angle));
    p.y = static_cast<float>(p.y + speed * std::sin(angle));
    updateTrail();
    if (isBound()) reflect();
    if (isOutOfField()) vanish(true);
    countFrame();
}

int GOBulletBendLaser::trailCorners(std::vector<float>& out) const {
    const int n = nodeCount();
    if (n <= 0) return 0;
    // The buffer only grows; floats past the returned count are left over from earlier calls.
    if (out.size() < static_cast<std::size_t>(n) * 8) out.resize(static_cast<std::size_t>(n) * 8);
    float* c = out.data();
    // A node of no width (the newest, for one) is a quad of no area: it is left out.
    const auto flat = [](const GOBulletBendLaserNode& node) {
        return node.cornerA.x == node.cornerB.x && node.cornerA.y == node.cornerB.y;
    };
    // In 2D the world corners are copied as they are; otherwise each corner is projected through
    // screenPosition.
    if (getHandler()->is2DMode()) {
        for (int i = 0; i < n; ++i) {
            const GOBulletBendLaserNode& node = trail_[static_cast<std::size_t>(i)];
            if (flat(node)) continue;
            c[0] = node.cornerA.x, c[1] = node.cornerA.y, c[2] = node.cornerB.x, c[3] = node.cornerB.y;
            c[4] = node.cornerC.x, c[5] = node.cornerC.y, c[6] = node.cornerD.x, c[7] = node.cornerD.y;
            c += 8;
        }
        // The count comes from how far the write pointer moved, at eight floats per quad.
        return static_cast<int>((c - out.data()) / 8);
    }
    for (int i = 0; i < n; ++i) {
        const GOBulletBendLaserNode& node = trail_[static_cast<std::size_t>(i)];
        if (flat(node)) continue;
        const Vec3 a = screenPosition(node.cornerA), b = screenPosition(node.cornerB),
                   cc = screenPosition(node.cornerC), d = screenPosition(node.cornerD);
        c[0] = a.x, c[1] = a.y, c[2] = b.x, c[3] = b.y, c[4] = cc.x, c[5] = cc.y, c[6] = d.x, c[7] = d.y;
        c += 8;
    }
    return static_cast<int>((c - out.data()) / 8);
}

void GOBulletBendLaser::drawTrail(int image) const {
    // A single static buffer serves every laser, so memory is allocated only when a longer trail
    // than any before is drawn.
    std::vector<float>& corners = cornerScratch();
    const int count = trailCorners(corners);
    if (count > 0) LibHelper::drawQuads(corners.data(), count, image, 1);
}

void GOBulletBendLaser::draw() {
    drawCore();
    drawGlow();
    // Drawing the glow leaves additive blending on, so it is reset to mode 0 here.
    LibHelper::setDrawBlendMode(0, 0);
}

void GOBulletBendLaser::drawCore() const {
    if (!isActive() || length_ <= 0 || images() == nullptr) return;
    drawTrail(images()->getShot(kTileRow, kCoreCell));
}

// In the additive mode, whatever mode it finds.
void GOBulletBendLaser::drawGlow() const {
    if (!isActive() || length_ <= 0 || images() == nullptr) return;
    // The colour layer is added at parameter 150, then the glow at 70, both over the same quads as
    // the core.
    LibHelper::setDrawBlendMode(2, kColourParameter);
    drawTrail(images()->getShot(kTileRow, getColor()));
    LibHelper::setDrawBlendMode(2, kGlowParameter);
    drawTrail(images()->getShot(kTileRow, kGlowCell));
}

bool GOBulletBendLaser::makeOnePassPictures(int count, int* pictures) const {
    if (images() == nullptr || count <= 0) return false;
    std::vector<LibHelper::ImageLayer> layers;
    for (int c = 0; c < count; ++c) {
        // Every colour but the last uses its own index; the last passes -1 to getShot.
        const int colour = c < count - 1 ? c : -1;
        layers.push_back({images()->getShot(kTileRow, kCoreCell), 0, 0});
        // Each layer is the image, blend mode and parameter that drawCore and drawGlow use for
        // that layer.
        layers.push_back({images()->getShot(kTileRow, colour), 2, kColourParameter});
        layers.push_back({images()->getShot(kTileRow, kGlowCell), 2, kGlowParameter});
    }
    return LibHelper::makePremultipliedImages(layers.data(), 3, count, pictures);
}

void GOBulletBendLaser::drawOnePass(int picture) const {
    if (!isActive() || length_ <= 0) return;
    drawTrail(picture);
}

void GOBulletBendLaser::vanish(bool withEffect) {
    if (!isActive()) return;
    if (withEffect) {
        const int n = static_cast<int>(trail_.size());
        // One clear effect spawns at every node of the whole trail vector, not just the nodes
        // counted by nodeCount. The trail is then emptied, so setLength is needed before reuse.
        for (int i = 0; i < n; ++i) spawnBulletClear(screenPosition(trail_[static_cast<std::size_t>(i)].centre), getColor());
    }
    length_ = 0;
    clear();
    trail_.clear();
}

}  // namespace obj
