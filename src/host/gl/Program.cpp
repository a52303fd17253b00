/*
 * Compiles a vertex and a fragment shader, links them into one program, and throws with the
 * gathered logs if that fails.
 */
#include "host/gl/Program.h"

#include <stdexcept>

#include "engine/core/Assets.h"

namespace fairgrove {

Program::Program(const std::string& name, const std::string& defines) : program(glCreateProgram()) {
    std::string complaints;
    char log[2048] = {};
    for (const auto& [type, ending] :
         {std::pair(GL_VERTEX_SHADER, ".vert"), std::pair(GL_FRAGMENT_SHADER, ".frag")}) {
        // GLSL wants the version first, so the defines follow it. A source that cannot be read
        // counts as empty and ends in the exception below.
        const std::string source = "#version 300 es\nprecision highp float;\n" + defines +
                                   Assets::Read("shaders/" + name + ending).value_or("");
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        complaints += log;
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here, and goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // A shader that did not compile makes the link fail too, so one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (!linked) throw std::runtime_error("The shader '" + name + "' does not build: " + complaints + log);
}

}  // namespace fairgrove
