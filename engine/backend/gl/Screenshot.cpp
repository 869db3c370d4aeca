/*
 * Turns a framebuffer into a PNG on disk in two steps that meet in Image. ReadPixels copies the
 * colour out of GL, flipping the rows and dropping alpha. WritePng checks the pixel count, encodes
 * into a string and hands that to the atomic file write. Reading needs the GL context current,
 * while writing touches no GL state.
 */
#include "engine/backend/gl/Screenshot.h"

#include <stb/stb_image_write.h>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/backend/gl/FrameBuffer.h"
#include "engine/storage/AtomicFile.h"

namespace engine::gl {

Image ReadPixels(const FrameBuffer& buffer) {
    Image image;
    image.width = buffer.Width();
    image.height = buffer.Height();
    const auto w = static_cast<std::size_t>(image.width), h = static_cast<std::size_t>(image.height);
    std::vector<std::uint8_t> rgba(w * h * 4);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffer.Framebuffer());
    // RGBA rows are w * 4 bytes long, so an alignment of 4 adds no padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));

    image.rgb.resize(w * h * 3);
    for (std::size_t y = 0; y < h; ++y) {
        // GL's row 0 is the bottom one: with h = 3, output rows 0, 1, 2 come from source rows 2,
        // 1, 0.
        const std::uint8_t* src = rgba.data() + (h - 1 - y) * w * 4;
        std::uint8_t* dst = image.rgb.data() + y * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return image;
}

bool WritePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        error = "no frame to write";
        return false;
    }
    std::string bytes;
    // stb may call this several times with successive pieces, so it appends; context is the bytes
    // string.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 3, image.rgb.data(),
                                image.width * 3)) {
        error = "PNG encoding failed";
        return false;
    }
    if (!WriteFileAtomically(file, bytes)) {
        error = fmt::format("cannot write {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine::gl
