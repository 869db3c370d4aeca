/*
 * Builds a colour texture, attaches it and an optional depth renderbuffer to a framebuffer object,
 * checks the result and clears it. The constructor saves and restores the caller's bindings,
 * scissor switch and clear colour around this work, so it can run between draws. It ends either
 * with a complete target, whose GL names the destructor frees, or by freeing them itself and
 * throwing.
 */
#include "engine/backend/gl/FrameBuffer.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine::gl {

FrameBuffer::FrameBuffer(int width, int height, int depthBits, bool halfFloat)
    : _width(width), _height(height) {
    // May be made in the middle of drawing (a render texture first sampled by a material): leave
    // the caller's framebuffer, texture and scissor state as they were.
    GLint previousFbo = 0, previousTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLfloat clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);

    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, halfFloat ? GL_RGBA16F : GL_RGBA8, width, height, 0, GL_RGBA,
                 halfFloat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with only level 0 allocated, the texture
    // would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    if (depthBits > 0) {
        // Rounds the request up to the next format: 17 gives 24 bits, 25 gives 32-bit float.
        const GLenum format = depthBits <= 16   ? GL_DEPTH_COMPONENT16
                              : depthBits <= 24 ? GL_DEPTH_COMPONENT24
                                                : GL_DEPTH_COMPONENT32F;
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The destructor does not run when a constructor throws, so the names are deleted here, once
    // the caller's bindings are back.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
        glDeleteFramebuffers(1, &_fbo);
        glDeleteTextures(1, &_color);
        if (_depth) glDeleteRenderbuffers(1, &_depth);
        throw std::runtime_error(fmt::format("framebuffer {} x {} (depth {}) incomplete: 0x{:x}", width,
                                             height, depthBits, status));
    }
    // A new target starts transparent black, as an undrawn render texture reads.
    glDisable(GL_SCISSOR_TEST);
    // The texture was allocated without pixels, so its contents are undefined until this clear.
    // glClear obeys the scissor box, hence the disable before it.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | (depthBits > 0 ? GL_DEPTH_BUFFER_BIT : 0));

    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
}

FrameBuffer::~FrameBuffer() {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_color);
    // Stays 0 when no depth buffer was asked for.
    if (_depth) glDeleteRenderbuffers(1, &_depth);
}

}  // namespace engine::gl
