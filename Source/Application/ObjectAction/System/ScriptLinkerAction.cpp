#include "Application/ObjectAction/System/ScriptLinkerAction.h"

#include "Application/Component/GOScriptComponent.h"
#include "Common/DebugSwitch.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/Script/Binding/GONpcScript.h"
#include "Application/Script/Binding/GOPlayerMoveScript.h"
#include "Application/Script/Binding/NovelModelScript.h"
#include "Application/Script/Binding/NovelObjectPictureScript.h"
#include "Application/Script/Binding/NovelOverRayTextScript.h"
#include "Application/Script/Binding/NovelSystemMessageScript.h"
#include "Application/Script/Binding/NovelTextScript.h"
#include "Application/Script/HelperScript.h"
#include "Application/Script/ScriptWrapper.h"

namespace act {

ScriptLinkerAction::ScriptLinkerAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      wrapper_(std::make_shared<script::ScriptWrapper>()),
      scripts_(std::make_shared<component::GOScriptComponent>()) {}

ScriptLinkerAction::~ScriptLinkerAction() {
    wrapper_->close();
    scripts_.reset();
    wrapper_.reset();
}

void ScriptLinkerAction::start() {
    wrapper_->open();
    component::ObjectActionComponent* actions = getComponent();
    // The bindings in their fixed order; the others join at their places as they are built.
    scripts_->addScript<script::HelperScript>(getHandler());
    // sound, item
    auto* novel = findSibling<NovelAction>();
    scripts_->addScript<script::NovelModelScript>(novel);
    scripts_->addScript<script::NovelTextScript>(novel);
    scripts_->addScript<script::NovelOverRayTextScript>(novel);
    scripts_->addScript<script::NovelSystemMessageScript>(novel);
    scripts_->addScript<script::NovelObjectPictureScript>(novel);
    // player
    scripts_->addScript<script::GOPlayerMoveScript>(actions);
    scripts_->addScript<script::GONpcScript>(actions);
    // minion, boss
    scripts_->addBulletScripts(actions);
    scripts_->callAll(wrapper_->getState());
    wrapper_->doString(scripts_->getText());
}

void ScriptLinkerAction::draw() {
    if constexpr (kDebugSwitch) {
        // The error list is drawn by the debug overlay's font once it exists.
    }
}

}  // namespace act
