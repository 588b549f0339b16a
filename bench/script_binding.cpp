// Cost of one Lua-to-C binding round trip through "HelperFunc", beside a bare C
// function of the same signature, and of the C++-to-Lua callback path that runs
// a mover per bullet (one batch per pass, as the bullet actions run it), beside a
// bare protected call with the same arguments.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/Script/HelperScript.h"
#include "Application/Script/ScriptWrapper.h"

namespace {

// What a binding does at the least: read the value under the code, push one result.
int bareFabs(lua_State* state) {
    lua_pushnumber(state, std::fabs(static_cast<float>(lua_tonumberx(state, -2, nullptr))));
    return 1;
}

double secondsOf(script::ScriptWrapper& lua, const std::string& chunk) {
    const auto start = std::chrono::steady_clock::now();
    lua.doString(chunk);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

template <class F>
double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    constexpr int kCalls = 2000000;
    constexpr int kRounds = 7;
    GameMasterHandler handler(nullptr);
    script::HelperScript helper(&handler);
    script::ScriptWrapper lua;
    lua.open();
    helper.bindToState(lua.getState());
    lua.doString(helper.getText());
    lua.registerFunction("BareFunc", &bareFabs);

    const std::string n = std::to_string(kCalls);
    const std::string empty = "local x = 0 for i = 1, " + n + " do x = x + i end";
    const std::string bare = "local x = 0 for i = 1, " + n + " do x = x + BareFunc(i, FUNC_HELPER_FABS) end";
    const std::string direct = "local x = 0 for i = 1, " + n + " do x = x + HelperFunc(i, FUNC_HELPER_FABS) end";
    const std::string wrapped = "local x = 0 for i = 1, " + n + " do x = x + fabs_(i) end";
    // Rounds alternate the variants so that none has the quieter moments of a shared machine.
    std::vector<double> tBare, tDirect, tWrapped, ratios;
    for (int r = 0; r < kRounds; ++r) {
        const double base = secondsOf(lua, empty);
        const double b = secondsOf(lua, bare) - base;
        const double d = secondsOf(lua, direct) - base;
        tBare.push_back(b * 1e9 / kCalls);
        tDirect.push_back(d * 1e9 / kCalls);
        tWrapped.push_back((secondsOf(lua, wrapped) - base) * 1e9 / kCalls);
        ratios.push_back(d / b);
    }

    // A mover per bullet: the callback path against a bare protected call with the same arguments.
    constexpr int kBullets = 5000, kFrames = 200;
    lua.doString("function mover(id, x, y) end");
    const int ref = lua.refGlobal("mover");
    lua_State* state = lua.getState();
    std::vector<double> tPath, tSingle, tPcall, callRatios;
    for (int r = 0; r < kRounds; ++r) {
        // As the game runs it: one batch per mover pass.
        const double path = secondsOf([&] {
            for (int f = 0; f < kFrames; ++f) {
                script::ScriptWrapper::Batch pass(&lua);
                for (int i = 0; i < kBullets; ++i) lua.callRef({i, 100, 200}, ref);
            }
        });
        // A call on its own, outside any batch.
        const double single = secondsOf([&] {
            for (int f = 0; f < kFrames; ++f)
                for (int i = 0; i < kBullets; ++i) lua.callRef({i, 100, 200}, ref);
        });
        const double pcall = secondsOf([&] {
            for (int f = 0; f < kFrames; ++f)
                for (int i = 0; i < kBullets; ++i) {
                    lua_rawgeti(state, LUA_REGISTRYINDEX, ref);
                    lua_pushnumber(state, i);
                    lua_pushnumber(state, 100);
                    lua_pushnumber(state, 200);
                    lua_pcallk(state, 3, 0, 0, 0, nullptr);
                }
        });
        tPath.push_back(path * 1e9 / (kFrames * kBullets));
        tSingle.push_back(single * 1e9 / (kFrames * kBullets));
        tPcall.push_back(pcall * 1e9 / (kFrames * kBullets));
        callRatios.push_back(path / pcall);
    }
    if (!lua.getErrors().empty()) {
        std::fprintf(stderr, "%s", lua.getErrors()[0].c_str());
        return 1;
    }
    std::printf("medians of %d rounds, loop cost removed:\n", kRounds);
    std::printf("bare C function, same signature:        %6.1f ns per call\n", median(tBare));
    std::printf("binding round trip (HelperFunc):        %6.1f ns per call, %.2fx the bare function (goal <= 1.3x)\n",
                median(tDirect), median(ratios));
    std::printf("through the prelude wrapper fabs_:      %6.1f ns per call\n", median(tWrapped));
    std::printf("mover callback path (callRef, 3 args):  %6.1f ns per bullet, %.2fx a bare protected call (%.1f ns)"
                " (goal <= 1x plus the arguments)\n",
                median(tPath), median(callRatios), median(tPcall));
    std::printf("the same call outside a batch:          %6.1f ns per call\n", median(tSingle));
    std::printf("a trivial mover over %d bullets:      %6.3f ms per frame\n", kBullets, median(tPath) * kBullets / 1e6);
    lua.close();
    return 0;
}
