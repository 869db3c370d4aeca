#pragma once
// A linked GLSL 330 core program and its uniform locations.
//
// The sources are part of the backend (each pass holds its own), so a compile or link failure is
// a bug in this code, not bad input: the constructor throws std::runtime_error with the driver's
// log. Uniform locations are looked up once per name and cached; a uniform the compiler removed
// (location -1) is silently ignored by GL, so setting it is harmless.
//
// Attribute locations are fixed by name for every program (aPosition, aNormal, aUv, aColor,
// aLocal, aShape; see Attribute below), bound before linking, so a vertex array set up once works
// with any program that reads those names.

#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::gl {

namespace Attribute {
inline constexpr GLuint Position = 0;
inline constexpr GLuint Normal = 1;
inline constexpr GLuint Uv = 2;
inline constexpr GLuint Color = 3;
inline constexpr GLuint Local = 4;  // UI: position within the element (xy) and its size (zw)
inline constexpr GLuint Shape = 5;  // UI: shape, corner radius, fill amount, fill code
}  // namespace Attribute

class GlShader {
public:
    GlShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void Use() const { glUseProgram(_program); }
    GLint Location(const char* uniform);

    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, const Vector2& v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, const Vector3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, const Vector4& v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, const Color& c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Matrix4x4& m) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.m);
    }

private:
    std::string _name;
    GLuint _program = 0;
    std::unordered_map<const char*, GLint> _locations;
};

}  // namespace engine::gl
