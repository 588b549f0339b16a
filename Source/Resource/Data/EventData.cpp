/*
 * Holds one event data file. load opens it and clears the unreadable flag, and getParsed parses it
 * lazily whenever the stored document is still empty.
 */
#include "Resource/Data/EventData.h"

#include "Resource/Data/JsonList.h"
#include "Resource/ResourceFiles.h"

namespace res {

void EventData::load() {
    file_ = files::openDataFile(path_);
    unreadable_ = false;
}

void EventData::parse() {
    nlohmann::json document = parseJsonList(&file_, path_, &unreadable_);
    // A null result keeps the previous document, so a later getParsed tries parsing again.
    if (!document.is_null()) document_ = std::move(document);
}

const nlohmann::json& EventData::getParsed() {
    if (isEmptyDocument(document_)) parse();
    return document_;
}

}  // namespace res
