/*
 * Implements the JSON field readers. Each checks that the record is an object, finds the key, and
 * converts the value only when its type fits, writing the output only on success.
 */
#include "Application/GameObjects/GameObject/JsonRecord.h"

#include <cmath>
#include <limits>

#include "Common/Log.h"

namespace obj {

const nlohmann::json* recordMember(const nlohmann::json& object, std::size_t i) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(std::to_string(i));
    // The pointer refers into the object and is valid only while that object lives unchanged.
    return it == object.end() ? nullptr : &*it;
}

bool recordIntValue(const nlohmann::json& value, int& out) {
    if (value.is_boolean()) {
        out = value.get<bool>() ? 1 : 0;
        return true;
    }
    if (value.is_number_integer()) {
        // Unsigned values are checked before the signed path, so one above the int64 range is not
        // read as negative; 3000000000 fails either way.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    if (value.is_number_float()) {
        // Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2. NaN, infinities and values
        // past the int range fail.
        const double t = std::trunc(value.get<double>());
        if (!std::isfinite(t) || t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(t);
        return true;
    }
    return false;
}

bool readRecordInt(const nlohmann::json& record, const char* key, int& out) {
    if (!record.is_object()) return false;
    const auto it = record.find(key);
    return it != record.end() && recordIntValue(*it, out);
}

bool readRecordBool(const nlohmann::json& record, const char* key, bool& out) {
    if (!record.is_object()) return false;
    const auto it = record.find(key);
    // This reader is strict: a number such as 1 is not taken as true here, unlike in
    // readRecordInt.
    if (it == record.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool readRecordString(const nlohmann::json& record, const char* key, std::string& out) {
    if (!record.is_object()) return false;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

void logRecordProblem(const std::string& text) { kwlog::write(kwlog::Level::Warning, kwlog::Area::Game, text); }

}  // namespace obj
