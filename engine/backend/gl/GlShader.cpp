/*
 * Compiles a vertex and a fragment shader, links them with fixed attribute slots, and looks up
 * uniforms through a cache. Compile and link failures throw with the driver's log, after the GL
 * objects made so far are deleted. A constructed GlShader therefore always holds a linked program.
 */
#include "engine/backend/gl/GlShader.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace engine::gl {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The buffer keeps at least one zero byte, so an empty log (length 0) comes back as an empty
    // string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a zero byte.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("shader '{}' ({}): {}", name,
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

}  // namespace

GlShader::GlShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(name) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        // If the second compile throws, the vertex shader has no owner yet and must be deleted
        // here before the error goes on.
        fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    // Slots take effect only at link time, so they are bound before glLinkProgram. Sharing them
    // across programs lets one vertex layout serve different shaders.
    glBindAttribLocation(_program, Attribute::Position, "aPosition");
    glBindAttribLocation(_program, Attribute::Normal, "aNormal");
    glBindAttribLocation(_program, Attribute::Uv, "aUv");
    glBindAttribLocation(_program, Attribute::Color, "aColor");
    glBindAttribLocation(_program, Attribute::Local, "aLocal");
    glBindAttribLocation(_program, Attribute::Shape, "aShape");
    glLinkProgram(_program);
    // The linked program keeps its own code; a shader still attached would only be marked for
    // deletion, so detaching comes first.
    glDetachShader(_program, vs);
    glDetachShader(_program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(_program, true);
        // Needed because the destructor does not run after a throwing constructor.
        glDeleteProgram(_program);
        throw std::runtime_error(fmt::format("shader '{}' (link): {}", name, log));
    }
}

GlShader::~GlShader() {
    glDeleteProgram(_program);
}

// Asks the driver once per name. A name the program does not use gives -1, which is cached as
// well; glUniform calls ignore that location.
GLint GlShader::Location(const char* uniform) {
    auto it = _locations.find(uniform);
    if (it != _locations.end()) return it->second;
    const GLint location = glGetUniformLocation(_program, uniform);
    _locations.emplace(uniform, location);
    return location;
}

}  // namespace engine::gl
