#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditCharaTagAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditItemAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSaveAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneCounterAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditScriptLoadAction.h"

namespace act {

void NovelEdittorAction::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<NovelEditScriptLoadAction>();
    component->addAction<NovelEditSceneItemListAction>();
    component->addAction<NovelEditCharaTagAction>();
    component->addAction<NovelEditItemAction>();
    component->addAction<NovelEditSceneCounterAction>();
    component->addAction<NovelEditGUIWiewChangeAction>();
    component->addAction<NovelEditSaveAction>();
    component->addAction<EditterPlayerInfoAction>();
}

}  // namespace act
