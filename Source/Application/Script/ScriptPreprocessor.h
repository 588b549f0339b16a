#pragma once
// Turns the game's script dialect ("@" directives, "::" entry points, brace blocks, difficulty
// lists) into plain Lua. Plain text replacement in a fixed order per script kind: patterns also
// match inside strings and comments, and one rule's output is the next rule's input.
#include <cstddef>
#include <string>
#include <vector>

namespace script {

class ScriptPreprocessor {
public:
    // Applies the rule list of the kind (ScriptKind); the timeline kind and unknown kinds change nothing.
    static void preprocess(std::string& text, int kind);
    // As preprocess, and gives the line of the input that each line of the result comes from
    // (lines[n - 1] for line n; made text counts as the line it replaces). Empty when every
    // line stays where it was.
    static void preprocess(std::string& text, int kind, std::vector<int>& lines);

    static void preprocessGeneric(std::string& text);
    static void preprocessPlayerShoot(std::string& text);
    static void preprocessBullet(std::string& text);
    static void preprocessBossBullet(std::string& text);
    static void preprocessMinionOperator(std::string& text);
    static void preprocessTalk(std::string& text);
    static void preprocessWord(std::string& text);

    // Every occurrence; the search resumes just past the matched pattern.
    static void replaceAll(std::string& text, const std::string& pattern, const std::string& replacement,
                           std::size_t start = 0);
    // Every occurrence; the search resumes just past the inserted replacement.
    static void replaceAllPastReplacement(std::string& text, const std::string& pattern,
                                          const std::string& replacement, std::size_t start = 0);

    static void replaceAliases(std::string& text);
    static void replaceTimeDirectives(std::string& text);
    static void replaceFloatLists(std::string& text);
    static void replaceIntegerLists(std::string& text);

    static void rewriteBlocks(std::string& text);
    static void spaceBlockBrace(std::string& text);
    static void spaceIfParenthesis(std::string& text);
    static void rewriteIfBlocks(std::string& text);
    static void rewriteLoops(std::string& text);
    // "@->index" → "loop_index", the last block rule.
    static void replaceLoopIndex(std::string& text);

    static void expandIncludeMinionBullet(std::string& text);
    static void expandIncludeMinionMover(std::string& text);
    static void expandMinionScriptBullets(std::string& text);
    static void expandMinionScriptShotTranses(std::string& text);
    static void expandMinionScriptLaserTranses(std::string& text);
    static void expandMinionScriptMovers(std::string& text);

    // A minion table expands to at most this many entries; larger counts are cut there.
    static constexpr int kMaxMinionEntries = 1000;
    // Minion tables expand only while the text stays within this size (a real operator file
    // expands to a few hundred kilobytes).
    static constexpr std::size_t kMaxExpandedBytes = std::size_t(2) << 20;
    // Sets the size minion tables expand within on the calling thread (kMaxExpandedBytes until
    // set); a harness that runs many texts keeps each one small.
    static void setExpansionLimit(std::size_t bytes);

private:
    // The boss attack rules that match within a line, in their order.
    static void bossBulletLineRules(std::string& text);
    // The block rules after the two spacing rules.
    static void rewriteSpacedBlocks(std::string& text);
    // As rewriteSpacedBlocks, for a text whose "@->index" are replaced already.
    static void rewriteSpacedBlocksAfterLoopIndex(std::string& text);
};

}  // namespace script
