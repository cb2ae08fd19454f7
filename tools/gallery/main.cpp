/*
 * A command line program that writes gallery entries, or one scene, to a single PNG. The options
 * fill a Request, and main then lists the matching names, prints the help or calls Shoot. Shoot
 * settles the names, gives each a Studio of its own over one shared Renderer, and joins the
 * pictures into a sheet. An exit code of 2 means that nothing was asked for.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/window/window.h"
#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

constexpr int kContactSheetWidth = 2000;

struct Request {
    std::string name;
    std::string scene;
    std::string output = "gallery.png";
    bool list = false;
    Wishes wishes;
};

void AddPointOption(CLI::App& parser, const std::string& flag, std::optional<Vec3>& point,
                    const std::string& help) {
    // The indexing relies on expected(3) below, which has the parser refuse any other number of
    // values. The delimiter lets them come as one argument, such as 1,2,3.
    const auto store = [&point](const std::vector<float>& v) { point = Vec3{v[0], v[1], v[2]}; };
    parser.add_option_function<std::vector<float>>(flag, store, help)
        ->expected(3)
        ->delimiter(',')
        ->type_name("X,Y,Z");
}

// The options hold references into the request and fill it during parsing, after this function has
// returned. The request must therefore outlive the parser.
void DescribeOptions(CLI::App& parser, Request& request) {
    Wishes& wishes = request.wishes;
    auto* name = parser.add_option("name", request.name,
                                   "An entry, or the start of several names for a contact sheet");
    parser.add_option("--scene", request.scene, "Show this scene in place of an entry")->excludes(name);
    parser.add_flag("--list", request.list, "Print the entries whose names start with the given one");
    parser.add_option("-o,--out", request.output, "The PNG file to write")->capture_default_str();
    parser
        .add_option_function<std::vector<int>>(
            "--size",
            [&](const std::vector<int>& v) {
                // 1280x720 arrives split at the x, as 1280 and 720, each already checked against
                // the range.
                wishes.size = IVec2{v[0], v[1]};
            },
            "Of each picture")
        ->expected(2)
        ->delimiter('x')
        ->check(CLI::Range(16, 8192))
        ->type_name("WxH");
    parser.add_option("--quality", wishes.quality, "Picture quality")
        ->check(CLI::Range(0, 5))
        ->capture_default_str();
    parser
        .add_option_function<std::string>("--sky",
                                          [&](const std::string& sky) { wishes.sky = SkyNamed(sky); })
        ->check(CLI::IsMember(std::vector<std::string>(kSkyNames.begin(), kSkyNames.end())));
    std::map<std::string, Language> languages;
    for (const LanguageFacts& facts : kLanguages) languages.emplace(facts.name, facts.language);
    // The name is matched in any case and turned into its Language before it is stored. The empty
    // description keeps the mapping out of the help text.
    parser.add_option("--language", wishes.language, "By its English name")
        ->transform(CLI::CheckedTransformer(languages, CLI::ignore_case).description(""));
    parser.add_option("--level-file", wishes.levelFile, "Build the level from this file");
    AddPointOption(parser, "--eye", wishes.eye, "Where the camera stands");
    AddPointOption(parser, "--target", wishes.target, "What it looks at");
    parser.add_option("--fov", wishes.fieldOfView, "Its vertical field of view");
    parser.add_option("--yaw", wishes.yaw,
                      "See a model or clip from this side: 0 is its front, 90 its right");
    parser.add_option("--pitch", wishes.pitch, "Look down on a model or clip by this angle");
    parser.add_option("--frames", wishes.frames, "Play this many sixtieths of a second first");
}

/// The entry of exactly this name, or else all that start with it.
std::vector<std::string> Matches(const std::string& name, bool exactFirst) {
    // An entry whose full name also begins others can still be shown alone. Listing passes false,
    // and so prints it along with the longer names.
    if (exactFirst && Catalogue::All().entries().contains(name)) return {name};
    std::vector<std::string> names;
    for (const auto& [candidate, entry] : Catalogue::All().entries()) {
        if (candidate.starts_with(name)) names.push_back(candidate);
    }
    if (names.empty()) throw std::runtime_error(Concat("No entry starts with \"", name, "\"; see --list."));
    return names;
}

void Shoot(Request request) {
    const std::vector<std::string> names =
        request.scene.empty() ? Matches(request.name, true) : std::vector{request.scene};
    // Must be set before the loop, as each Studio is handed these wishes.
    request.wishes.brief = names.size() > 1;

    const Window window({.title = "Gallery", .size = {64, 64}, .offscreen = true});
    Renderer renderer;
    std::vector<Bitmap> pictures;
    // Starts at 1 so that the division below never meets a zero.
    int widest = 1;
    for (const std::string& name : names) {
        Studio studio(renderer, request.wishes);
        pictures.push_back(request.scene.empty() ? Catalogue::All().entries().at(name)(studio)
                                                 : ShootScene(studio, name));
        widest = std::max(widest, pictures.back().width);
        std::cout << name << ": " << renderer.stats().drawCalls << " draw calls, "
                  << renderer.stats().triangles << " triangles\n";
    }
    // The widest picture sets the number of columns: 400 pixels give 5, while 2560 would give 0
    // and is raised to 1.
    Sheet(pictures, std::max(1, kContactSheetWidth / widest)).SavePng(request.output);
}

}  // namespace
}  // namespace bw::gallery

int main(int argc, char** argv) {
    using namespace bw::gallery;
    // The catalogue is filled on first use, inside this block, so two entries with the same name
    // also end up as a message and exit code 1.
    try {
        // Declared before the parser, so it is destroyed after it.
        Request request;
        CLI::App parser("Renders the game's models, clips, screens and places to PNG.", "breakwater-gallery");
        DescribeOptions(parser, request);
        // The macro returns from main by itself when help is asked for or an option is refused.
        CLI11_PARSE(parser, argc, argv);

        if (request.list) {
            // With no name given, every entry matches and all are printed.
            for (const std::string& name : Matches(request.name, false)) std::cout << name << '\n';
        } else if (request.name.empty() && request.scene.empty()) {
            std::cerr << parser.help();
            return 2;
        } else {
            Shoot(request);
        }
        // An error that was only logged throws nothing: the PNG may have been written and the exit
        // code still be 1.
        return bw::Log::ErrorCount() == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
