/*
 * Turns the text of an opened data list into a JSON document. parseJsonList reads the file, closes
 * it and hands the text to parseJsonText. parseJsonText runs the text through readJson and turns
 * any failure into null, with one error line in the log. isEmptyDocument is the test a user
 * applies to decide whether a document still has to be parsed.
 */
#include "Resource/Data/JsonList.h"

#include <cstdio>

#include "Common/Log.h"
#include "Resource/Data/JsonReader.h"
#include "library/LibHelper/LibHelper.h"

namespace res {

nlohmann::json parseJsonList(int* file, const std::string& path, bool* unreadable) {
    // The file is closed on every path, because a failed parse returns a null document and never
    // leaves this function early.
    nlohmann::json document = parseJsonText(LibHelper::readLines(*file), path, unreadable);
    LibHelper::closeFile(file);
    return document;
}

nlohmann::json parseJsonText(const std::string& text, const std::string& path, bool* unreadable) {
    nlohmann::json document;
    // A file of nothing but blanks is as empty as a missing one.
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        std::string why;
        document = readJson(text, &why);
        if (document.is_discarded() || !document.is_object()) {
            // readJson leaves why empty when the text parsed but its top value is not an object,
            // so the type is named instead; the text "[1,2]" gives "its top value is array".
            if (why.empty()) why = std::string("its top value is ") + document.type_name();
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Resource, "data list %s is not a JSON object (%s); left empty",
                          LibHelper::resourcePath(path).c_str(), why.c_str());
            // Null, not the parsed array or discarded value, so a broken list looks to callers
            // just like an empty file.
            document = nullptr;
            if (unreadable) *unreadable = true;
        }
    }
    return document;
}

bool isEmptyDocument(const nlohmann::json& document) {
    // An object or array that holds members counts as filled, and a scalar such as 3 is never
    // empty here.
    return document.is_null() || ((document.is_object() || document.is_array()) && document.empty());
}

}  // namespace res
