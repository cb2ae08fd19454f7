#pragma once

#include <optional>
#include <string>

#include "engine/window/window.h"

namespace bw {

struct Options {
    std::string profileFolder;
    WindowSettings window;
    /// Set when the command line has been answered already (help, version or a mistake).
    std::optional<int> exitCode;
};

Options ReadOptions(int argc, const char* const* argv);

}  // namespace bw
