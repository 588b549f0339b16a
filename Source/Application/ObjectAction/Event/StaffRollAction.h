#pragma once
// The ending: the movie plays full screen at the music volume while every
// other action stands still. Holding the menu key for more than two seconds
// skips it. Afterwards play goes on in 3D at a fixed point of stage 5 with
// the camp music.
#include <nlohmann/json_fwd.hpp>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class AreaChangeAction;
class ModeChangeAction;
class PlayerAction;

class StaffRollAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
    static constexpr const char* kMoviePath = "/movie/ending.mp4";
    static constexpr int kSkipFrames = 120;
    static constexpr int kEndStage = 5;  // NUMBER_BRIDGE_BRANCH_STAGE
    static constexpr int kEndMusic = 1;  // CAMP_ENV

    void start() override;
    void draw() override;
    void update() override;

    void play();
    void finish();

    bool isPlaying() const { return playing_; }
    int getSkipCount() const { return skipCount_; }
    int getMovie() const { return movie_; }
    // Twice the configuration's whole "bgm_vol", 200 without one.
    static int movieVolume(const nlohmann::json& config);

private:
    PlayerAction* player_ = nullptr;
    AreaChangeAction* areaChange_ = nullptr;
    ModeChangeAction* modeChange_ = nullptr;
    bool playing_ = false;
    int movie_ = 0;
    int skipFrames_ = kSkipFrames;
    int skipCount_ = 0;
};

}  // namespace act
