#include "SampleEndingScripts.h"

namespace tools {

namespace {

// Opened at story 2, after Shizuku lets the player through: a last word, then the movie.
constexpr const char* kCampEnding = R"lua(-- The end of the story.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    NovelText.setSerifAllInfo(0, "ミラ", "ここまで来られたのは、みんなのおかげだね。", "ありがとう。", "")
    Scene(1)
    NovelText.hideBox()
    PlayEnding()
    EndEvent()
end
)lua";

}  // namespace

std::map<std::string, std::string> sampleEndingScripts() { return {{"/Script/Event/camp_ending.lua", kCampEnding}}; }

}  // namespace tools
