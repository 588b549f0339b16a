#include "Application/Script/Binding/NovelOverRayTextScript.h"

#include "Application/GameObjects/GONovel/GONovelOverRayText.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/Script/Binding/NovelScriptText.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

act::NovelAction* NovelOverRayTextScript::novel_ = nullptr;
bool NovelOverRayTextScript::sceneFlag_ = false;

NovelOverRayTextScript::NovelOverRayTextScript(act::NovelAction* novel) {
    createWrapper();
    novel_ = novel;
}

void NovelOverRayTextScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("NovelOverRayTextFunc", &NovelOverRayTextScript::NovelOverRayTextFunc);
}

int NovelOverRayTextScript::NovelOverRayTextFunc(lua_State* state) {
    using C = NovelOverRayCode;
    // The box is tested here, so the switch can take a reference without a null check.
    if (!sceneFlag_ || novel_ == nullptr || !novel_->getOverRayText()) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    obj::GONovelOverRayText& box = *novel_->getOverRayText();
    switch (static_cast<C>(stack.toInteger(-1))) {
        case C::NOVEL_OVER_RAY_TEXT_HIDE_BOX: box.setActive(false); break;
        case C::NOVEL_OVER_RAY_TEXT_TEXT_LINE: {
            const int line = stack.toInteger(-2);
            // A negative line is ignored and leaves the box as it was, neither shown nor changed.
            if (line < 0) break;
            // setTextLine activates the whole box before writing, while addTextLine below calls
            // show for that one line instead.
            box.activate();
            box.setLine(line, novelText(state, -3));
            break;
        }
        case C::NOVEL_OVER_RAY_ADD_TEXT_TEXT_LINE: {
            const int line = stack.toInteger(-2);
            if (line < 0) break;
            box.show(line);
            box.setLine(line, novelText(state, -3));
            break;
        }
        case C::NOVEL_OVER_RAY_POSITION:
            // position(x, y) pushes y first, so x is at -2 and y at -3; z is fixed at 0.
            box.setPosition(Vec3(stack.toFloat(-2), stack.toFloat(-3), 0.0f));
            break;
        default: break;
    }
    return returnTop(state);
}

std::string NovelOverRayTextScript::getText() const {
    return kNovelOverRayTable.luaText(ScriptConstantForm::Global) + preludeText();
}

const char* NovelOverRayTextScript::preludeText() {
    return "NovelOverRayText={}\n"
           "function NovelOverRayText.hideBox()\n    NovelOverRayTextFunc(FUNC_NOVEL_OVER_RAY_TEXT_HIDE_BOX)\nend\n"
           "function NovelOverRayText.setTextLine(id, text)\n"
           "    NovelOverRayTextFunc(text, id, FUNC_NOVEL_OVER_RAY_TEXT_TEXT_LINE)\nend\n"
           "function NovelOverRayText.addTextLine(id, text)\n"
           "    NovelOverRayTextFunc(text, id, FUNC_NOVEL_OVER_RAY_ADD_TEXT_TEXT_LINE)\nend\n"
           "function NovelOverRayText.position(x, y)\n    NovelOverRayTextFunc(y, x, FUNC_NOVEL_OVER_RAY_POSITION)\nend\n"
           "function NovelOverRayText.setOverText(text1, text2, text3, text4, text5, text6, text7, text8)\n"
           "    NovelOverRayText.setTextLine(0, text1)\n"
           "    NovelOverRayText.setTextLine(1, text2)\n"
           "    NovelOverRayText.setTextLine(2, text3)\n"
           "    NovelOverRayText.setTextLine(3, text4)\n"
           "    NovelOverRayText.setTextLine(4, text5)\n"
           "    NovelOverRayText.setTextLine(5, text6)\n"
           "    NovelOverRayText.setTextLine(6, text7)\n"
           "    NovelOverRayText.setTextLine(7, text8)\n"
           "end\n";
}

}  // namespace script
