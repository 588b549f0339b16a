/*
 * Owns the scene's script wrapper and its binding component. start() opens the state and adds each
 * binding with the action or service it wraps. It then hands the state to every binding and runs
 * the component's collected text. draw() only shows the wrapper's errors when the debug switch is
 * on.
 */
#include "Application/ObjectAction/System/ScriptLinkerAction.h"

#include <string>

#include "Application/Component/GOScriptComponent.h"
#include "Common/DebugSwitch.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/Script/Binding/GOBossScript.h"
#include "Application/Script/Binding/GOItemScript.h"
#include "Application/Script/Binding/GOMinionScript.h"
#include "Application/Script/Binding/GONpcScript.h"
#include "Application/Script/Binding/GOPlayerMoveScript.h"
#include "Application/Script/Binding/GOPlayerScript.h"
#include "Application/Script/Binding/NovelModelScript.h"
#include "Application/Script/Binding/NovelObjectPictureScript.h"
#include "Application/Script/Binding/NovelOverRayTextScript.h"
#include "Application/Script/Binding/NovelSystemMessageScript.h"
#include "Application/Script/Binding/NovelTextScript.h"
#include "Application/Script/Binding/SoundScript.h"
#include "Application/Script/HelperScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

ScriptLinkerAction::ScriptLinkerAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      wrapper_(std::make_shared<script::ScriptWrapper>()),
      scripts_(std::make_shared<component::GOScriptComponent>()) {}

ScriptLinkerAction::~ScriptLinkerAction() {
    wrapper_->close();
    scripts_.reset();
    // scripts_ is released before wrapper_.
    wrapper_.reset();
}

void ScriptLinkerAction::start() {
    // The state must be open before callAll hands it to the bindings.
    wrapper_->open();
    component::ObjectActionComponent* actions = getComponent();
    // The bindings in their fixed order; the others join at their places as they are built.
    scripts_->addScript<script::HelperScript>(getHandler());
    scripts_->addScript<script::SoundScript>(actions);
    // Each findSibling result is passed on as found, including null when that sibling is absent.
    scripts_->addScript<script::GOItemScript>(findSibling<Item2DAction>());
    // One lookup feeds all five novel bindings.
    auto* novel = findSibling<NovelAction>();
    scripts_->addScript<script::NovelModelScript>(novel);
    scripts_->addScript<script::NovelTextScript>(novel);
    scripts_->addScript<script::NovelOverRayTextScript>(novel);
    scripts_->addScript<script::NovelSystemMessageScript>(novel);
    scripts_->addScript<script::NovelObjectPictureScript>(novel);
    scripts_->addScript<script::GOPlayerScript>(findSibling<PlayerAction>());
    scripts_->addScript<script::GOPlayerMoveScript>(actions);
    scripts_->addScript<script::GONpcScript>(actions);
    scripts_->addScript<script::GOMinionScript>(findSibling<MinionAction>());
    scripts_->addScript<script::GOBossScript>(actions);
    // The bullet bindings come last, added through the component's own helper.
    scripts_->addBulletScripts(actions);
    // Every binding receives the state before the collected text runs, so that text runs after all
    // bindings are linked.
    scripts_->callAll(wrapper_->getState());
    wrapper_->doString(scripts_->getText());
}

void ScriptLinkerAction::draw() {
    if (debugSwitch()) {
        std::string text;
        // Errors are joined with no separator.
        for (const std::string& error : wrapper_->getErrors()) text += error;
        auto resources = getResourceList();
        const auto* fonts = resources ? resources->at<res::FontImage>(res::SLOT_FONT_IMAGE) : nullptr;
        // Without the font list the font handle is -1 and the text is still drawn, not skipped.
        const int font = fonts != nullptr ? fonts->getFont(res::FontImage::LORE) : -1;
        LibHelper::drawString(0, 0, text, LibHelper::getColor(255, 0, 0), font, 0, 0);
    }
}

}  // namespace act
