#pragma once
// Internal to the platform layer: what the game itself reads in shader text before and
// after the GL compiler has it.
#include <cstdint>
#include <string>
#include <vector>

namespace LibHelper::shaders {

// The largest shader file the game compiles.
inline constexpr std::size_t kMaxShaderBytes = std::size_t(1) << 20;

// A shader file's bytes as the text for the compiler; false (and a reason) for an empty file,
// one over the size limit, or one holding a zero byte, which would end the text early.
bool shaderSource(const std::vector<uint8_t>& bytes, std::string& source, std::string& error);

// The slot a uniform block or sampler name ends in ("tex2" -> 2, "Params[0]" -> -1): up to
// three digits, else -1.
int uniformSlot(std::string name);

}  // namespace LibHelper::shaders
