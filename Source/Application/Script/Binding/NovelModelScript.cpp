/*
 * Exposes NovelModelFunc so novel scripts can drive the character models held by the novel action:
 * show or hide them, set pose, face and motion states, and place, size or move them. A call names
 * a model by its slot in the action's model list and an operation by a code on top of the stack;
 * both are checked before any value is read. The novel action sits in a static pointer that the
 * last binding built overwrites, and the scene flag gates every call. getText adds the code
 * constants as globals, the character keys and the NovelModel wrappers, including composite
 * helpers such as summon and statusFace.
 */
#include "Application/Script/Binding/NovelModelScript.h"

#include "Application/GameObjects/GONovel/GONovelModel.h"
#include "Application/GameObjects/GONovel/NovelModelFacialEffect.h"
#include "Application/GameObjects/GONovel/NovelModelMotionAnimation.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/NovelKeys.h"

namespace script {

act::NovelAction* NovelModelScript::novel_ = nullptr;
bool NovelModelScript::sceneFlag_ = false;

NovelModelScript::NovelModelScript(act::NovelAction* novel) {
    createWrapper();
    novel_ = novel;
}

void NovelModelScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("NovelModelFunc", &NovelModelScript::NovelModelFunc);
}

int NovelModelScript::NovelModelFunc(lua_State* state) {
    using C = NovelModelCode;
    if (!sceneFlag_ || novel_ == nullptr) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    const auto code = static_cast<C>(stack.toInteger(-1));
    // Codes run from 0 up to NOVEL_MODEL_SET_MOVE, the last one the switch handles; anything
    // outside is dropped before the slot is read.
    if (codeOf(code) < 0 || codeOf(code) > codeOf(C::NOVEL_MODEL_SET_MOVE)) return returnTop(state);
    // The slot is tested before any value is read.
    const int slot = stack.toInteger(-2);
    const auto models = novel_->getModels();
    // With four models, slots 0 to 3 pass, while slot 4 or -1 ends the call.
    if (slot < 0 || slot >= static_cast<int>(models.size())) return returnTop(state);
    obj::GONovelModel& model = *models[static_cast<std::size_t>(slot)];
    switch (code) {
        // Wrappers push the id just before the code, so the slot sits at -2 and the first value at
        // -3; setFlag(id, flag) leaves the flag at -3.
        case C::NOVEL_MODEL_FLAG: model.setActive(stack.toBoolean(-3)); break;
        case C::NOVEL_MODEL_SUMMON: model.activate(); break;
        case C::NOVEL_MODEL_DESUMMON: model.setActive(false); break;
        case C::NOVEL_MODEL_FACIAL_EFFECT:
            // The offsets are whole numbers, passed on as floats.
            model.getFacialEffect()->start(stack.toInteger(-3), static_cast<float>(stack.toInteger(-4)),
                                           static_cast<float>(stack.toInteger(-5)));
            break;
        case C::NOVEL_MODEL_BACK_SIDE: model.setBackSide(stack.toBoolean(-3)); break;
        case C::NOVEL_MODEL_SET_TYPE: model.setIndex(stack.toInteger(-3)); break;
        case C::NOVEL_MODEL_SET_POS:
            // setPos(id, x, y) pushes y first, so x is at -3 and y at -4.
            model.setX(stack.toFloat(-3));
            model.setY(stack.toFloat(-4));
            break;
        case C::NOVEL_MODEL_SET_SIZE: model.setSize(stack.toFloat(-3)); break;
        case C::NOVEL_MODEL_SET_BODY_STATE: model.setBodyState(stack.toInteger(-3)); break;
        case C::NOVEL_MODEL_SET_EYE_STATE: model.setEyeState(stack.toInteger(-3)); break;
        case C::NOVEL_MODEL_SET_BROW_STATE: model.setEyeBrowState(stack.toInteger(-3)); break;
        case C::NOVEL_MODEL_SET_MOUTH_STATE: model.setMouthState(stack.toInteger(-3)); break;
        // setMotion(id, type, time) leaves the type at -3 and the time at -4.
        case C::NOVEL_MODEL_SET_MOTION_STATE: model.getMotion()->start(stack.toInteger(-3), stack.toInteger(-4)); break;
        case C::NOVEL_MODEL_SET_MOVE: {
            // The time is in seconds.
            obj::GameObjectMover2D& mover = model.getMover();
            // setMove(id, x, y, time) puts x at -3, y at -4 and the time at -5; the time is
            // multiplied by 60, so 2 becomes 120.
            mover.setTarget(stack.toFloat(-3), stack.toFloat(-4), stack.toInteger(-5) * 60);
            mover.start();
            break;
        }
        default: break;
    }
    return returnTop(state);
}

std::string NovelModelScript::getText() const {
    std::string text = kNovelModelTable.luaText(ScriptConstantForm::Global);
    // Each key row becomes one Lua assignment line, its name, " = ", its id and a newline,
    // appended after the constant table.
    for (const IdName& row : NOVEL_CHARA_KEYS) text += std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    return text + preludeText();
}

const char* NovelModelScript::preludeText() {
    // summon chains setSummon, setType, setPos and setSize, the tab separating two statements on
    // one line; the brow, eye, mouth and back functions return their argument unchanged, so
    // scripts can label values in calls like statusFace.
    return "NovelModel={}\n"
           "function NovelModel.setFlag(id, flag)\n    NovelModelFunc(flag, id, FUNC_NOVEL_MODEL_FLAG)\nend\n"
           "function NovelModel.setSummon(id)\n    NovelModelFunc(id, FUNC_NOVEL_MODEL_SUMMON)\nend\n"
           "function NovelModel.desummon(id)\n    NovelModelFunc(id, FUNC_NOVEL_MODEL_DESUMMON)\nend\n"
           "function NovelModel.setFacialEffect(id, type, x, y)\n"
           "    NovelModelFunc(y, x, type, id, FUNC_NOVEL_MODEL_FACIAL_EFFECT)\nend\n"
           "function NovelModel.setBack(id, flag)\n    NovelModelFunc(flag, id, FUNC_NOVEL_MODEL_BACK_SIDE)\nend\n"
           "function NovelModel.setType(id, type)\n    NovelModelFunc(type, id, FUNC_NOVEL_MODEL_SET_TYPE)\nend\n"
           "function NovelModel.setPos(id, x, y)\n    NovelModelFunc(y, x, id, FUNC_NOVEL_MODEL_SET_POS)\nend\n"
           "function NovelModel.setSize(id, size)\n    NovelModelFunc(size, id, FUNC_NOVEL_MODEL_SET_SIZE)\nend\n"
           "function NovelModel.setBody(id, state)\n    NovelModelFunc(state, id, FUNC_NOVEL_MODEL_SET_BODY_STATE)\nend\n"
           "function NovelModel.setEye(id, state)\n    NovelModelFunc(state, id, FUNC_NOVEL_MODEL_SET_EYE_STATE)\nend\n"
           "function NovelModel.setBrow(id, state)\n    NovelModelFunc(state, id, FUNC_NOVEL_MODEL_SET_BROW_STATE)\nend\n"
           "function NovelModel.setMouth(id, state)\n"
           "    NovelModelFunc(state, id, FUNC_NOVEL_MODEL_SET_MOUTH_STATE)\nend\n"
           "function NovelModel.setMotion(id, type, time)\n"
           "    NovelModelFunc(time, type, id, FUNC_NOVEL_MODEL_SET_MOTION_STATE)\nend\n"
           "function NovelModel.setMove(id, x, y, time)\n"
           "    NovelModelFunc(time, y, x, id, FUNC_NOVEL_MODEL_SET_MOVE)\nend\n"
           "function NovelModel.summon(id, type, x, y, size)\n"
           "   NovelModel.setSummon(id)\n"
           "   NovelModel.setType(id, type)\tNovelModel.setPos(id, x, y)\n"
           "   NovelModel.setSize(id, size)\n"
           "end\n"
           "function NovelModel.statusFace(id, brow, eye, mouth)\n"
           "   NovelModel.setBrow(id, brow)\n"
           "   NovelModel.setEye(id, eye)\n"
           "   NovelModel.setMouth(id, mouth)\n"
           "end\n"
           "function NovelModel.statusMouthAndBack(id, mouth, is_back)\n"
           "   NovelModel.setMouth(id, mouth)\n"
           "   NovelModel.setBack(id, is_back)\n"
           "end\n"
           "function NovelModel.statusAll(id, brow, eye, mouth, is_back)\n"
           "   NovelModel.statusFace(id, brow, eye, mouth)\n"
           "   NovelModel.setBack(id, is_back)\n"
           "end\n"
           "function brow(num)\n    return num\nend\n"
           "function eye(num)\n    return num\nend\n"
           "function mouth(num)\n    return num\nend\n"
           "function back(num)\n    return num\nend\n";
}

}  // namespace script
