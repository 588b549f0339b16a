#include "Application/Script/Binding/NovelTextScript.h"

#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/Script/Binding/NovelScriptText.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

// Shared by every instance and null until a construction, which keeps NovelTextFunc inert until
// then.
act::NovelAction* NovelTextScript::novel_ = nullptr;
bool NovelTextScript::sceneFlag_ = false;

NovelTextScript::NovelTextScript(act::NovelAction* novel) {
    createWrapper();
    novel_ = novel;
}

void NovelTextScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("NovelTextFunc", &NovelTextScript::NovelTextFunc);
}

int NovelTextScript::NovelTextFunc(lua_State* state) {
    using C = NovelTextCode;
    if (!sceneFlag_ || novel_ == nullptr || !novel_->getText()) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    obj::GONovelText& box = *novel_->getText();
    switch (static_cast<C>(stack.toInteger(-1))) {
        case C::NOVEL_TEXT_SET_BOX: box.activate(); break;
        case C::NOVEL_TEXT_HIDE_BOX: box.hideBox(); break;
        case C::NOVEL_TEXT_SET_DIRECTION: box.setWindowStyle(stack.toInteger(-2)); break;
        case C::NOVEL_TEXT_SET_X: box.setX(stack.toFloat(-2)); break;
        case C::NOVEL_TEXT_SET_Y: box.setY(stack.toFloat(-2)); break;
        // A nil or non-text name reads as empty.
        case C::NOVEL_TEXT_SET_NAME: box.setName(novelText(state, -2)); break;
        case C::NOVEL_TEXT_SET_NAME_COLOR:
            // setNameColor(r, g, b) pushes b, g, r, leaving r at -2, g at -3 and b at -4.
            box.setNameColour(stack.toInteger(-2), stack.toInteger(-3), stack.toInteger(-4));
            break;
        case C::NOVEL_TEXT_SERIF_TEXT: {
            // setSerifText(id, text) pushes text and then id, so id sits at -2 and text at -3; a
            // negative id breaks out before the box is activated.
            const int line = stack.toInteger(-2);
            if (line < 0) break;
            box.activate();
            box.setLine(line, novelText(state, -3));
            break;
        }
        case C::NOVEL_TEXT_TEXT_COLOR: {
            // setSerifColor(id, r, g, b) leaves id at -2 and r, g, b at -3 to -5.
            const int line = stack.toInteger(-2);
            if (line < 0) break;
            box.setColour(line, stack.toInteger(-3), stack.toInteger(-4), stack.toInteger(-5));
            break;
        }
        case C::NOVEL_TEXT_SET_TYPE: box.setIndex(stack.toInteger(-2)); break;
        default: break;
    }
    return returnTop(state);
}

std::string NovelTextScript::getText() const { return kNovelTextTable.luaText(ScriptConstantForm::Global) + preludeText(); }

const char* NovelTextScript::preludeText() {
    return "NovelText={}\n"
           "function NovelText.setBox()\n    NovelTextFunc(FUNC_NOVEL_TEXT_SET_BOX)\nend\n"
           "function NovelText.hideBox()\n    NovelTextFunc(FUNC_NOVEL_TEXT_HIDE_BOX)\nend\n"
           "function NovelText.setDirection(type)\n    NovelTextFunc(type, FUNC_NOVEL_TEXT_SET_DIRECTION)\nend\n"
           "function NovelText.setX(x)\n    NovelTextFunc(x, FUNC_NOVEL_TEXT_SET_X)\nend\n"
           "function NovelText.setY(y)\n    NovelTextFunc(y, FUNC_NOVEL_TEXT_SET_Y)\nend\n"
           "function NovelText.setName(name)\n    NovelTextFunc(name, FUNC_NOVEL_TEXT_SET_NAME)\nend\n"
           "function NovelText.setNameColor(r, g, b)\n    NovelTextFunc(b, g, r, FUNC_NOVEL_TEXT_SET_NAME_COLOR)\nend\n"
           "function NovelText.setSerifText(id, text)\n    NovelTextFunc(text, id, FUNC_NOVEL_TEXT_SERIF_TEXT)\nend\n"
           "function NovelText.setSerifColor(id, r, g, b)\n"
           "    NovelTextFunc(b, g, r, id, FUNC_NOVEL_TEXT_TEXT_COLOR)\nend\n"
           "function NovelText.setType(type)\n    NovelTextFunc(type, FUNC_NOVEL_TEXT_SET_TYPE)\nend\n"
           "function NovelText.getTottaly()\nend\n"
           "function NovelText.setSerifTextInfo(text1, text2, text3)\n"
           "    NovelText.setSerifText(0, text1)\n"
           "    NovelText.setSerifText(1, text2)\n"
           "    NovelText.setSerifText(2, text3)\n"
           "end\n"
           "function NovelText.setSerifSimpleInfo(name, text1, text2, text3)\n"
           "    NovelText.setName(name)\n"
           "    NovelText.setSerifTextInfo(text1, text2, text3)\n"
           "end\n"
           "function NovelText.setSerifAllInfo(direction_type, name, text1, text2, text3)\n"
           "    NovelText.setDirection(direction_type)\n"
           "    NovelText.setSerifSimpleInfo(name, text1, text2, text3)\n"
           "end\n";
}

}  // namespace script
