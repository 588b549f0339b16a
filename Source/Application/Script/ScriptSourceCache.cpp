/*
 * Keeps one slot per script kind in a function-local static array; load reads a file, uuid-encodes
 * it, preprocesses it for its kind and appends path, text and line map at the same position, so
 * one index addresses all three. reloadAll rereads every stored path in place, and replaceText
 * swaps a text in as given. Lookups with an unknown kind or an index out of range fall back to
 * static empty values.
 */
#include "Application/Script/ScriptSourceCache.h"

#include <array>

#include "Application/Utility/Uuids.h"
#include "Application/Script/ScriptPreprocessor.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace script {

namespace {

// Built on first use, so other files' static initialisers can call the cache safely in any order.
std::array<ScriptSourceSlot, kScriptKindCount>& slots() {
    static std::array<ScriptSourceSlot, kScriptKindCount> all;
    return all;
}

bool validKind(int kind) { return kind >= 0 && kind < kScriptKindCount; }

}  // namespace

const ScriptSourceSlot& ScriptSourceCache::slot(int kind) {
    static const ScriptSourceSlot none;
    // The empty slot makes text and lines fail their bounds check and return "" or an empty map.
    return validKind(kind) ? slots()[static_cast<std::size_t>(kind)] : none;
}

std::string ScriptSourceCache::readFile(const std::string& path, int kind, std::vector<int>& lines) {
    lines.clear();
    int handle = LibHelper::openResource(path);
    if (handle == 0) return {};
    std::string text = LibHelper::readLines(handle);
    LibHelper::closeFile(&handle);
    if (text.empty()) return text;
    // Encoding comes first, so every preprocessing rule sees the encoded text.
    text = app::encodeUuids(text);
    ScriptPreprocessor::preprocess(text, kind, lines);
    return text;
}

int ScriptSourceCache::load(const std::string& path, int kind) {
    if (!validKind(kind)) return -1;
    ScriptSourceSlot& s = slots()[static_cast<std::size_t>(kind)];
    // Exact string comparison: two spellings of one file are cached as two entries.
    for (std::size_t i = 0; i < s.paths.size(); ++i)
        if (s.paths[i] == path) return static_cast<int>(i);
    std::vector<int> lines;
    std::string text = readFile(path, kind, lines);
    if (text.empty()) return -1;
    s.paths.push_back(path);
    s.texts.push_back(std::move(text));
    s.lines.push_back(std::move(lines));
    return static_cast<int>(s.paths.size()) - 1;
}

void ScriptSourceCache::reloadAll() {
    for (int kind = 0; kind < kScriptKindCount; ++kind) {
        ScriptSourceSlot& s = slots()[static_cast<std::size_t>(kind)];
        s.texts.clear();
        s.lines.clear();
        for (const std::string& path : s.paths) {
            std::vector<int> lines;
            // Pushed even when the file now reads empty, keeping texts and lines aligned with
            // paths.
            s.texts.push_back(readFile(path, kind, lines));
            s.lines.push_back(std::move(lines));
        }
    }
}

void ScriptSourceCache::replaceText(int index, const std::string& text, int kind) {
    if (!validKind(kind)) return;
    ScriptSourceSlot& s = slots()[static_cast<std::size_t>(kind)];
    if (index < 0 || static_cast<std::size_t>(index) >= s.texts.size()) return;
    s.texts[static_cast<std::size_t>(index)] = text;
    // An empty map means the text's lines are taken as the file's own.
    s.lines[static_cast<std::size_t>(index)].clear();
}

const std::string& ScriptSourceCache::text(int index, int kind) {
    static const std::string empty;
    const ScriptSourceSlot& s = slot(kind);
    if (index < 0 || static_cast<std::size_t>(index) >= s.texts.size()) return empty;
    return s.texts[static_cast<std::size_t>(index)];
}

const std::vector<int>& ScriptSourceCache::lines(int index, int kind) {
    static const std::vector<int> none;
    const ScriptSourceSlot& s = slot(kind);
    if (index < 0 || static_cast<std::size_t>(index) >= s.lines.size()) return none;
    return s.lines[static_cast<std::size_t>(index)];
}

void ScriptSourceCache::clearForTesting() {
    for (ScriptSourceSlot& s : slots()) s = {};
}

}  // namespace script
