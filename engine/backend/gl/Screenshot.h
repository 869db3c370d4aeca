#pragma once
// Reading a frame back and writing it as PNG (stb_image_write).
//
// ReadPixels returns the framebuffer's colour as RGB rows from the top of the image down (the
// order PNG and image viewers use; OpenGL's rows run upward). Alpha is dropped: cameras clear
// with their background colour's alpha (0 by default), which would make an opaque-looking frame
// transparent in the file.
//
// WritePng encodes in memory and replaces the file atomically (engine/storage/AtomicFile.h), so
// an interrupted write never leaves half an image. Errors (an empty image, a folder that does
// not exist, a failed write) return false with a message.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::gl {

class FrameBuffer;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3, top row first

    // Pixel (x, y) with y counted from the top.
    const std::uint8_t* At(int x, int y) const {
        return rgb.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   3;
    }
};

Image ReadPixels(const FrameBuffer& buffer);
bool WritePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace engine::gl
