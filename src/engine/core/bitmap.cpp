#include "engine/core/bitmap.h"

#include <fstream>
#include <stdexcept>

#include <stb/stb_image_write.h>

namespace bw {

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            at(x + column, y + row) = source.at(column, row);
        }
    }
}

void Bitmap::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, width, height, 4, pixels.data(), width * 4) != 0;
    if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace bw
