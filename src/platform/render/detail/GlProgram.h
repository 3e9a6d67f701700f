#pragma once
#include <glm/mat4x4.hpp>
#include <string>
#include <unordered_map>

#include "platform/render/detail/GlApi.h"

namespace ws::gfx {

/// A linked GLSL program with cached uniform locations. Sources are written once for both
/// targets: the version line (330 core or 300 es) and precision are prepended here.
class GlProgram {
  public:
    GlProgram() = default;
    /// Deletes the program; call while the context is current (the destructor does not).
    void release();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links. False, with the compiler's log, on failure.
    /// `defines` ("#define X\n" lines) go after the version line of both stages.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource, bool gles,
               const char* defines = "");
    void use() const;
    GLint location(const char* uniform);

    void set(const char* uniform, int v) { gl.Uniform1i(location(uniform), v); }
    void set(const char* uniform, float v) { gl.Uniform1f(location(uniform), v); }
    void set(const char* uniform, const glm::vec2& v) { gl.Uniform2f(location(uniform), v.x, v.y); }
    void set(const char* uniform, const glm::vec3& v) { gl.Uniform3f(location(uniform), v.x, v.y, v.z); }
    void set(const char* uniform, const glm::vec4& v) { gl.Uniform4f(location(uniform), v.x, v.y, v.z, v.w); }
    void set(const char* uniform, const glm::mat4& m) { gl.UniformMatrix4fv(location(uniform), 1, GL_FALSE, &m[0][0]); }

  private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace ws::gfx
