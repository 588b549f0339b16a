/*
 * Tests the GameObjectScript base and the stack convention its bindings share. A binding is called
 * as Func(values..., index, flag, code): the code sits on top of the Lua stack, the set flag below
 * it, the object index below that and the values further down. PoolScript follows that convention
 * over a static array. The tests check the base's empty defaults, that binding points the shared
 * wrapper at the state, and that each call returns one value from the top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "Application/Script/GameObjectScript.h"

using script::GameObjectScript;
using script::ScriptWrapper;

namespace {

// The binding is destroyed through a unique_ptr to the base, so the base's destructor must be
// virtual for PoolScript's to run.
static_assert(std::has_virtual_destructor_v<GameObjectScript>);

// A binding over a pool of three values, following the stack convention.
class PoolScript : public GameObjectScript {
public:
    // Static so the static PoolFunc, which Lua calls without an object, can reach them; their
    // values persist across tests in the process.
    static inline float pool[3] = {};
    static inline int lastCode = -1;

    void bindToState(lua_State* state) override {
        // Points the shared wrapper at the state being bound; the test checks this right after
        // binding.
        getWrapper()->setState(state);
        stackOf(state).registerFunction("PoolFunc", &PoolScript::PoolFunc);
    }
    // The local code is declared before the function that uses it, so Lua resolves the name to
    // that local.
    std::string getText() const override { return "local FUNC_POOL_VALUE = 1\nfunction PoolValue(i) return PoolFunc(i, false, FUNC_POOL_VALUE) end\n"; }

    static int PoolFunc(lua_State* state) {
        ScriptWrapper stack = stackOf(state);
        lastCode = getFuncCode(state);
        const int index = getObjectIndex(state);
        // Only code 1 with an index in 0..2 touches the pool; anything else falls through to
        // returnTop.
        if (lastCode == 1 && index >= 0 && index < 3) {
            // For PoolFunc(10, 2.5, 1, true, code) this stores 2.5 - 10 = -7.5 into pool[1].
            if (getSetFlag(state))
                pool[index] = stack.toFloat(-4) - stack.toFloat(-5);  // last value at -4
            else
                stack.pushFloat(pool[index]);
        }
        // Returns one value from the top: the pushed float after a read, otherwise whatever is on
        // top, which is the code for a call with arguments.
        return returnTop(state);
    }
};

TEST(GameObjectScript, BaseDoesNothingAndKeepsItsOwner) {
    std::unique_ptr<GameObjectScript> base = std::make_unique<GameObjectScript>();
    EXPECT_EQ(base->getText(), "");
    base->bindToState(nullptr);
    EXPECT_EQ(base->getOwner(), nullptr);
    // The cast pointer is only stored and compared here, not used as an object.
    auto* owner = reinterpret_cast<component::GOScriptComponent*>(base.get());
    base->setOwner(owner);
    EXPECT_EQ(base->getOwner(), owner);
}

TEST(GameObjectScript, BindingsReadCodeFlagIndexAndValuesAndReturnOneResult) {
    // Creates the shared wrapper that bindToState then points at the new state.
    GameObjectScript::createWrapper();
    ScriptWrapper lua;
    lua.open();
    std::unique_ptr<GameObjectScript> binding = std::make_unique<PoolScript>();
    binding->bindToState(lua.getState());
    EXPECT_EQ(GameObjectScript::getWrapper()->getState(), lua.getState());
    lua.doString(binding->getText() +
                 "set_result = PoolFunc(10, 2.5, 1, true, FUNC_POOL_VALUE)\n"
                 "read = PoolValue(1)\n"
                 "outside = PoolFunc(9, false, FUNC_POOL_VALUE)\n"
                 "missing = PoolFunc(1, false, FUNC_POOL_MISSPELT)\n"
                 "return set_result, read, outside, missing, PoolFunc()");
    EXPECT_TRUE(lua.getErrors().empty());
    EXPECT_EQ(lua.toInteger(-5), 1);   // a setter yields the code
    EXPECT_FLOAT_EQ(lua.toFloat(-4), 2.5f - 10.0f);
    EXPECT_EQ(lua.toInteger(-3), 1);   // an index outside the pool is ignored
    EXPECT_EQ(lua.toInteger(-2), 0);   // nil code reads as 0: nothing pushed, nil argument returned
    EXPECT_FALSE(lua.toBoolean(-1));   // no arguments at all: one nil result
    // The last call passed no arguments, so its code read as 0.
    EXPECT_EQ(PoolScript::lastCode, 0);
    lua.close();
}

}  // namespace
