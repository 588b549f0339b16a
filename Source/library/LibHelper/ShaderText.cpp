/*
 * Turns a shader file's bytes into compiler text after size and zero-byte checks, and reads the
 * slot number at the end of a uniform block or sampler name.
 */
#include "library/LibHelper/ShaderText.h"

#include <algorithm>
#include <cctype>

namespace LibHelper::shaders {

bool shaderSource(const std::vector<uint8_t>& bytes, std::string& source, std::string& error) {
    source.clear();
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    if (bytes.size() > kMaxShaderBytes) {
        error = "larger than " + std::to_string(kMaxShaderBytes >> 20) + " MB";
        return false;
    }
    if (std::find(bytes.begin(), bytes.end(), uint8_t(0)) != bytes.end()) {
        error = "holds a zero byte (not shader text)";
        return false;
    }
    source.assign(bytes.begin(), bytes.end());
    return true;
}

int uniformSlot(std::string name) {
    if (const size_t bracket = name.find('['); bracket != std::string::npos) name.erase(bracket);
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    // No trailing digits, or more than three, gives -1, so stoi sees at most three digits:
    // "Params[0]" is cut to "Params", which gives -1.
    if (i == name.size() || name.size() - i > 3) return -1;
    return std::stoi(name.substr(i));
}

}  // namespace LibHelper::shaders
