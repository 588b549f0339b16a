#pragma once
// The first binding of every scene: "HelperFunc" gives scripts the difficulty, random numbers,
// single-precision maths and the loading of further script files through the source cache;
// its prelude defines the loaders, the play-field constants and the small utility functions.
#include <string>
#include <vector>

#include "Application/Script/GameObjectScript.h"

class GameMasterHandler;

namespace script {

class HelperScript : public GameObjectScript {
public:
    // The handler whose difficulty scripts read; the newest helper's handler serves all calls.
    explicit HelperScript(GameMasterHandler* handler);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static std::string preludeText();
    static int HelperFunc(lua_State* state);
    // Loads the path at -2 through the source cache for the kind and runs it.
    static void includeFile(lua_State* state, int kind);
    // Runs a cached text; its results or its error stay on the stack, nothing is recorded.
    static void aflDoFile(lua_State* state, const std::string& text, const std::string& chunkName,
                          const std::vector<int>& lines = {});

private:
    static GameMasterHandler* handler_;
};

}  // namespace script
