/*
 * Lets Lua scripts drive the novel system-message box through one C function, SystemMessageFunc,
 * whose last argument picks the action. The prelude's SystemMessage functions push their arguments
 * in reverse before the code, so the code sits at -1 and the first argument at -2. The novel
 * action and the scene flag are class-wide statics: each construction replaces the action, and
 * EventScript opens or closes the flag per scene, so a call outside an open scene changes nothing.
 * getText joins the code constants and the prelude into one Lua text.
 */
#include "Application/Script/Binding/NovelSystemMessageScript.h"

#include "Application/GameObjects/GONovel/GONovelSystemMessage.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/Script/Binding/NovelScriptText.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

// Class-wide so the plain C function can reach it; the newest construction wins, and while it is
// null every call returns untouched.
act::NovelAction* NovelSystemMessageScript::novel_ = nullptr;
bool NovelSystemMessageScript::sceneFlag_ = false;

NovelSystemMessageScript::NovelSystemMessageScript(act::NovelAction* novel) {
    createWrapper();
    novel_ = novel;
}

void NovelSystemMessageScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("SystemMessageFunc", &NovelSystemMessageScript::SystemMessageFunc);
}

int NovelSystemMessageScript::SystemMessageFunc(lua_State* state) {
    using C = SystemMessageCode;
    // Gated calls return the same way as the normal end, so to Lua they look like calls that ran.
    if (!sceneFlag_ || novel_ == nullptr || !novel_->getSystemMessage()) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    obj::GONovelSystemMessage& box = *novel_->getSystemMessage();
    switch (static_cast<C>(stack.toInteger(-1))) {
        case C::SYSTEM_MESSAGE_SET_BOX: box.activate(); break;
        case C::SYSTEM_MESSAGE_HIDE_BOX: box.close(); break;
        case C::SYSTEM_MESSAGE_TEXT: {
            // Ten texts, the first at -2; empty ones leave no blank line.
            box.activate();
            std::string message;
            int count = 0;
            // setText pushes text10 first and text1 last, so text1 sits at -2 and text10 at -11.
            // Example: setText("a", nil, "b") reads "a", an empty text, "b" and seven more
            // empties, giving "a\nb".
            for (int index = -2; index >= -11; --index) {
                const std::string text = novelText(state, index);
                if (text.empty()) continue;
                if (count > 0) message += "\n";
                message += text;
                ++count;
            }
            box.setText(message);
            break;
        }
        case C::SYSTEM_MESSAGE_TEXT_COLOR:
            // setColor(r, g, b) pushes b, g, r, so r is at -2, g at -3 and b at -4.
            box.setColour(stack.toInteger(-2), stack.toInteger(-3), stack.toInteger(-4));
            break;
        default: break;
    }
    return returnTop(state);
}

std::string NovelSystemMessageScript::getText() const {
    return kSystemMessageTable.luaText(ScriptConstantForm::Global) + preludeText();
}

const char* NovelSystemMessageScript::preludeText() {
    // setMessage shows the box and then sets the text, though setText activates the box on its own
    // as well.
    return "SystemMessage={}\n"
           "function SystemMessage.setBox()\n    SystemMessageFunc(FUNC_SYSTEM_MESSAGE_SET_BOX)\nend\n"
           "function SystemMessage.hideBox()\n    SystemMessageFunc(FUNC_SYSTEM_MESSAGE_HIDE_BOX)\nend\n"
           "function SystemMessage.setText(text1, text2, text3, text4, text5, text6, text7, text8, text9, text10)\n"
           "    SystemMessageFunc(text10, text9, text8, text7, text6, text5, text4, text3, text2, text1, "
           "FUNC_SYSTEM_MESSAGE_TEXT)\nend\n"
           "function SystemMessage.setColor(r, g, b)\n    SystemMessageFunc(b, g, r, FUNC_SYSTEM_MESSAGE_TEXT_COLOR)\nend\n"
           "function SystemMessage.setMessage(text1, text2, text3, text4, text5, text6, text7, text8, text9, text10)\n"
           "    SystemMessage.setBox()\n"
           "    SystemMessage.setText(text1, text2, text3, text4, text5, text6, text7, text8, text9, text10)\n"
           "end\n";
}

}  // namespace script
