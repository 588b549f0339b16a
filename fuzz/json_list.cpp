// A JSON data list as the game reads it: parsed, then every member read as a weapon
// record of the weapon list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLog.h"
#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"
#include "Resource/Data/JsonList.h"

// Each member is read alike: a few kilobytes of list reach every reader path.
constexpr size_t kMaxInput = 1 << 14;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    if (size > kMaxInput) return 0;
    const nlohmann::json document =
        res::parseJsonText(std::string(reinterpret_cast<const char*>(data), size), "/json_data/fuzz.json");
    if (res::isEmptyDocument(document)) return 0;
    int n = 0;
    for (const auto& member : document.items()) {
        if (++n > 64) break;
        obj::GOWeaponStatus status;
        obj::GOWeaponStatusGenerator::generate(status, member.value());
    }
    return 0;
}
