#include <gtest/gtest.h>

#include <lua.hpp>

#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "Application/Component/GOScriptComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/BossBulletScript.h"
#include "Application/Script/EventScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "SampleText.h"
#include "SampleTree.h"
#include "TestSupport.h"

namespace {

// Every function reachable from the globals: "name" and "Table.name", one level of tables deep.
// C functions are marked, since a C function the bindings' own texts call is reached through them.
struct Functions {
    std::set<std::string> all;
    std::set<std::string> cFunctions;
};

Functions reachableFunctions(lua_State* state) {
    Functions out;
    lua_pushglobaltable(state);
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -2) == LUA_TSTRING) {
            const std::string name = lua_tostring(state, -2);
            if (lua_isfunction(state, -1)) {
                out.all.insert(name);
                if (lua_iscfunction(state, -1)) out.cFunctions.insert(name);
            } else if (lua_istable(state, -1) && name != "_G" && name != "package") {
                lua_pushnil(state);
                while (lua_next(state, -2) != 0) {
                    if (lua_type(state, -2) == LUA_TSTRING && lua_isfunction(state, -1)) {
                        const std::string member = name + "." + lua_tostring(state, -2);
                        out.all.insert(member);
                        if (lua_iscfunction(state, -1)) out.cFunctions.insert(member);
                    }
                    lua_pop(state, 1);
                }
            }
        }
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return out;
}

// The text without comments and string contents (a call written in a string or a comment is no call).
std::string codeOnly(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "--") == 0) {
            const bool block = text.compare(i + 2, 2, "[[") == 0;
            const std::size_t end = block ? text.find("]]", i) : text.find('\n', i);
            i = end == std::string::npos ? text.size() : end + (block ? 2 : 0);
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i++];
            while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
            ++i;
            out += "\"\"";
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Names called in the code: a name, or a table and a member, followed by an opening parenthesis.
void addCalls(const std::string& code, std::set<std::string>& calls) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (!isNameChar(code[i]) || (i > 0 && (isNameChar(code[i - 1]) || code[i - 1] == '.' || code[i - 1] == ':')))
            continue;
        std::size_t end = i;
        while (end < code.size() && (isNameChar(code[end]) || code[end] == '.')) ++end;
        std::size_t open = end;
        while (open < code.size() && (code[open] == ' ' || code[open] == '\t')) ++open;
        if (open < code.size() && code[open] == '(') calls.insert(code.substr(i, end - i));
        i = end;
    }
}

// Registers what the game registers in one scene's Lua state: the linker's bindings with their
// texts, the event script's constants and prelude, and the boss attack's constants and prelude.
class ExposedFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        // The bullet bindings' text loads a library file of the tree.
        restest::linkSampleTree();
        script::EventScript::resetStaticsForTesting();
        linker = actions.addAction<act::ScriptLinkerAction>();
    }
    void TearDown() override { script::EventScript::resetStaticsForTesting(); }

    kwtest::ScratchDir dir;
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::ScriptLinkerAction* linker = nullptr;
};

TEST_F(ExposedFunctions, EveryOneIsCalledBySomeSampleScript) {
    // The standard libraries as the linker opens them: what is there before the bindings.
    script::ScriptWrapper bare;
    bare.open();
    const Functions standard = reachableFunctions(bare.getState());
    bare.close();

    linker->start();
    script::ScriptWrapper* state = linker->getScriptWrapper();
    ASSERT_TRUE(state->getErrors().empty()) << state->getErrors().front();
    std::string generated = linker->getScriptComponent()->getText();
    {
        script::EventScript event(state, linker->getScriptComponent(), &actions, Vec3(0, 0, 0));
        generated += event.constantsText();
    }
    generated += script::BossBulletScript::constantsText();
    // The constants text of the event and the boss attack, as the game runs it before each file.
    state->doString(generated.substr(linker->getScriptComponent()->getText().size()));
    ASSERT_TRUE(state->getErrors().empty()) << state->getErrors().front();

    const Functions bound = reachableFunctions(state->getState());
    std::set<std::string> calledByTexts;
    addCalls(codeOnly(generated), calledByTexts);
    std::set<std::string> exposed;
    for (const std::string& name : bound.all) {
        // A function of the standard libraries, unless a binding's text defines it anew.
        if (standard.all.count(name) && generated.find("function " + name + "(") == std::string::npos) continue;
        // The dispatchers are reached through the wrappers the bindings' texts define.
        if (bound.cFunctions.count(name) && calledByTexts.count(name)) continue;
        exposed.insert(name);
    }
    ASSERT_GT(exposed.size(), 200u) << "the bindings were not registered";

    std::set<std::string> called;
    int scripts = 0;
    for (const auto& [path, text] : tools::sampleTextFiles()) {
        if (path.rfind("/Script/", 0) != 0 || path.size() < 4 || path.compare(path.size() - 4, 4, ".lua") != 0) continue;
        ++scripts;
        addCalls(codeOnly(text), called);
    }
    ASSERT_GT(scripts, 10);

    std::string unused;
    int count = 0;
    for (const std::string& name : exposed)
        if (!called.count(name)) {
            unused += "  " + name + "\n";
            ++count;
        }
    EXPECT_EQ(count, 0) << count << " of " << exposed.size()
                        << " functions the scripts can call are called by no sample script:\n"
                        << unused;
}

}  // namespace
