#pragma once
// The player's shot pattern: PlayerShootProcess / PlayerShootSlowProcess fire while the shot key
// is held, PlayerShootTrans steers every live player shot.
#include <string>

namespace script {

class ScriptWrapper;

class PlayerShootPatternScript {
public:
    explicit PlayerShootPatternScript(ScriptWrapper* wrapper);

    // Runs the file as kind 1 and takes the three references; an empty file runs nothing.
    void loadScript(const std::string& path);
    // One shooting frame: the slow or the normal pattern with the frame count, unless the file
    // has no PlayerShootProcess at all.
    void process(bool slow);
    void shotTrans(int index);

    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }

private:
    std::string path_;  // the pattern file, for error texts
    int processRef_ = 0;
    int slowProcessRef_ = 0;
    int transRef_ = 0;
    int count_ = 0;
    static ScriptWrapper* wrapper_;
};

}  // namespace script
