/*
 * Reads and writes user-data documents. Bytes come from LibHelper and are unscrambled with the
 * repeating key unless the debug switch is on; they are then parsed and checked by the caller's
 * predicate. A refused file is moved aside and reported as null. Writing dumps the document and
 * scrambles it the same way, so the two directions are inverse.
 */
#include "Resource/UserData/SaveData.h"

#include <cstdio>

#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "Resource/Data/JsonReader.h"
#include "Resource/UserData/ScrambleKey.h"
#include "library/LibHelper/LibHelper.h"

namespace res {

namespace {

// The key's terminating null byte is not part of the key.
constexpr size_t kKeyLength = sizeof(kUserDataKey) - 1;

// Moved aside rather than copied, so the next start reads no damaged file and says nothing.
// `damage`: what is wrong with the document.
void moveBadFileAside(const std::string& name, const std::string& damage) {
    std::string why;
    // An empty result means the move did not happen, and `why` holds the reason; the file then
    // stays where it was.
    const std::string moved = LibHelper::moveUserDataAside(name, why);
    if (!moved.empty())
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Resource,
                      "user data \"%s\" is damaged; using defaults, moved to %s (%s)", name.c_str(), moved.c_str(),
                      damage.c_str());
    else
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Resource,
                      "user data \"%s\" is damaged; using defaults, and it stays at %s (cannot move it aside: %s) (%s)",
                      name.c_str(), LibHelper::userDataPath(name).c_str(), why.c_str(), damage.c_str());
}

}  // namespace

std::string SaveData::scramble(const std::string& text) {
    std::string out(text.size(), '\0');
    // Byte i uses key byte i % kKeyLength, so with a 15-byte key, byte 15 of the text reuses key
    // byte 0.
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^
                                   static_cast<unsigned char>(kUserDataKey[i % kKeyLength]));
    if (debugSwitch()) {
        // With the debug switch on, the scrambled bytes are also printed as \x escapes.
        std::printf("16進数表現: ");
        for (unsigned char c : out) std::printf("\\x%02x", c);
        std::fflush(stdout);
    }
    return out;
}

nlohmann::json SaveData::readDocument(const std::string& name,
                                      const std::function<bool(const nlohmann::json&)>& wellFormed, bool* damaged) {
    if (damaged) *damaged = false;
    const std::string bytes = LibHelper::readUserData(name);
    // A missing or empty file reads as no document and is not flagged as damaged.
    if (bytes.empty()) return nullptr;
    // The debug switch must match between writing and reading, because the same bytes are taken as
    // plain text in one mode and as scrambled in the other.
    const std::string text = debugSwitch() ? bytes : scramble(bytes);
    std::string why;
    nlohmann::json document = readJson(text, &why);
    if (document.is_discarded() || !wellFormed(document)) {
        moveBadFileAside(name, why.empty() ? "not the values the game keeps there" : why);
        if (damaged) *damaged = true;
        return nullptr;
    }
    return document;
}

bool SaveData::writeDocument(const std::string& name, const nlohmann::json& document) {
    // error_handler_t::replace writes invalid UTF-8 in strings as U+FFFD instead of throwing, so
    // the dump itself does not fail.
    const std::string text = document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    return LibHelper::writeUserData(name, debugSwitch() ? text : scramble(text));
}

}  // namespace res
