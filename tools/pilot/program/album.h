#pragma once

#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace bw {

/// A folder of screenshots of the current world, numbered in the order they were taken.
class Album {
public:
    explicit Album(std::filesystem::path folder);

    void Shoot(std::string_view caption);

private:
    std::filesystem::path folder_;
    Window window_{{.title = "Pilot", .size = {64, 64}, .offscreen = true}};
    Renderer renderer_;
    int count_ = 0;
};

}  // namespace bw
