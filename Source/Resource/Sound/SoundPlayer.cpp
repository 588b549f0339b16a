/*
 * Plays music and sound effects by id, looking up the handle in the sound resource on each call.
 * It also tracks the current track and the fading track. Volumes from 0 to 100 are doubled for the
 * platform. A fade lowers the volume of every music handle on each update and stops the faded
 * track when it ends.
 */
#include "Resource/Sound/SoundPlayer.h"

#include <algorithm>

#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/UserData/ConfigData.h"
#include "library/LibHelper/LibHelper.h"

namespace app {

SoundPlayer::SoundPlayer(std::shared_ptr<res::ResourceList> list) : resources_(std::move(list)) { fade_.reset(); }

int SoundPlayer::bgmHandle(int id) const {
    return resources_->at<res::SoundData>(res::SLOT_SOUND_DATA)->getBgm(id);
}

int SoundPlayer::seHandle(int id) const { return resources_->at<res::SoundData>(res::SLOT_SOUND_DATA)->getSe(id); }

void SoundPlayer::playSe(int id) {
    // No effect starts while the kPlayerOut effect is playing, and a repeated effect is stopped
    // before it is played again.
    if (seMuted_ || LibHelper::isSoundPlaying(seHandle(kPlayerOut)) == 1) return;
    const int h = seHandle(id);
    LibHelper::stopSound(h);
    LibHelper::playSound(h, LibHelper::SOUND_PLAY_BACK, 1);
}

void SoundPlayer::playBgm(int id) {
    fade_.finish();
    fadingBgm_ = -1;
    // The new track's volume is set back first, because a fade may have left every music handle at
    // the faded volume.
    LibHelper::setSoundVolume(2 * bgmVolume_, bgmHandle(id));
    stopAllBgm();
    LibHelper::playSound(bgmHandle(id), LibHelper::SOUND_PLAY_LOOP, 1);
    // Set after stopAllBgm, which clears it.
    currentBgm_ = id;
}

void SoundPlayer::fadeOutBgm(int frames) {
    if (currentBgm_ == -1) return;
    fade_.reset();
    fade_.start(frames, -1.0f);
    // The track moves from current to fading, so pause, resume and a second fade all ignore it.
    fadingBgm_ = currentBgm_;
    currentBgm_ = -1;
}

void SoundPlayer::pauseBgm() {
    if (currentBgm_ == -1) return;
    LibHelper::stopSound(bgmHandle(currentBgm_));
}

void SoundPlayer::resumeBgm() {
    fade_.finish();
    fadingBgm_ = -1;
    if (currentBgm_ == -1) return;
    LibHelper::playSound(bgmHandle(currentBgm_), LibHelper::SOUND_PLAY_LOOP, 0);
}

void SoundPlayer::stopAllBgm() {
    for (int id = 0; id < res::SoundData::kBgm; ++id) LibHelper::stopSound(bgmHandle(id));
    currentBgm_ = -1;
}

void SoundPlayer::stopAllSe() {
    for (int id = 0; id < res::SoundData::kSe; ++id) LibHelper::stopSound(seHandle(id));
}

void SoundPlayer::setVolume(int bgmVolume, int seVolume) {
    // Clamped, then doubled: 150 gives 100 and a platform volume of 200, and -5 gives 0.
    bgmVolume_ = std::clamp(bgmVolume, 0, 100);
    seVolume_ = std::clamp(seVolume, 0, 100);
    for (int id = 0; id < res::SoundData::kBgm; ++id) LibHelper::setSoundVolume(2 * bgmVolume_, bgmHandle(id));
    for (int id = 0; id < res::SoundData::kSe; ++id) LibHelper::setSoundVolume(2 * seVolume_, seHandle(id));
}

void SoundPlayer::loadConfigVolume() {
    const nlohmann::json& config = resources_->at<res::ConfigData>(res::SLOT_CONFIG_DATA)->getDocument();
    if (res::ConfigData::isEmpty(config)) return;
    // A volume the file lacks is heard at its default.
    setVolume(res::ConfigData::readInt(config, "bgm_vol", res::ConfigData::kDefaultBgmVolume),
              res::ConfigData::readInt(config, "se_vol", res::ConfigData::kDefaultSeVolume));
}

void SoundPlayer::updateFade() {
    const bool wasRunning = fade_.isRunning();
    fade_.update();
    if (!fade_.isRunning()) {
        // The fade has ended: the faded track stops instead of playing on quietly.
        if (wasRunning && fadingBgm_ != -1) LibHelper::stopSound(bgmHandle(fadingBgm_));
        fadingBgm_ = -1;
        return;
    }
    // The fade value scales the doubled volume: 0.5 at volume 80 gives 80.
    const int v = static_cast<int>(fade_.getValue() * static_cast<float>(2 * bgmVolume_));
    for (int id = 0; id < res::SoundData::kBgm; ++id) LibHelper::setSoundVolume(v, bgmHandle(id));
}

}  // namespace app
