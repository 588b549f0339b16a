#pragma once
// What the stage editors share for writing their lists: the file name of an
// export and the merge of the current stage's list into the loaded document.
#include <string>

#include <nlohmann/json.hpp>

#include "library/LibHelper/LibHelperSystem.h"

namespace res {
class EventData;
}

namespace act {

// "Y-M-D hms" with every number unpadded: 7 March 2024 at 9:05:05 is "2024-3-7 955".
std::string exportStamp(const LibHelper::DateTime& t);

// Chooses the path of each export of one editor. Exports within one second
// replace each other; an export never replaces a file written at another
// time, which may share its name (9:05:50 and 9:55:00 both give "955"): it
// becomes "<stamp>-2", "-3", ...
class ExportNamer {
public:
    std::string next(const std::string& folder, const std::string& extension);

private:
    bool hasLast_ = false;
    LibHelper::DateTime last_{};
    std::string lastPath_;
};

struct ExportResult {
    bool written = false;
    std::string path;
    // What the editor shows: where the list went, or why it did not.
    std::string message;
};

// Writes a copy of the data document with doc[listsKey][stage][listKey] = list.
// The document is parsed first when nobody has yet; a missing or empty file
// gives a new document, one that does not read refuses the export.
ExportResult exportStageList(res::EventData& data, const char* listsKey, const char* listKey, int stage,
                             const nlohmann::json& list, ExportNamer& namer, const std::string& folder);

// The document as the editors write it: indent 4, keys sorted, non-ASCII text as it is.
std::string listDocumentText(const nlohmann::json& document);

}  // namespace act
