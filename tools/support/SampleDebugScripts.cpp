/*
 * Returns a new map of three Lua event scripts keyed by path under the data root; each defines
 * EventScene, which freezes player control at scene 0, then either shows talk boxes or opens the
 * save or difficulty menu, and ends the event.
 */
#include "SampleDebugScripts.h"

namespace tools {

std::map<std::string, std::string> sampleDebugScripts() {
    return {
        {"/Script/Event/test01.lua", R"lua(-- The test NPCs' talk: two boxes of text.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    NovelText.setSerifAllInfo(1, "テスト", "テスト用の会話です。", "", "")
    Scene(1)
    NovelText.setSerifAllInfo(1, "テスト", "おしまい。", "", "")
    Scene(2)
    NovelText.hideBox()
    EndEvent()
end
)lua"},
        {"/Script/Event/save.lua", R"lua(-- The test save point: the save menu.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    OpenSaveMenu()
    Scene(1)
    EndEvent()
end
)lua"},
        {"/Script/Event/difficulty.lua", R"lua(-- The test frog: the difficulty choice.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    OpenDifficultyMenu()
    Scene(1)
    EndEvent()
end
)lua"},
    };
}

}  // namespace tools
