/*
 * Checks GOScriptComponent with a recording Binding. Scripts keep the order they were added in,
 * and the component owns them and deletes them in that order. callAll binds each one in order, and
 * their texts are joined as separate do-end blocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Component/GOScriptComponent.h"

namespace {

// Global, so the destructors can still record into it after the component's scope ends; cleared at
// the start of the test.
std::vector<std::string> journal;

class Binding : public script::GameObjectScript {
public:
    explicit Binding(std::string name) : name_(std::move(name)) {}
    ~Binding() override { journal.push_back("delete " + name_); }
    void bindToState(lua_State* state) override { journal.push_back(name_ + (state ? " bound" : " null")); }
    std::string getText() const override { return name_ + " = 1\n"; }

private:
    std::string name_;
};

TEST(GOScriptComponent, ListsBindingsInOrderAndOwnsThem) {
    journal.clear();
    lua_State* state = luaL_newstate();
    {
        component::GOScriptComponent c;
        Binding* first = c.addScript<Binding>("A");
        c.addScript<Binding>("B");
        EXPECT_EQ(first->getOwner(), &c);
        EXPECT_EQ(c.size(), 2u);
        // Each text in a block of its own, so their locals never add up.
        EXPECT_EQ(c.getText(), "do\nA = 1\nend\ndo\nB = 1\nend\n");
        c.callAll(state);
    }
    lua_close(state);
    EXPECT_EQ(journal, (std::vector<std::string>{"A bound", "B bound", "delete A", "delete B"}));
    // A component with no scripts gives empty text.
    EXPECT_EQ(component::GOScriptComponent().getText(), "");
}

}  // namespace
