/*
 * Builds the Lua prelude texts and kind constants of the pool bindings, and registers a binding's
 * one C function with the shared wrapper.
 */
#include "Application/Script/Binding/PoolObjectAccess.h"

namespace script::pool {

std::string preludePair(const std::string& table, const std::string& cursor, const std::string& func,
                        const std::string& code, const char* name, const char* param, const char* getter) {
    std::string t;
    // The setter pushes value, cursor, true and code, putting the value at -4 and the object index
    // at -3. Example: table "T", cursor "c", func "F", code "K", name "X", param "x" give
    // "function T.setX(x)\n    F(x, c, true, K)\nend\n".
    if (param != nullptr) {
        t += "function " + table + ".set" + name + "(" + param + ")\n";
        t += "    " + func + "(" + param + ", " + cursor + ", true, " + code + ")\n";
        t += "end\n";
    }
    if (getter != nullptr) {
        // The getter first stores id in the cursor, so later setters act on the object last read.
        t += "function " + table + "." + getter + name + "(id)\n";
        t += "    " + cursor + " = id\n";
        t += "    return " + func + "(id, false, " + code + ")\n";
        t += "end\n";
    }
    return t;
}

std::string preludePairs(const std::string& table, const std::string& cursor, const std::string& func,
                         const std::string& prefix, std::span<const PairRow> rows) {
    std::string t;
    // Each row's code is the prefix joined directly to the row's code, with no separator.
    for (const PairRow& row : rows) t += preludePair(table, cursor, func, prefix + row.code, row.name, row.param, row.getter);
    return t;
}

void bind(lua_State* state, const char* name, lua_CFunction function) {
    GameObjectScript::getWrapper()->setState(state);
    GameObjectScript::getWrapper()->registerFunction(name, function);
}

std::string idLines(std::span<const IdName> kinds) {
    std::string t;
    for (const IdName& row : kinds) t += std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    return t;
}

}  // namespace script::pool
