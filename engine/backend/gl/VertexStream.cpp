/*
 * Keeps a vertex array and its buffer, both needing a current GL context from construction to
 * destruction. The layout is recorded once, so a draw just refills the buffer.
 */
#include "engine/backend/gl/VertexStream.h"

namespace engine::gl {

VertexStream::VertexStream(std::size_t vertexSize) : _vertexSize(vertexSize) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
}

VertexStream::~VertexStream() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void VertexStream::Attribute(GLuint location, GLint components, std::size_t offset) {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(location);
    // Records the buffer bound at this moment, so _vbo must be bound first; offset counts bytes
    // into it.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(_vertexSize),
                          reinterpret_cast<const void*>(offset));
    glBindVertexArray(0);
}

void VertexStream::Draw(const void* vertices, std::size_t count) {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Reallocates the storage, so count may differ between draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * _vertexSize), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

}  // namespace engine::gl
