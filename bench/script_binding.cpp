// Cost of one Lua-to-C binding round trip through "HelperFunc".
#include <chrono>
#include <cstdio>

#include "Application/GameMasterHandler.h"
#include "Application/Script/HelperScript.h"
#include "Application/Script/ScriptWrapper.h"

namespace {

double secondsOf(script::ScriptWrapper& lua, const char* chunk) {
    const auto start = std::chrono::steady_clock::now();
    lua.doString(chunk);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

}  // namespace

int main() {
    constexpr int kCalls = 2000000;
    GameMasterHandler handler(nullptr);
    script::HelperScript helper(&handler);
    script::ScriptWrapper lua;
    lua.open();
    helper.bindToState(lua.getState());
    lua.doString(helper.getText());

    const std::string n = std::to_string(kCalls);
    const std::string empty = "local x = 0 for i = 1, " + n + " do x = x + i end";
    const std::string direct = "local x = 0 for i = 1, " + n + " do x = x + HelperFunc(i, FUNC_HELPER_FABS) end";
    const std::string wrapped = "local x = 0 for i = 1, " + n + " do x = x + fabs_(i) end";
    const double base = secondsOf(lua, empty.c_str());
    const double call = secondsOf(lua, direct.c_str());
    const double prelude = secondsOf(lua, wrapped.c_str());
    if (!lua.getErrors().empty()) {
        std::fprintf(stderr, "%s", lua.getErrors()[0].c_str());
        return 1;
    }
    std::printf("binding round trip (HelperFunc from Lua, loop cost removed): %.1f ns per call\n",
                (call - base) * 1e9 / kCalls);
    std::printf("through the prelude wrapper fabs_:                          %.1f ns per call\n",
                (prelude - base) * 1e9 / kCalls);
    lua.close();
    return 0;
}
