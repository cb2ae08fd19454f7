/*
 * Measures the game and prints one figure a line. Run picks the work: an option such as --level or
 * --crowd tries one thing in this process, and without one Everything starts this program again
 * for its trials, reads the figures back from their output and combines them. Starting time is
 * taken by running the game itself with a preloaded library. Failures travel as exceptions to
 * main, whose exit code tells a parent process that its trial failed.
 */
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/program/trials.h"
#include "content/loader/level_loader.h"
#include "engine/core/strings.h"
#include "engine/render/quality.h"
#include "engine/scene/world.h"
#include "game/level/level_table.h"

namespace bw::bench {
namespace {

constexpr int kStarts = 5;
constexpr int kLoads = 100;
// Must not exceed kLoads: growth is measured from this load to the last, which leaves out what the
// first loads add.
constexpr int kEarlyLoad = 10;
// Four times the soldiers, so a soldier_scaling of 4 means that a frame's cost grew in step with
// the crowd.
constexpr std::array kCrowds{40, 160};
constexpr unsigned kLongestStartSeconds = 60;

struct Request {
    std::optional<int> level;
    std::optional<int> quality;
    std::optional<int> crowd;
    std::optional<int> loads;
    std::vector<int> levels;
};

// Goes by the running program's own file rather than the working directory, so the programs and
// the library must lie in one folder.
std::filesystem::path Beside(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void Print(const Figures& figures) {
    for (const auto& [name, value] : figures) std::cout << name << ' ' << value << '\n';
}

/// This program again, for one trial in a process of its own.
Figures Trial(const std::string& arguments) {
    const std::string command = Concat(Beside("breakwater-bench").string(), ' ', arguments);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error(Concat("Cannot run ", command));
    Figures figures;
    std::array<char, 256> line{};
    while (fgets(line.data(), line.size(), pipe)) {
        std::istringstream words(line.data());
        std::string name;
        double value = 0;
        if (words >> name >> value) figures[name] = value;
    }
    // pclose waits for the child and gives its status; if that is not 0, the figures read so far
    // are dropped.
    if (pclose(pipe) != 0) throw std::runtime_error(Concat('"', command, "\" failed."));
    return figures;
}

/// From starting the game, offscreen, to its first frame, after which the preloaded library ends it.
double StartMilliseconds(const std::filesystem::path& profile) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LD_PRELOAD", Beside("libbw_first_frame.so").c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        // The alarm outlasts execl, so a game that hangs is ended by the signal after 60 seconds
        // and fails the WIFEXITED test below.
        alarm(kLongestStartSeconds);
        const std::string game = Beside("breakwater").string();
        execl(game.c_str(), game.c_str(), "--profile", profile.c_str(), nullptr);
        // Reached if execl fails; 127 makes the parent throw, and _exit skips the exit handlers
        // and buffers copied from it.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("The game did not start.");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double StartupMilliseconds() {
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / Concat("breakwater-bench-", getpid());
    StartMilliseconds(profile);  // The first start writes the profile.
    std::vector<double> starts;
    starts.reserve(kStarts);
    // The median keeps one slow start from moving the figure: 90, 91, 92, 95 and 400 give 92.
    for (int i = 0; i < kStarts; ++i) starts.push_back(StartMilliseconds(profile));
    std::filesystem::remove_all(profile);
    return Median(starts);
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += Concat(text.empty() ? "" : ",", number);
    return text;
}

/// The figures over all the levels: for each, that of the level where it is worst.
Figures Everything(const std::vector<int>& levels) {
    Figures figures{{"startup_ms", StartupMilliseconds()}};

    const Figures loads = Trial(Concat("--loads ", kLoads, " --levels ", Joined(levels)));
    const double early = loads.at(Concat("rss_mb_", kEarlyLoad));
    // With 200 MB after load 10 and 230 MB after load 100, this is 15.
    figures["rss_growth_percent"] = (loads.at(Concat("rss_mb_", kLoads)) - early) / early * 100;

    const double few = Trial(Concat("--crowd ", kCrowds[0])).at("crowd_frame_ms");
    figures["soldier_scaling"] = Trial(Concat("--crowd ", kCrowds[1])).at("crowd_frame_ms") / few;

    std::optional<Figures> slowest;
    for (const int level : levels) {
        const auto most = [&](const std::string& name, double value) {
            // The right side is evaluated first, so contains is asked before figures[name] creates
            // the entry, and the first value is not compared with a 0.
            figures[name] = std::max(figures.contains(name) ? figures[name] : value, value);
        };
        const auto trial = [&](const std::string& arguments) {
            Figures own = Trial(arguments);
            std::cerr << arguments << ':';
            for (const auto& [name, value] : own) std::cerr << ' ' << name << ' ' << value;
            std::cerr << std::endl;
            most("peak_rss_mb", own.at("peak_rss_mb"));
            return own;
        };
        const Figures played = trial(Concat("--level ", level));
        // The lowest factor marks the slowest level. Both sim_ figures are taken from that one
        // level at the end, so its p99 need not be the largest.
        if (!slowest || played.at("sim_realtime_factor") < slowest->at("sim_realtime_factor"))
            slowest = played;
        most("level_load_ms", played.at("level_load_ms"));

        const Figures low = trial(Concat("--level ", level, " --quality 0"));
        // The ratio is formed within one trial before the largest is kept: 12 ms over a floor of 8
        // gives 1.5, even where another level has the higher floor.
        most("frame_over_floor_low", low.at("frame_ms") / low.at("floor_ms"));
        most("draw_calls", low.at("draw_calls"));
        most("floor_ms", low.at("floor_ms"));
        const Figures high = trial(Concat("--level ", level, " --quality ", Quality::kHighest));
        most("frame_over_floor_high", high.at("frame_ms") / high.at("floor_ms"));
        most("floor_ms", high.at("floor_ms"));
    }
    figures["sim_realtime_factor"] = slowest->at("sim_realtime_factor");
    figures["sim_p99_over_median"] = slowest->at("sim_p99_over_median");
    return figures;
}

/// Those that have a file.
std::vector<int> AllLevels() {
    const World finder;  // Which knows where the data is.
    std::vector<int> levels;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (std::filesystem::exists(LevelPath(level))) levels.push_back(level);
    }
    if (levels.empty())
        throw std::runtime_error(Concat("No level has a file at ", LevelPath(1), " or the like."));
    return levels;
}

void DescribeOptions(CLI::App& parser, Request& request) {
    parser.add_option("--levels", request.levels, "Only these levels")
        ->delimiter(',')
        ->check(CLI::Range(1, kLevelCount));
    parser.add_option("--level", request.level, "Print one level's own figures")
        ->check(CLI::Range(1, kLevelCount));
    parser.add_option("--quality", request.quality, "With --level, draw it at this quality")
        ->check(CLI::Range(0, Quality::kHighest));
    parser.add_option("--crowd", request.crowd, "Print the cost of a frame with this many soldiers fighting")
        ->check(CLI::PositiveNumber);
    parser.add_option("--loads", request.loads, "Print the memory after each of this many level loads")
        ->check(CLI::PositiveNumber);
}

void Run(Request request) {
    // Done whatever the request, so levels is not empty further on; Everything relies on that when
    // it reads slowest.
    if (request.levels.empty()) request.levels = AllLevels();
    // Trial reads these printed digits back, so the parent's ratios are built from values rounded
    // to two decimals.
    std::cout << std::fixed << std::setprecision(2);
    // The order decides between options given together: --level wins over --crowd, and --crowd
    // over --loads. With --quality alone, Everything runs.
    if (request.level && request.quality) return Print(TryDrawing(*request.level, *request.quality));
    if (request.level) return Print(TryLevel(*request.level));
    if (request.crowd) return Print(TryCrowd(*request.crowd));
    if (request.loads) return Print(TryLoads(request.levels, *request.loads));
    Print(Everything(request.levels));
}

}  // namespace
}  // namespace bw::bench

int main(int argc, char** argv) {
    try {
        bw::bench::Request request;
        CLI::App parser(
            "Plays the levels through the pilot and prints how fast and how large the game is, "
            "one \"name value\" line a figure.",
            "breakwater-bench");
        bw::bench::DescribeOptions(parser, request);
        // This macro itself returns from main on --help or a bad option, with the parser's exit
        // code.
        CLI11_PARSE(parser, argc, argv);
        bw::bench::Run(request);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
