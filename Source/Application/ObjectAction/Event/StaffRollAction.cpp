/*
 * Plays the ending movie and then hands play back. play pauses the music, loads and starts the
 * movie, sets its volume from the configuration and stops every other action. update counts how
 * long the menu key is held, and once the movie leaves state 1 or the count passes skipFrames_, it
 * deletes the movie and calls finish. draw shows the frame and, while the key is held, a circular
 * skip gauge. start must run first so that finish can reach the player, area-change and
 * mode-change actions.
 */
#include "Application/ObjectAction/Event/StaffRollAction.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/ConfigData.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperMovie.h"

namespace act {

namespace {

const Vec3 kEndPoint(1309.0f, 0.0f, -446.0f);
constexpr int kGaugeX = 1800;
constexpr int kGaugeY = 960;

}  // namespace

// Examples: bgm_vol 50 gives 100; a missing or string value gives 200; -7 gives 0; 5000 is held to
// 1000 and gives 2000.
int StaffRollAction::movieVolume(const nlohmann::json& config) {
    // The file is the user's: a value that is not a whole number counts as missing.
    int64_t volume = 100;
    if (config.is_object()) {
        const auto value = config.find("bgm_vol");
        if (value != config.end() && value->is_number_integer()) volume = value->get<int64_t>();
    }
    // The movie clamps to 0..255 itself; this keeps a huge number from overflowing the doubling.
    return static_cast<int>(std::clamp<int64_t>(volume, 0, 1000) * 2);
}

// Any of these lookups may come back null, and finish checks each pointer before it uses it.
void StaffRollAction::start() {
    player_ = findSibling<PlayerAction>();
    areaChange_ = findSibling<AreaChangeAction>();
    modeChange_ = findSibling<ModeChangeAction>();
}

void StaffRollAction::play() {
    if (auto sound = getSoundPlayer()) sound->pauseBgm();
    // Cleared first because loadImage writes the new handle into movie_.
    movie_ = 0;
    LibHelper::loadImage(kMoviePath, &movie_);
    LibHelper::playMovie(movie_);
    const auto* config = getResourceList()->at<res::ConfigData>(res::SLOT_CONFIG_DATA);
    LibHelper::setMovieVolume(movieVolume(config != nullptr ? config->getDocument() : nlohmann::json()), movie_);
    skipCount_ = 0;
    playing_ = true;
    getComponent()->setStoppedExceptStaffRoll(true);
}

void StaffRollAction::update() {
    if (!playing_) return;
    // The count goes up by one per frame while the key is down and drops to zero as soon as it is
    // released, so only a continuous hold skips. With skipFrames_ at 120, the movie ends on the
    // 121st held frame.
    skipCount_ = app::keyInput().get(app::KEY_MENU) > 0 ? skipCount_ + 1 : 0;
    if (LibHelper::getMovieState(movie_) == 1 && skipCount_ <= skipFrames_) return;
    // The image and its decoder, whose sound stops with it.
    LibHelper::deleteMovie(movie_);
    movie_ = 0;
    finish();
    playing_ = false;
}

void StaffRollAction::draw() {
    if (!playing_) return;
    LibHelper::drawImage(0, 0, movie_, 0);
    // The gauge appears only while the key is held. At a count of 60 it is drawn 50 percent full
    // (60 * 100 / 120).
    if (skipCount_ <= 0) return;
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    LibHelper::drawRotaGraph(static_cast<float>(kGaugeX), static_cast<float>(kGaugeY), 1.0, 0.0, images->getSkipGaugeBack(), 1);
    LibHelper::drawCircleGauge(kGaugeX, kGaugeY, static_cast<double>(skipCount_) * 100.0 / skipFrames_,
                               images->getSkipGaugeFront(), 0.0);
}

void StaffRollAction::finish() {
    // Lets the other actions run again, then clears the player's "mira_level_1" state and starts
    // the end music and the mode and area changes toward kEndPoint.
    getComponent()->setStoppedExceptStaffRoll(false);
    if (player_ != nullptr && player_->getPlayer()) {
        if (auto states = player_->getPlayer()->getAbnormalStateComponent())
            if (obj::GOCAbnormalState* mira = states->get("mira_level_1")) mira->clear();
    }
    if (auto sound = getSoundPlayer()) sound->playBgm(kEndMusic);
    if (modeChange_ != nullptr) modeChange_->beginModeChange(0);
    if (areaChange_ != nullptr) areaChange_->beginAreaChange(kEndPoint, kEndStage);
    if (player_ != nullptr) player_->setSavedPosition(kEndPoint);
}

}  // namespace act
