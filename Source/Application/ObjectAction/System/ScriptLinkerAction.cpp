#include "Application/ObjectAction/System/ScriptLinkerAction.h"

#include "Application/Component/GOScriptComponent.h"
#include "Common/DebugSwitch.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/Script/Binding/GOBossScript.h"
#include "Application/Script/Binding/GOItemScript.h"
#include "Application/Script/Binding/GOMinionScript.h"
#include "Application/Script/Binding/GOPlayerScript.h"
#include "Application/Script/Binding/SoundScript.h"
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
    scripts_->addScript<script::SoundScript>(actions);
    scripts_->addScript<script::GOItemScript>(findSibling<Item2DAction>());
    // novel model, novel text, novel overlay text, novel system message, novel object picture
    scripts_->addScript<script::GOPlayerScript>(findSibling<PlayerAction>());
    // player movement, NPC movement
    scripts_->addScript<script::GOMinionScript>(findSibling<MinionAction>());
    scripts_->addScript<script::GOBossScript>(actions);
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
