/*
 * Defines the step machinery shared by the boss cameras and each stage's path. start places the
 * target and eye and resets the frame count. Some cameras rebuild a step list whose update
 * function moves the camera, while others override update directly and have no steps, so their
 * draw shows nothing. orbit keeps the current height and puts the eye on a circle round the target
 * at the camera's stored orbit angle.
 */
#include "Application/ObjectAction/Camera/StageBossCamera.h"

#include <cmath>
#include <cstdint>

#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Resource/Images/BackgroundImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {
constexpr double kOrbitStep = 0.0010471975511966;  // pi / 3000 a frame
constexpr double kSweepRate = 0.03490658503988667;  // pi / 90
constexpr double kSweepCentre = 2.6179938779915;    // 5 pi / 6
}  // namespace

// A step index out of range or an empty function does nothing; Stage10's first step, for example,
// has no draw.
void StageBossCameraAbstruct::draw() {
    if (step_ >= 0 && step_ < getStepCount() && steps_[static_cast<std::size_t>(step_)].first)
        steps_[static_cast<std::size_t>(step_)].first();
}

void StageBossCameraAbstruct::update() {
    if (step_ >= 0 && step_ < getStepCount() && steps_[static_cast<std::size_t>(step_)].second)
        steps_[static_cast<std::size_t>(step_)].second();
}

void StageBossCameraAbstruct::setStep(int index) {
    if (index >= 0 && index < getStepCount()) step_ = index;
}

void StageBossCameraAbstruct::addStep(std::function<void()> first, std::function<void()> second) {
    steps_.emplace_back(std::move(first), std::move(second));
}

void StageBossCamera::orbit(float radius) {
    const double a = camera_->getOrbitAngle();
    Vec3 position = camera_->getPosition();
    const Vec3& target = camera_->getTarget();
    // Only x and z change, so each camera sets its height separately.
    position.x = static_cast<float>(target.x + radius * std::cos(a));
    position.z = static_cast<float>(target.z + radius * std::sin(a));
    camera_->setPosition(position);
}

void StageBossCamera::drawBackground(int picture) {
    // The picture indexes the background image resource, and the handle is drawn unscaled and
    // unrotated.
    const int handle = getResourceList()->at<res::BackgroundImage>(res::SLOT_BACKGROUND_IMAGE)->getHandle(picture);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, handle, 1);
}

void Stage2BossCamera::start() {
    camera_->setTarget(Vec3(0, 50, 0));
    camera_->setPosition(Vec3(0, 1500, -500));
    camera_->setOrbitAngle(0.0f);
    count_ = 0;
}

void Stage2BossCamera::update() {
    orbit(2000.0f);
    Vec3 position = camera_->getPosition();
    // The height swings between 1390 and 1610, and the angle falls by pi/3000 each frame, so one
    // full circle takes 6000 frames.
    position.y = static_cast<float>(1500.0 + 110.0 * std::cos(count_ / 120.0));
    camera_->setPosition(position);
    camera_->setOrbitAngle(static_cast<float>(camera_->getOrbitAngle() - kOrbitStep));
    ++count_;
}

void Stage3BossCamera::start() {
    camera_->setTarget(Vec3(0, 600, 0));
    camera_->setPosition(Vec3(0, 1100, -500));
    camera_->setOrbitAngle(0.0f);
    count_ = 0;
    clearSteps();
    addStep([this] { drawBackground(0); },
            [this] {
                orbit(2000.0f);
                // The angle grows here while Stage2's falls, so this camera circles the other way.
                camera_->setOrbitAngle(static_cast<float>(camera_->getOrbitAngle() + kOrbitStep));
                ++count_;
            });
}

void Stage5BossCamera::start() {
    camera_->setTarget(Vec3(0, 1600, 0));
    camera_->setPosition(Vec3(0, 1600, -8000));
    camera_->setOrbitAngle(0.0f);
    count_ = 0;
}

void Stage5BossCamera::update() {
    Vec3 position = camera_->getPosition();
    // The camera stays at z -8000 facing its target, and only the height moves, between 1400 and
    // 1800.
    position.y = static_cast<float>(1600.0 + 200.0 * std::sin(count_ / 100.0));
    camera_->setPosition(position);
    ++count_;
}

void Stage6BossCamera::start() {
    // Only the heights are set here; x and z stay where the previous camera left them until the
    // first update.
    const Vec3 target = camera_->getTarget();
    const Vec3 position = camera_->getPosition();
    camera_->setTarget(Vec3(target.x, 1200, target.z));
    camera_->setPosition(Vec3(position.x, 700, position.z));
    camera_->setOrbitAngle(0.0f);
    count_ = 0;
}

void Stage6BossCamera::update() {
    // The angle swings 0.3 either side of its centre. The eye is placed straight from it, not
    // through orbit, and it is stored as the orbit angle.
    const float a = static_cast<float>(0.3 * std::sin(count_ * 0.026179938779915 / 6) - 2.0943951023932);
    const Vec3& target = camera_->getTarget();
    Vec3 position = camera_->getPosition();
    position.x = static_cast<float>(target.x + 2000.0 * std::cos(a));
    position.z = static_cast<float>(target.z + 2000.0 * std::sin(a));
    position.y = static_cast<float>(700.0 + 100.0 * std::cos(count_ / 150.0));
    camera_->setPosition(position);
    camera_->setOrbitAngle(a);
    ++count_;
}

void Stage8BossCamera::start() {
    camera_->setTarget(Vec3(-7000, 0, 7500));
    camera_->setPosition(Vec3(-15000, -2000, 12000));
    camera_->setOrbitAngle(0.0f);
    count_ = 0;
    clearSteps();
    addStep([this] { drawBackground(0); }, [this] { sweep(); });
}

void Stage8BossCamera::sweep() {
    // The first call orbits at the angle start set, 0, before the sweep angle takes over. The
    // swing is 0.085 either side of 5 pi / 6, one cycle every 1080 frames.
    const float next = static_cast<float>(0.085 * std::sin(count_ * kSweepRate / 6) + kSweepCentre);
    orbit(9000.0f);
    camera_->setOrbitAngle(next);
    ++count_;
}

void Stage9BossCamera::start() {
    camera_->setTarget(Vec3(-7000, 8000, 5000));
    camera_->setPosition(Vec3(-15000, 6000, 12000));
    camera_->setOrbitAngle(0.0f);
    count_ = 0;
}

// Stage9 builds no steps, so it calls sweep directly and its draw shows nothing.
void Stage9BossCamera::update() { sweep(); }

float Stage10BossCamera::flyZ(int n) {
    // The remainder truncates toward zero, so its sign follows the dividend.
    const float travelled = static_cast<float>(static_cast<int64_t>(n) * 120) + -40000.0f;
    const int64_t whole = static_cast<int64_t>(std::trunc(static_cast<double>(travelled)));
    return static_cast<float>(whole % 56000) - 40000.0f;
}

void Stage10BossCamera::start() {
    base_ = Vec3(0, 2100, -40000);
    camera_->setPosition(base_);
    camera_->setTarget(Vec3(base_.x, 0, base_.z + 5000));
    camera_->setOrbitAngle(0.0f);
    count_ = 0;
    clearSteps();
    // Step 0 flies the camera and keeps the target 5000 ahead at ground level. Step 1 has no
    // update, so the camera stays where step 0 left it.
    addStep(nullptr, [this] {
        Vec3 position = camera_->getPosition();
        position.z = flyZ(count_);
        camera_->setPosition(position);
        camera_->setTarget(Vec3(position.x, 0, position.z + 5000));
        camera_->applyPositionAndAngles(0.3926991f, 0.0f,
                                        static_cast<float>(std::cos(count_ * 0.78539816339745 / 1510) / 5));
    });
    addStep([this] { drawBackground(1); }, nullptr);
}

// The count advances after the step runs, so the first frame uses flyZ(0).
void Stage10BossCamera::update() {
    StageBossCameraAbstruct::update();
    ++count_;
}

}  // namespace act
