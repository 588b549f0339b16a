#pragma once
// The script object of one boss attack: loads the attack file into the scene's Lua state
// and calls its entry points. "BossBulletFunc" is a plain C function, so the wrapper and
// the actions it reaches are class-wide and follow the newest construction.
#include <memory>
#include <string>

#include <lua.hpp>

namespace component {
class ObjectActionComponent;
}
namespace act {
class BossAction;
class BossBulletAction;
class BossBulletBonusAction;
class BossCutInAction;
class BossBulletCameraAction;
class Mode2DDirectionChangeAction;
class ScoreBonusAction;
}  // namespace act

namespace script {

class ScriptWrapper;

// The actions "BossBulletFunc" acts on, found once per construction.
struct BossBulletScriptObjectActionInstanceList {
    explicit BossBulletScriptObjectActionInstanceList(component::ObjectActionComponent* actions);

    act::BossAction* bossAction = nullptr;
    act::BossBulletAction* bossBulletAction = nullptr;
    act::BossBulletBonusAction* bonusAction = nullptr;
    act::BossCutInAction* cutInAction = nullptr;
    act::BossBulletCameraAction* bossCamera = nullptr;
    act::Mode2DDirectionChangeAction* directionChangeAction = nullptr;
    act::ScoreBonusAction* scoreBonusAction = nullptr;
};

class BossBulletScript {
public:
    BossBulletScript(ScriptWrapper* wrapper, component::ObjectActionComponent* actions);

    // Runs the constants and the attack file as one chunk of kind 3, then takes the
    // references; a missing or empty file runs and registers nothing.
    void loadScript(const std::string& path);
    void callInit();
    void process(int count);
    void shotTrans(int index);
    void laserTrans(int index);
    void minionTrans(int index);

    // The code constants, the direction constants and the prelude the file runs after.
    static std::string constantsText();
    static std::string preludeText();

private:
    static int bossBulletFunc(lua_State* state);

    std::string path_;  // the attack file, for error texts
    int processRef_ = -1;
    // Trans functions a file does not define are skipped, never called.
    int shotTransRef_ = -1;
    int laserTransRef_ = -1;
    int minionTransRef_ = -1;

    static ScriptWrapper* wrapper_;
    static std::shared_ptr<BossBulletScriptObjectActionInstanceList> instances_;
};

}  // namespace script
