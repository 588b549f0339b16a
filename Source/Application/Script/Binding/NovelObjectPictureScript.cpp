/*
 * Exposes ObjectPictureFunc so novel scripts can show a picture slot held by the novel action at a
 * point with a type, or close it with or without a fade, plus the ObjectPicture wrappers and
 * picture key constants. Codes outside 0 to OBJECT_PICTURE_DESPAWN_NO_FADE and slots outside the
 * picture list end the call unchanged, as does a closed scene gate or a missing novel action. The
 * action pointer is a static that the last binding built overwrites.
 */
#include "Application/Script/Binding/NovelObjectPictureScript.h"

#include "Application/GameObjects/GONovel/GONovelObjectPicture.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/NovelKeys.h"

namespace script {

act::NovelAction* NovelObjectPictureScript::novel_ = nullptr;
bool NovelObjectPictureScript::sceneFlag_ = false;

NovelObjectPictureScript::NovelObjectPictureScript(act::NovelAction* novel) {
    createWrapper();
    novel_ = novel;
}

void NovelObjectPictureScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("ObjectPictureFunc", &NovelObjectPictureScript::ObjectPictureFunc);
}

int NovelObjectPictureScript::ObjectPictureFunc(lua_State* state) {
    using C = ObjectPictureCode;
    if (!sceneFlag_ || novel_ == nullptr) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    const auto code = static_cast<C>(stack.toInteger(-1));
    if (codeOf(code) < 0 || codeOf(code) > codeOf(C::OBJECT_PICTURE_DESPAWN_NO_FADE)) return returnTop(state);
    const int slot = stack.toInteger(-2);
    const auto pictures = novel_->getObjectPictures();
    if (slot < 0 || slot >= static_cast<int>(pictures.size())) return returnTop(state);
    obj::GONovelObjectPicture& picture = *pictures[static_cast<std::size_t>(slot)];
    switch (code) {
        // spawn(id, x, y, type) pushes the type first, so x is at -3, y at -4 and the type at -5.
        case C::OBJECT_PICTURE_SPAWN: picture.spawn(stack.toFloat(-3), stack.toFloat(-4), stack.toInteger(-5)); break;
        case C::OBJECT_PICTURE_DESPAWN: picture.close(); break;
        case C::OBJECT_PICTURE_DESPAWN_NO_FADE: picture.closeNow(); break;
        default: break;
    }
    return returnTop(state);
}

std::string NovelObjectPictureScript::getText() const {
    std::string text = kObjectPictureTable.luaText(ScriptConstantForm::Global);
    // Key rows append as name = id lines after the global constants; the wrappers come last.
    for (const IdName& row : OBJECT_PICTURE_KEYS) text += std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    return text + preludeText();
}

const char* NovelObjectPictureScript::preludeText() {
    return "ObjectPicture={}\n"
           "function ObjectPicture.spawn(id, x, y, type)\n"
           "    ObjectPictureFunc(type, y, x, id, FUNC_OBJECT_PICTURE_SPAWN)\nend\n"
           "function ObjectPicture.despawn(id)\n    ObjectPictureFunc(id, FUNC_OBJECT_PICTURE_DESPAWN)\nend\n"
           "function ObjectPicture.despawnNoFade(id)\n"
           "    ObjectPictureFunc(id, FUNC_OBJECT_PICTURE_DESPAWN_NO_FADE)\nend\n";
}

}  // namespace script
