/*
 * Clips and copies pixels between bitmaps, and has stb encode and decode them as one block of
 * four-byte pixels with no gaps between rows.
 */
#include "engine/core/bitmap.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace bw {

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // The bounds clip against both bitmaps. A source 5 high pasted into a height of 10 copies rows
    // 0 and 1 at y = 8, and rows 2 to 4 at y = -2.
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
    const bool encoded =
        stbi_write_png_to_func(write, &file, width, height, 4, pixels.data(), width * 4) != 0;
    // Flushing brings out a failure, such as a full disk, that buffered writes have not met yet.
    if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path);
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    IVec2 size{0};
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, 4);
    // Frees stb's memory on every way out, also when building the bitmap throws.
    const std::unique_ptr<void, void (*)(void*)> owner(decoded, stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(size.x, size.y);
    std::copy_n(decoded, bitmap.pixels.size() * sizeof(Rgba8),
                reinterpret_cast<stbi_uc*>(bitmap.pixels.data()));
    return bitmap;
}

}  // namespace bw
