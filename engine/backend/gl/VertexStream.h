#pragma once
// A vertex array over one buffer of interleaved float vertices that is refilled and drawn as
// triangles every frame (particles, UI). Attributes are declared once after construction.

#include <epoxy/gl.h>

#include <cstddef>

namespace engine::gl {

class VertexStream {
public:
    explicit VertexStream(std::size_t vertexSize);
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Declares float attribute `location` with `components` floats at `offset` in a vertex.
    void Attribute(GLuint location, GLint components, std::size_t offset);
    // Uploads `count` vertices and draws them as triangles (binds and unbinds the array).
    void Draw(const void* vertices, std::size_t count);

private:
    GLuint _vao = 0;
    GLuint _vbo = 0;
    std::size_t _vertexSize;
};

}  // namespace engine::gl
