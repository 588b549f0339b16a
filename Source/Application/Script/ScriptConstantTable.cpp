/*
 * Writes a constant table's rows as Lua assignment lines, in the table's own form or in another.
 */
#include "Application/Script/ScriptConstantTable.h"

namespace script {

std::string ScriptConstantTable::luaText() const { return luaText(form); }

std::string ScriptConstantTable::luaText(ScriptConstantForm lineForm) const {
    // With a row {3, SHOT}, Local gives "local FUNC_SHOT = 3\n", Global gives "FUNC_SHOT = 3\n"
    // and Bare gives "SHOT = 3\n".
    const char* head = lineForm == ScriptConstantForm::Local    ? "local FUNC_"
                       : lineForm == ScriptConstantForm::Global ? "FUNC_"
                                                                : "";
    std::string out;
    for (const ScriptConstantRow& row : rows) {
        out += head;
        out += row.name;
        out += " = ";
        out += std::to_string(row.id);
        out += '\n';
    }
    return out;
}

}  // namespace script
