// A user-data document as the game reads it, the first byte picking which: the
// configuration, the global progress or a play slot. Scrambling is a byte-wise
// XOR, so the input is taken as the unscrambled text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLog.h"
#include "Resource/Data/JsonReader.h"
#include "Resource/UserData/ConfigData.h"
#include "Resource/UserData/GrobalDataInfo.h"
#include "Resource/UserData/PlayDocument.h"

constexpr size_t kMaxInput = 1 << 16;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    if (size == 0 || size > kMaxInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const nlohmann::json document = res::readJson(text);
    if (document.is_discarded()) return 0;
    switch (data[0] % 3) {
        case 0:
            if (res::ConfigData::isWellFormed(document)) {
                res::ConfigData::readInt(document, "bgm_vol", 100);
                res::ConfigData::readInt(document, "window_size", 1);
                res::ConfigData::isEmpty(document);
            }
            break;
        case 1: {
            res::GrobalDataInfo info;
            info.fromJson(document);
            (void)info.toJson().dump();
            break;
        }
        default:
            if (!res::isEmptyPlayDocument(document)) res::isWellFormedPlayDocument(document);
            break;
    }
    // Written back as the game writes a document.
    (void)document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
