#pragma once

#include <string>

#include "engine/core/Math.h"
#include "host/gl/GlObject.h"

namespace fairgrove {

/// The shaders `assets/shaders/<name>.vert` and `.frag`, linked. The setters need it to be in use.
class Program {
public:
    /// `defines` goes in front of both sources. Throws std::runtime_error.
    explicit Program(const std::string& name, const std::string& defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(program, uniform); }

    GLuint program;
};

}  // namespace fairgrove
