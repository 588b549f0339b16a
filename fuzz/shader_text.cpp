// A shader file as the game reads it: the text check before the GL compiler, then every
// name in it read for the uniform slot it ends in, as names come back from the compiler.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "library/LibHelper/ShaderText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    std::string source, error;
    if (!LibHelper::shaders::shaderSource(std::vector<uint8_t>(data, data + size), source, error)) return 0;
    std::string name;
    int names = 0;
    for (size_t i = 0; i <= source.size() && names < 256; ++i) {
        const char c = i < source.size() ? source[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '[' || c == ']') {
            name.push_back(c);
        } else if (!name.empty()) {
            LibHelper::shaders::uniformSlot(name);
            name.clear();
            ++names;
        }
    }
    return 0;
}
