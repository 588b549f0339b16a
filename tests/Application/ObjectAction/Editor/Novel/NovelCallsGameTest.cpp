/*
 * Builds one event scene out of every call the editor's function list can write, runs it in the
 * game scene, and expects the script wrapper to report no Lua errors. sampleCall turns each listed
 * entry into call text by giving each argument a sample value chosen by its kind. The test loads
 * the template script into the source cache and adds a HERO tag line before ID_MAX so that the tag
 * values resolve. It then writes the calls as the body of scene 0, runs the event for five
 * updates, and puts the cached text back afterwards.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncodeList.h"
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "GameScene.h"

namespace {

using NovelCalls = kwtest::GameSceneTest;

// One call of an entry with sample values: the first choice, the script's one tag, 1, a text.
std::string sampleCall(const act::NovelFunctionEntry& entry) {
    // Values are pushed in argument order, so the built call's positions line up with the entry's
    // labels.
    std::vector<std::string> values;
    // An entry without labels gets no values at all, which makes buildCallText write a bare call
    // such as "ScoreStart()".
    if (!entry.argumentLabels.empty())
        for (const auto& argument : entry.arguments) {
            switch (argument.kind) {
                // Kind 2 takes its first listed value, or the Lua nil when the choice list is
                // empty.
                case 2: values.push_back(argument.choiceValues.empty() ? "nil" : argument.choiceValues[0]); break;
                case 3: values.push_back("HERO"); break;
                case 4: values.push_back("1"); break;
                // The quoted text holds a comma and an escaped quote, so each text argument also
                // checks quoting inside a running script.
                case 5: values.push_back(act::NovelScriptText::quoteText("a, \"b\"")); break;
                default: break;
            }
        }
    return act::NovelScriptText::buildCallText(entry.callHead, entry.multiLine, values);
}

// Every call the editor can write, in a script made from the template, runs on the sample tree
// without a Lua error.
TEST_F(NovelCalls, EveryListedCallRunsFromTheTemplate) {
    act::NovelFunctionEncodeList::build();
    const std::string path = "/Script/Event/template.lua";
    const int index = script::ScriptSourceCache::load(path, script::ScriptKind::Talk);
    ASSERT_GE(index, 0);
    // The same trailing 6 is passed to each text and replaceText call on this cache entry.
    const std::string original = script::ScriptSourceCache::text(index, 6);
    std::vector<std::string> lines;
    for (const auto& entry : act::NovelFunctionEncodeList::entries())
        if (entry.callHead != "ChangeArea(") lines.push_back(sampleCall(entry));  // it would leave the stage
    std::string text = original;
    // The tag line is inserted at the tab before ID_MAX, so it lands inside the tag block and
    // ahead of the scene calls that use HERO.
    const std::size_t block = text.find("\tID_MAX");
    ASSERT_NE(block, std::string::npos);
    text.insert(block, "\tHERO = 0\n");
    const auto section = act::NovelScriptText::findScene(text, 0);
    const auto written = act::NovelScriptText::replaceSceneBody(
        text, section.start, act::NovelScriptText::orderSceneLines(lines) + "\n\tChara.create_ID(ID_MAX)");
    // replaceSceneBody gives no value when it cannot place the body, and then nothing would run.
    ASSERT_TRUE(written);
    script::ScriptSourceCache::replaceText(index, *written, 6);

    auto* wrapper = find<act::ScriptLinkerAction>()->getScriptWrapper();
    // Errors are cleared first so that only the ones raised by this run are compared.
    wrapper->clearErrors();
    find<act::EventAreaAction>()->runEventScript(path, Vec3());
    updates(5);
    EXPECT_EQ(wrapper->getErrors(), std::vector<std::string>{});
    // Restoring the cached text keeps later tests loading the template as it was.
    script::ScriptSourceCache::replaceText(index, original, 6);
}

}  // namespace
