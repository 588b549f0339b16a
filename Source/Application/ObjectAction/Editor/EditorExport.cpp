/*
 * Builds the path and the text of an editor export, and merges one stage's list into a copy of the
 * loaded data document. ExportNamer::next reuses its last path within the same second. Otherwise
 * it stamps the current time and appends "-2", "-3" and so on until no file of that name exists.
 * exportStageList walks doc[listsKey][stage][listKey], creates any null level as an object and
 * refuses any other non-object level through refused. It then writes the text from
 * listDocumentText to the chosen path.
 */
#include "Application/ObjectAction/Editor/EditorExport.h"

#include "Common/DebugSwitch.h"
#include "Resource/Data/EventData.h"
#include "Resource/Data/JsonList.h"

namespace act {

namespace {

// Compares every field down to the second, so two calls within the same second count as the same
// moment.
bool sameSecond(const LibHelper::DateTime& a, const LibHelper::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// A refusal keeps written false and path empty, and the same reason goes both to the message the
// editor shows and to the debug log.
ExportResult refused(const std::string& why) {
    ExportResult r;
    r.message = "書き出せませんでした: " + why;
    debugLog("export failed: " + why);
    return r;
}

}  // namespace

// Only the date parts are separated; hour, minute and second are joined with no separator and no
// padding.
std::string exportStamp(const LibHelper::DateTime& t) {
    return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) + " " +
           std::to_string(t.hour) + std::to_string(t.minute) + std::to_string(t.second);
}

std::string ExportNamer::next(const std::string& folder, const std::string& extension) {
    const LibHelper::DateTime now = LibHelper::getDateTime();
    // Within the same second the earlier path comes back without a fileExists check, so a second
    // export in that second overwrites the first.
    if (hasLast_ && sameSecond(now, last_)) return lastPath_;
    const std::string base = folder + exportStamp(now);
    std::string path = base + extension;
    // Example: if "<stamp>.json" and "<stamp>-2.json" both exist, n tries 2 and then 3, and the
    // path ends in "-3.json".
    for (int n = 2; LibHelper::fileExists(path); ++n) path = base + "-" + std::to_string(n) + extension;
    hasLast_ = true;
    last_ = now;
    lastPath_ = path;
    return path;
}

std::string listDocumentText(const nlohmann::json& document) {
    // Bytes that are not UTF-8 are replaced rather than thrown over.
    return document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

ExportResult exportStageList(res::EventData& data, const char* listsKey, const char* listKey, int stage,
                             const nlohmann::json& list, ExportNamer& namer, const std::string& folder) {
    // Stage 0 loads no lists, so nobody may have parsed the document yet: without
    // it the export would hold this stage only and drop every other one.
    if (res::isEmptyDocument(data.getDocument())) data.parse();
    // A document that does not read is refused rather than replaced by a fresh object, so the
    // other stages' lists in it are never overwritten.
    if (data.isUnreadable()) return refused("the loaded list is not readable JSON");
    nlohmann::json doc = data.getDocument();
    // A null document, as from a missing or empty file, starts as an empty object.
    if (doc.is_null()) doc = nlohmann::json::object();
    if (!doc.is_object()) return refused("the loaded list is not a JSON object");
    nlohmann::json& lists = doc[listsKey];
    if (lists.is_null()) lists = nlohmann::json::object();
    if (!lists.is_object()) return refused(std::string("\"") + listsKey + "\" is not an object");
    // Stage keys are decimal strings: stage 3 is stored under doc[listsKey]["3"].
    nlohmann::json& entry = lists[std::to_string(stage)];
    if (entry.is_null()) entry = nlohmann::json::object();
    if (!entry.is_object()) return refused("stage " + std::to_string(stage) + " is not an object");
    entry[listKey] = list;

    ExportResult r;
    // The path is chosen only after every check has passed, so a refused export consumes no file
    // name.
    r.path = namer.next(folder, ".json");
    if (!LibHelper::writeTextFile(r.path, listDocumentText(doc))) return refused("cannot write " + r.path);
    r.written = true;
    r.message = "書き出しました: " + r.path;
    return r;
}

}  // namespace act
