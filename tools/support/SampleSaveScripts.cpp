#include "SampleSaveScripts.h"

namespace tools {

std::map<std::string, std::string> sampleSaveScripts() {
    // The save point: the save menu, with the player held still; closing the
    // menu moves the event on to its end.
    return {{"/Script/Event/camp_save_point.lua", R"lua(-- The camp's save point.
function EventScene()
    Scene(0)
    PlayerMove.freezControl(true)
    OpenSaveMenu()
    Scene(1)
    EndEvent()
end
)lua"}};
}

}  // namespace tools
