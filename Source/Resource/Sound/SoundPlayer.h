#pragma once
// Plays the music (one current track, with fade-out) and the sound effects,
// at the user's two volumes.
#include <memory>

#include "Common/Tween.h"

namespace res {
class ResourceList;
}

namespace app {

class SoundPlayer {
public:
    static constexpr int kPlayerOut = 25;  // the damage sound blocks every other effect

    explicit SoundPlayer(std::shared_ptr<res::ResourceList> list);

    void playSe(int id);
    void playBgm(int id);
    void fadeOutBgm(int frames);
    void pauseBgm();
    void resumeBgm();
    void stopAllBgm();
    void stopAllSe();
    void setSeMute(bool muted) { seMuted_ = muted; }
    // User volumes 0-100 (clamped); the library gets them doubled.
    void setVolume(int bgmVolume, int seVolume);
    void loadConfigVolume();
    // One fade step; the faded track stops when the fade ends.
    void updateFade();

    int getBgmVolume() const { return bgmVolume_; }
    int getSeVolume() const { return seVolume_; }
    int getCurrentBgm() const { return currentBgm_; }
    bool isSeMuted() const { return seMuted_; }

private:
    int bgmHandle(int id) const;
    int seHandle(int id) const;

    Tween fade_;
    int bgmVolume_ = 100;
    int seVolume_ = 100;
    int currentBgm_ = -1;
    bool seMuted_ = false;
    std::shared_ptr<res::ResourceList> resources_;
    int fadingBgm_ = -1;  // the track the fade lowers, stopped when it ends
};

}  // namespace app
