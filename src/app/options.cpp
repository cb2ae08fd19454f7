/*
 * Turns the command line into Options. The defaults go in first and the parser overwrites only
 * what was given. Help, version and mistakes do not leave as exceptions but as an exit code, which
 * the caller must check before using the rest.
 */
#include "app/options.h"

#include <charconv>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/preferences.h"

namespace bw {
namespace {

constexpr int kUsageExitCode = 2;
constexpr IVec2 kSmallest{320, 200};
constexpr int kLargestSide = 16384;

// from_chars stops at the first character it cannot use. For "1280x720" the first call leaves
// cross on the x, and the second must end exactly at the end, so "1280" and "1280x720p" are both
// refused.
IVec2 ParseWindowSize(const std::string& text) {
    IVec2 size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    const bool wellFormed =
        cross != end && *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    // A size passes only if clamping leaves it unchanged: 300x400 would become 320x400.
    if (!wellFormed || size != glm::clamp(size, kSmallest, IVec2{kLargestSide})) {
        throw CLI::ValidationError("--window", "expected a size such as 1280x720, and at least 320x200");
    }
    return size;
}

}  // namespace

Options ReadOptions(int argc, const char* const* argv) {
    Options options{.profileFolder = Preferences::DefaultFolder(), .window = {.title = "Breakwater"}};

    CLI::App parser("Breakwater, a third-person shooter of the Second World War.", "breakwater");
    parser.set_version_flag("--version", "Breakwater " BREAKWATER_VERSION);
    parser.add_option("--profile", options.profileFolder, "Keep progress and settings in this folder")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--window", [&](const std::string& text) { options.window.size = ParseWindowSize(text); },
            "The window's size (default 1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");

    try {
        // CLI::Success is itself a ParseError, so its handler has to come first.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        options.exitCode = parser.exit(answered);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << mistake.what() << "\n\n" << parser.help();
        options.exitCode = kUsageExitCode;
    }
    return options;
}

}  // namespace bw
