#pragma once
// Script files read once per run and kind, uid-encoded and preprocessed for their kind.
// Callers address a text by kind and index; an index, once given, stays valid for the run.
#include <string>
#include <vector>

namespace script {

enum class ScriptKind : int {
    Generic = 0,
    PlayerShootOperator = 1,
    Bullet = 2,
    BossBullet = 3,
    Timeline = 4,
    MinionOperator = 5,
    Talk = 6,
    Word = 7,
};
inline constexpr int kScriptKindCount = 8;

struct ScriptSourceSlot {
    std::vector<std::string> paths;  // as callers gave them, relative to the data root
    std::vector<std::string> texts;  // preprocessed text of the path at the same position
    // The file's line of each line of the text at the same position; empty when they are the same.
    std::vector<std::vector<int>> lines;
};

class ScriptSourceCache {
public:
    // The kind's slot; an unknown kind gives an empty slot.
    static const ScriptSourceSlot& slot(int kind);
    // Index of the path's text in the kind's slot, reading it on first use; -1 when the file is
    // missing or its text is empty (nothing is stored then, so a later load tries again).
    static int load(const std::string& path, int kind);
    static int load(const std::string& path, ScriptKind kind) { return load(path, static_cast<int>(kind)); }
    // Reads every cached path again; every index keeps its path, a vanished file leaves "".
    static void reloadAll();
    // Puts the text in place as given, without encoding or preprocessing.
    static void replaceText(int index, const std::string& text, int kind);
    // The text at an index, or "" when there is none. The reference lasts until the slot grows:
    // copy it before running a text that may load further files.
    static const std::string& text(int index, int kind);
    // The line map of the text at an index (ScriptPreprocessor::preprocess); empty when its lines
    // are the file's. The reference lasts as the text's does.
    static const std::vector<int>& lines(int index, int kind);

    // Empties every slot (tests only: indexes handed out before become invalid).
    static void clearForTesting();

private:
    static std::string readFile(const std::string& path, int kind, std::vector<int>& lines);
};

}  // namespace script
