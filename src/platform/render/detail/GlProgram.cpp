/*
 * Turns GLSL source into a linked program and remembers where its uniforms are. build() compiles
 * both stages, links them and logs the driver's message on failure. After that, use() must come
 * before any set(), since uniform calls act on the program currently in use. release() needs a
 * current context.
 */
#include "platform/render/detail/GlProgram.h"

#include <string>
#include <vector>

#include "platform/base/LogSink.h"

namespace ws::gfx {

namespace {

GLuint compile(const char* name, GLenum kind, const char* body, bool gles, const char* defines) {
    const char* header =
        gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // GLSL wants #version ahead of everything else, so the defines can only follow the header.
    const char* sources[] = {header, defines, body};
    const GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 3, sources, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra byte keeps the text terminated even when the driver reports a length of 0.
        std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
        gl.GetShaderInfoLog(shader, length, nullptr, log.data());
        ws::log("render: shader ", name, (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
                " failed: ", log.data());
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

void GlProgram::release() {
    if (program_) gl.DeleteProgram(program_);
    program_ = 0;
    // Locations belong to one linked program and mean nothing for the next.
    locations_.clear();
}

bool GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource, bool gles,
                      const char* defines) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource, gles, defines);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource, gles, defines);
    if (!vs || !fs) return false;
    program_ = gl.CreateProgram();
    gl.AttachShader(program_, vs);
    gl.AttachShader(program_, fs);
    gl.LinkProgram(program_);
    // Attached shaders are only marked here; OpenGL frees them along with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl.GetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
        gl.GetProgramInfoLog(program_, length, nullptr, log.data());
        ws::log("render: program ", name, " failed to link: ", log.data());
        return false;
    }
    return true;
}

void GlProgram::use() const {
    gl.UseProgram(program_);
}

// Asks the driver once per name. A uniform the program lacks is cached as -1, which the glUniform
// calls silently ignore.
GLint GlProgram::location(const char* uniform) {
    const auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const GLint loc = gl.GetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

}  // namespace ws::gfx
