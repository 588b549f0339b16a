/*
 * Compiles GLSL stages and links them into programs, writing the driver's info log through kwlog
 * and returning 0 on any failure. buildProgram chains the two: both stages compile, linking runs
 * only when both succeeded, and the stage objects are then deleted whatever happened.
 */
#include "library/LibHelper/GlProgram.h"
#include "Common/Log.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace LibHelper::gl {

unsigned compileShader(unsigned kind, const std::string& source, const std::string& name) {
    const GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The info log is cut to fit this buffer, terminator included.
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "shader %s: %s", name.c_str(), log);
        // Deleted here so a failed compile holds no GL object; 0 is never a valid shader name.
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned linkProgram(unsigned vertexShader, unsigned fragmentShader, const std::string& name) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vertexShader);
    glAttachShader(p, fragmentShader);
    glLinkProgram(p);
    GLint linked = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "shader link %s: %s", name.c_str(), log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

unsigned buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
    const GLuint vs = compileShader(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragmentSource, name);
    GLuint p = 0;
    if (vs && fs) p = linkProgram(vs, fs, name);
    // Deleting an attached stage only marks it, so the linked program keeps working.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return p;
}

}  // namespace LibHelper::gl
