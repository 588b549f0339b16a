#pragma once
// The minion operator of a scene: MinionMover and MinionBullet drive every live minion,
// LaunchedShot and LaunchedLaser steer live shots and lasers while no boss attack runs.
#include <string>

namespace script {

class ScriptWrapper;

class MinionOperatorScript {
public:
    explicit MinionOperatorScript(ScriptWrapper* wrapper);

    // Runs the file as kind 5 and takes the four references; an empty file runs nothing.
    void loadScript(const std::string& path);
    void process(int stage, int index);
    void launchedShot(int stage, int index);
    void launchedLaser(int stage, int index);

private:
    std::string path_;  // the operator file, for error texts
    int moverRef_ = 0;
    int bulletRef_ = 0;
    int launchedShotRef_ = 0;
    int launchedLaserRef_ = 0;
    static ScriptWrapper* wrapper_;
};

}  // namespace script
