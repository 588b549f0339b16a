#pragma once
// Compiling and linking GLSL programs, shared by every renderer of the layer.
#include <string>

namespace LibHelper::gl {

// One shader stage; 0 when it does not compile (the log goes to stderr).
unsigned compileShader(unsigned kind, const std::string& source, const std::string& name);
// A program of two compiled stages, which stay alive; 0 when it does not link.
unsigned linkProgram(unsigned vertexShader, unsigned fragmentShader, const std::string& name);
// Compiles both stages, links them and drops the stages; 0 on failure.
unsigned buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);

}  // namespace LibHelper::gl
