/*
 * Recomputes the weapon's four corners from its position, angle, size and picture size on every
 * update, and draws the picture on exactly those corners, so the drawn weapon and its hit area
 * coincide. The collider holds a pointer to hitPolygon_, so that vector is only ever assigned
 * into, never replaced, and it always holds four points. activate sets the corners to the origin
 * until the first update.
 */
#include "Application/GameObjects/GOWeapon/GOWeapon.h"

#include <cmath>

#include "Application/Collision/GameObjectSquareCollider.h"
#include "Application/GameMasterHandler.h"
#include "Resource/Images/WeaponImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOWeapon::GOWeapon(GameMasterHandler* handler)
    : GameObject(handler),
      status_(std::make_shared<GOWeaponStatus>()),
      shape_(4),
      hitPolygon_(4) {
    collider_ = std::make_shared<GameObjectSquareCollider>(&hitPolygon_);
}

void GOWeapon::reset() {
    GameObject::reset();
    counterActive_ = false;
    hitActive_ = false;
    swingActive_ = false;
}

void GOWeapon::activate() {
    reset();
    setActive(true);
    shape_.assign(4, Vec3{});
    hitPolygon_ = shape_;
}

int GOWeapon::getImage() {
    return getResourceList()->at<res::WeaponImage>(res::SLOT_WEAPON_IMAGE)->getHandle(getIndex());
}

std::array<Vec3, 4> GOWeapon::corners(const Vec3& position, float angle, float size, int width, int height,
                                      bool mode2D, const std::vector<Vec3>& previous) {
    // Each corner is (±f, ±e) turned by the angle plus a quarter turn, where e and f are a quarter
    // of the picture's width and height times the size, truncated. For example, a 64 x 32 picture
    // at size 1 gives e = 16, f = 8 and r ≈ 17.9. The offsets (-f,-e), (f,-e), (f,e), (-f,e) go
    // round the rectangle in order, which is the order the quad draw takes.
    const float phi = static_cast<float>(static_cast<double>(angle) + 1.5707963267949);
    const int w = width / 2;
    const int h = height / 2;
    const float s = size * 0.5f;
    const int e = static_cast<int>(static_cast<float>(w) * s);
    const int f = static_cast<int>(static_cast<float>(h) * s);
    const float r = static_cast<float>(std::sqrt(static_cast<double>(e * e + f * f)));
    const float fe = static_cast<float>(e);
    const float ff = static_cast<float>(f);
    const float a[4] = {std::atan2(-fe, -ff) + phi, std::atan2(-fe, ff) + phi, std::atan2(fe, ff) + phi,
                        std::atan2(fe, -ff) + phi};
    std::array<Vec3, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        Vec3 c = i < previous.size() ? previous[i] : Vec3{};
        c.x = position.x + std::cos(a[i]) * r;
        if (mode2D) {
            c.y = position.y + std::sin(a[i]) * r;
        } else {
            c.z = position.z + std::sin(a[i]) * r;
            c.y = position.y;
        }
        out[i] = c;
    }
    return out;
}

void GOWeapon::updateHitPolygon() {
    int w = 0, h = 0;
    LibHelper::getImageSize(getImage(), &w, &h);
    const auto c = corners(getPosition(), getAngle(), getSize(), w, h, getHandler()->is2DMode(), shape_);
    shape_.assign(c.begin(), c.end());
    hitPolygon_ = shape_;
}

void GOWeapon::update() {
    if (!isActive()) return;
    updateHitPolygon();
}

void GOWeapon::draw() {
    if (!isActive()) return;
    const auto& p = hitPolygon_;
    if (getHandler()->is2DMode())
        LibHelper::drawQuad(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, getImage(), 1);
    else
        LibHelper::drawQuad3D(p[0], p[1], p[2], p[3], getImage());
}

}  // namespace obj
