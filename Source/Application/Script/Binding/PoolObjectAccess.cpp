#include "Application/Script/Binding/PoolObjectAccess.h"

namespace script::pool {

std::string preludePair(const std::string& table, const std::string& cursor, const std::string& func,
                        const std::string& code, const char* name, const char* param, const char* getter) {
    std::string t;
    if (param != nullptr) {
        t += "function " + table + ".set" + name + "(" + param + ")\n";
        t += "    " + func + "(" + param + ", " + cursor + ", true, " + code + ")\n";
        t += "end\n";
    }
    if (getter != nullptr) {
        t += "function " + table + "." + getter + name + "(id)\n";
        t += "    " + cursor + " = id\n";
        t += "    return " + func + "(id, false, " + code + ")\n";
        t += "end\n";
    }
    return t;
}

}  // namespace script::pool
