/*
 * Exposes the 2D item pool to Lua through ItemFunc and the Item table. Its two functions spawn an
 * item and set the spin of the item last spawned. The action pointer is static, so the binding
 * constructed last is the one ItemFunc uses.
 */
#include "Application/Script/Binding/GOItemScript.h"

#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/Script/Binding/PoolObjectAccess.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/ItemKinds.h"

namespace script {

act::Item2DAction* GOItemScript::itemAction_ = nullptr;

GOItemScript::GOItemScript(act::Item2DAction* items) {
    createWrapper();
    itemAction_ = items;
}

void GOItemScript::bindToState(lua_State* state) { pool::bind(state, "ItemFunc", &GOItemScript::ItemFunc); }

// No object index: the values start at -3 under a flag that is not read.
int GOItemScript::ItemFunc(lua_State* state) {
    using C = ItemCode;
    ScriptWrapper stack = stackOf(state);
    switch (static_cast<C>(getFuncCode(state))) {
        // Item.spawn(x, y, item, is_tool) reverses its arguments onto the stack: x at -3, y at -4,
        // the kind at -5 and is_tool at -6. The returned slot becomes item_number.
        case C::ITEM_SPAWN:
            if (itemAction_ != nullptr)
                stack.pushNumber(itemAction_->spawnItem(stack.toFloat(-3), stack.toFloat(-4), stack.toInteger(-5),
                                                        stack.toBoolean(-6)));
            break;
        case C::ITEM_ROTA: {
            // A slot outside the pool (a full pool's spawn leaves -1) spins nothing.
            if (itemAction_ == nullptr) break;
            // Item.setRota passes item_number at -3 and the spin flag at -4.
            const int slot = stack.toInteger(-3);
            const auto items = itemAction_->getItems();
            if (slot < 0 || slot >= static_cast<int>(items.size())) break;
            items[static_cast<std::size_t>(slot)]->setSpin(stack.toBoolean(-4));
            break;
        }
        default:
            break;
    }
    return returnTop(state);
}

namespace {

const char* const kPrelude =
    "item_number = -1\n"
    "Item={}\n"
    "function Item.spawn(x, y, item, is_tool)\n"
    "    item_number = ItemFunc(is_tool, item, y, x, false, FUNC_ITEM_SPAWN)\n"
    "end\n"
    "function Item.setRota(is_rota)\n"
    "    ItemFunc(is_rota, item_number, false, FUNC_ITEM_ROTA)\n"
    "end\n";

}  // namespace

std::string GOItemScript::getText() const {
    // Code lines come first, then the item kind names, then the prelude that uses both.
    return kItemTable.luaText() + pool::idLines(ITEM_KINDS) + kPrelude;
}

}  // namespace script
