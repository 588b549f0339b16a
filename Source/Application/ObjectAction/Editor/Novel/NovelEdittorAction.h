#pragma once
// The novel editor: plays an event script on the stage while its scenes are edited. Holds the
// edited script and the panels' message line.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NovelEdittorAction : public ObjectAction {
public:
    // Rebuilds the novel function list.
    explicit NovelEdittorAction(GameMasterHandler* handler);

    // Adds its companions behind itself.
    void setComponent(component::ObjectActionComponent* component);
    // Freezes the event's scene counter: scenes change only through the editor.
    void start() override;

    int getScriptIndex() const { return scriptIndex_; }
    void setScriptIndex(int index) { scriptIndex_ = index; }
    std::string getScriptPath() const { return scriptPath_; }
    void setScriptPath(const std::string& path) { scriptPath_ = path; }

    // A refused operation or a failed export, shown by the script panel for a while and logged.
    void showMessage(const std::string& text);
    const std::string& getMessage() const { return message_; }
    // Counts the message's time down; the script panel calls it once a frame.
    void ageMessage();

private:
    int scriptIndex_ = -1;
    std::string scriptPath_;
    std::string message_;
    int messageFrames_ = 0;
};

}  // namespace act
