/*
 * Recomputes the floor square's corners from the area on each update, and draws the event picture
 * on them when isDrawn allows.
 */
#include "Application/GameObjects/GOEventArea/GOEventGround.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Resource/Images/EventImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper3D.h"

namespace obj {

void GOEventGround::update() {
    if (!isActive()) return;
    const Vec3& a = area_->getPosition();
    // pi is added to the ground's angle; before that turn, the atan2 corner angles are the
    // diagonals at -135, -45, 45 and 135 degrees.
    const float phi = static_cast<float>(getAngle() + 3.1415926535898);
    const float d = area_->getAreaRange();
    // r is the half-diagonal. e.g. range 1000 gives r of about 1414, so with angle 0 the corners
    // land at (a.x ± 1000, a.z ± 1000).
    const float r = std::sqrt(2.0f * d * d);
    const float angles[4] = {std::atan2(-d, -d) + phi, std::atan2(-d, d) + phi, std::atan2(d, d) + phi,
                             std::atan2(d, -d) + phi};
    for (std::size_t i = 0; i < corners_.size(); ++i)
        corners_[i] = Vec3(a.x + std::cos(angles[i]) * r, 1.0f, a.z + std::sin(angles[i]) * r);
}

bool GOEventGround::isDrawn() const {
    return isActive() && !getHandler()->is2DMode() && (owner_ == nullptr || owner_->getRunningScript() == nullptr) &&
           getHandler()->getStoryNumber() >= area_->getUnlockStoryNumber();
}

void GOEventGround::draw() {
    if (!isDrawn()) return;
    // The event pictures answer 0 for a type past their list.
    const int image = getResourceList()->at<res::EventImage>(res::SLOT_EVENT_IMAGE)->getHandle(getIndex());
    LibHelper::drawQuad3D(corners_[0], corners_[1], corners_[2], corners_[3], image);
}

}  // namespace obj
