#pragma once
// Novel editor: writes the edited scene into the script and restarts the event.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEdittorAction;

class NovelEditSaveAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // Puts "\n" + body in place of the body that starts at `start`, in the cached text of the
    // edited script, and runs the script again; false (with a message) when it is refused.
    bool replaceSceneText(int start, const std::string& body);

private:
    NovelEdittorAction* editor_ = nullptr;
    std::string pathCopy_;
    std::string textCopy_;
};

// Runs the script as the stage's event, from the origin.
void runNovelScript(const ObjectAction& action, const std::string& path);

}  // namespace act
