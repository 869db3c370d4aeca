#pragma once
// An offscreen framebuffer: an RGBA colour texture (8 bits per channel, or 16-bit float) and an
// optional depth renderbuffer. Used for render textures and for the screen itself: the scene is
// drawn into a screen-sized framebuffer and copied to the window on Present, so a screenshot can
// read the last frame at any time, whatever the window system did to the window's own buffer
// (covered, minimised or already swapped).

#include <epoxy/gl.h>

namespace engine::gl {

class FrameBuffer {
public:
    // depthBits 0 makes no depth buffer; 16, 24 or 32 pick its precision.
    FrameBuffer(int width, int height, int depthBits, bool halfFloat = false);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _fbo); }
    GLuint Framebuffer() const { return _fbo; }
    GLuint ColorTexture() const { return _color; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasDepth() const { return _depth != 0; }

private:
    int _width;
    int _height;
    GLuint _fbo = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
};

}  // namespace engine::gl
