#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace bw {

/// Pixels in memory, the top row first, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    Rgba8& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba8& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Copies `source` with its top left corner at (x, y); what sticks out is cut off.
    void Paste(const Bitmap& source, int x, int y);
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;
    /// From the bytes of a file; none when they are no picture.
    static std::optional<Bitmap> DecodePng(std::string_view bytes);
};

}  // namespace bw
