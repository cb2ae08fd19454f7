/*
 * Reads the command line into a Request and plays in one of three ways: one level, the whole
 * campaign, or at random. Each way builds a Sortie, steps it frame by frame until its own end
 * condition holds, prints its results and tells whether it went well, which main turns into exit
 * code 0 or 1. Any logged error makes a run count as failed, even when the play itself succeeded.
 */
#include <charconv>
#include <iomanip>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"
#include "game/common/selected_level.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/level_table.h"
#include "game/level/temp_game_manager.h"
#include "pilot/campaign.h"
#include "pilot/monkey.h"
#include "pilot/program/album.h"
#include "pilot/sortie.h"

namespace bw {
namespace {

/// How long the end panel takes to come to rest.
constexpr float kEndPanelSeconds = 3;
/// In the campaign, the losses in a row after which he gives up.
constexpr int kTriesPerLevel = 3;
// For a command line that the parser refuses; a run that fails gives 1.
constexpr int kUsageExitCode = 2;

/// A whole number that a seed can hold, without a sign.
const CLI::Validator kSeed(
    [](const std::string& text) {
        std::uint64_t seed = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
        // The whole text must be used up: "12x" stops at the x and is refused. An unsigned parse
        // takes no minus sign, and a number too large sets the fault. An empty string means
        // accepted.
        return fault == std::errc() && end == text.data() + text.size()
                   ? std::string()
                   : "expected a whole number from 0 to 2^64-1";
    },
    "SEED");

/// Seconds: a finite number above 0.
const CLI::Validator kSeconds(
    [](const std::string& text) {
        double seconds = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // Not-a-number fails the comparison with 0, and infinity fails the upper bound. That bound
        // is float's because a value checked here may be stored in a float, such as the seconds
        // between pictures.
        const bool sound = fault == std::errc() && end == text.data() + text.size() && seconds > 0 &&
                           seconds <= std::numeric_limits<float>::max();
        return sound ? std::string() : "expected a number of seconds above 0";
    },
    "SECONDS");

// What the command line asks for. A field whose option is not given keeps its value from here.
struct Request {
    Sortie::Orders orders;
    bool campaign = false;
    bool monkey = false;
    bool menus = false;
    double monkeySeconds = Monkey::kDefaultSeconds;
    std::optional<std::string> screenshots;
    float secondsPerShot = 8;
};

// The parser keeps references to the fields and fills them during parse, so `request` must live at
// least that long.
void DescribeOptions(CLI::App& parser, Request& request) {
    CLI::Option* campaign = parser.add_flag(
        "--campaign", request.campaign,
        "From an empty profile, play every level in one run, by the menus and the shop; the last line says "
        "how many were completed");
    // Giving this together with --campaign is a usage error. That neither was given is found only
    // in main.
    parser.add_option("--level", request.orders.level, "The level to play")
        ->check(CLI::Range(1, kLevelCount))
        ->excludes(campaign);
    parser.add_option("--seed", request.orders.seed, "The same seed gives the same run")
        ->check(kSeed)
        ->capture_default_str();
    parser.add_flag("--idle", request.orders.idle, "Touch nothing after the briefing");
    parser.add_flag(
        "--newcomer", request.orders.newcomer,
        "Play as a person new to the game: see only what the screen shows, turn and aim as a hand "
        "does, and retry a lost level up to three tries in all");
    // The word is replaced by its number before it is stored: "hard" arrives as 2. The default
    // string is only for the help text.
    parser.add_option("--difficulty", request.orders.difficulty, "The difficulty chosen in the settings")
        ->transform(
            CLI::CheckedTransformer(std::map<std::string, int>{{"easy", 0}, {"medium", 1}, {"hard", 2}}))
        ->default_str("the profile's, Easy in a fresh one");
    parser.add_option("--limit", request.orders.limit, "Give up after this many seconds of the game's time")
        ->check(kSeconds)
        ->capture_default_str();
    parser.add_flag(
        "--monkey", request.monkey,
        "Play at random, and check that nothing breaks; the last line says \"survived\" or \"faulty\"");
    parser.add_flag("--menus", request.menus, "With --monkey: stay in the front end");
    parser.add_option("--seconds", request.monkeySeconds, "With --monkey: how long to play")
        ->check(kSeconds)
        ->capture_default_str();
    parser.add_option("--screenshots", request.screenshots, "Write pictures of the run here")
        ->type_name("DIR");
    parser.add_option("--profile", request.orders.profile, "Keep the profile in this folder, not in memory")
        ->type_name("DIR");
    parser.add_option("--every", request.secondsPerShot, "Seconds between pictures")
        ->check(kSeconds)
        ->capture_default_str();
}

/// Each level of a campaign draws from a generator that its number and the seed alone set, so that a
/// change to one level leaves the play of every other as it was. Its tries go on drawing from it.
class LevelSeeds {
public:
    explicit LevelSeeds(std::uint64_t seed) : seed_(seed) {}

    /// Call it before each frame.
    void Watch() {
        // Does nothing in the menus before a level exists, nor while the level number stays the
        // same. That is why a retry does not reseed: only a changed number gets past this line.
        if (!TempGameManager::Instance || SelectedLevel() == seeded_) return;
        seeded_ = SelectedLevel();
        Random() = Rng(seed_ ^ (static_cast<std::uint64_t>(seeded_) * kMixer));
    }

private:
    // It is odd, so the wrapping 64-bit product differs for any two different levels, and so does
    // the seed after the exclusive or.
    static constexpr std::uint64_t kMixer = 0x9e3779b97f4a7c15;

    std::uint64_t seed_;
    int seeded_ = 0;
};

// At least 1, since Fly takes a remainder by the result. With frames of 0.02 s, 8 seconds would be
// 400 frames.
int FramesIn(float seconds) {
    return std::max(1, Round(seconds / Sortie::kFrameTime));
}

bool Fly(const Request& request) {
    std::optional<Album> album;
    // The album is made only on request, because it brings an offscreen window and a renderer with
    // it.
    if (request.screenshots) album.emplace(*request.screenshots);

    Sortie sortie(request.orders);
    for (int frame = 1; sortie.outcome() == Sortie::Outcome::Open; ++frame) {
        sortie.Step();
        // Frames count from 1, so the first picture comes after a full interval: at 400 frames a
        // picture, after frames 400, 800 and so on.
        if (album && frame % FramesIn(request.secondsPerShot) == 0) {
            album->Shoot(sortie.playSeconds() > 0 ? Concat("play-", Round(sortie.playSeconds()), 's')
                                                  : "opening");
        }
    }
    // These steps run with or without an album, so asking for pictures does not change how many
    // frames are played.
    for (int frame = 0; frame < FramesIn(kEndPanelSeconds); ++frame) sortie.Step();
    if (album) album->Shoot("end");

    std::cout << sortie.Hits() << '\n' << sortie.Report() << std::endl;
    // Read after the extra steps, so an error logged while the end panel comes in still fails the
    // run.
    return sortie.outcome() == Sortie::Outcome::Complete && Log::ErrorCount() == 0;
}

/// Its last line is "campaign: 31 of 31 complete, 0 errors". A level that he loses three times in a row, or
/// that takes longer than the limit, ends the run.
bool PlayCampaign(const Request& request) {
    using Ending = GameOverAndCompleteHandler::Ending;
    Sortie::Orders orders = request.orders;
    orders.level = 1;
    // The sortie spans all levels, so its own limit is lifted. The requested limit is applied in
    // the loop below to the frames since the last ending, and each win or loss gives him the full
    // time again.
    orders.limit = kInfinity;
    Sortie sortie(orders, std::make_unique<Campaigner>());
    LevelSeeds seeds(orders.seed);

    int completed = 0, losses = 0, framesSinceEnding = 0;
    Ending seen = Ending::None;
    while (completed < kLevelCount && losses < kTriesPerLevel &&
           framesSinceEnding < FramesIn(request.orders.limit)) {
        seeds.Watch();
        sortie.Step();
        ++framesSinceEnding;
        const Ending ending = LevelEnding();
        // An ending lasts for many frames but counts only in the frame where it appears. None,
        // Won, Won, None, Lost makes one win and one loss; the None between them is what lets a
        // second loss in a row count.
        if (ending != seen && ending != Ending::None) {
            framesSinceEnding = 0;
            // A win clears the count: Lost, Lost, Won, Lost gives 1, 2, 0, 1, and he plays on.
            losses = ending == Ending::Won ? 0 : losses + 1;
            if (ending == Ending::Won) {
                ++completed;
                std::cout << "level " << SelectedLevel() << ": complete with primary "
                          << Preferences::ReadInt(Pref::WeaponSelectedIndex) << " and pistol "
                          << Preferences::ReadInt(Pref::SWeaponSelectedIndex) << ", "
                          << Preferences::ReadFloat(Pref::Points) << " points left" << std::endl;
            }
        }
        // Must follow the comparison above, or no change would be noticed.
        seen = ending;
    }
    std::cout << sortie.Hits() << '\n';
    std::cout << "campaign: " << completed << " of " << kLevelCount << " complete, " << Log::ErrorCount()
              << " errors" << std::endl;
    return completed == kLevelCount && Log::ErrorCount() == 0;
}

/// Its last line is "level 3: survived, 600.0 s, 0 errors, state 0123456789abcdef", or "menus: faulty, ..."
/// after a line for each fault.
bool Rampage(const Request& request) {
    auto monkey = std::make_unique<Monkey>(request.menus ? Monkey::Ground::Menus : Monkey::Ground::Level,
                                           request.orders.seed, request.monkeySeconds);
    // Taken before the pointer is moved into the sortie. The move hands over ownership but leaves
    // the monkey where it is, so the loop can go on asking it for its time and faults.
    Monkey& watched = *monkey;
    Sortie::Orders orders = request.orders;
    orders.idle = true;
    // The monkey's done() ends the loop, not the sortie's limit.
    orders.limit = kInfinity;
    std::optional<Album> album;
    if (request.screenshots) album.emplace(*request.screenshots);

    Sortie sortie(orders, std::move(monkey));
    for (double shotAt = 0; !watched.done();) {
        // The monkey sets the length of each frame, so pictures here go by its seconds and not by
        // a count of frames.
        sortie.Step(watched.NextFrameSeconds());
        if (album && watched.seconds() >= shotAt) {
            album->Shoot(Concat(Round(watched.seconds()), 's'));
            // Moves on from the time that was due, not from the time of the picture, so delays do
            // not add up: with 8 seconds between pictures, one taken at 8.3 leaves the next due at
            // 16.
            shotAt += request.secondsPerShot;
        }
    }
    if (album) album->Shoot("end");

    for (const std::string& fault : watched.faults()) std::cout << fault << '\n';
    const bool sound = watched.faults().empty() && Log::ErrorCount() == 0;
    // Hexadecimal is switched on only after the seconds and the error count, which stay decimal.
    // The state is padded with zeros to 16 digits, so the states of two runs can be compared as
    // text.
    std::cout << (request.menus ? std::string("menus") : Concat("level ", request.orders.level)) << ": "
              << (sound ? "survived" : "faulty") << ", " << std::fixed << std::setprecision(1)
              << watched.seconds() << " s, " << Log::ErrorCount() << " errors, state " << std::hex
              << std::setfill('0') << std::setw(16) << sortie.state() << std::endl;
    return sound;
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) {
    try {
        bw::Request request;
        CLI::App parser("Plays the game by touch, from its first screen to the end of a level.",
                        "breakwater-pilot");
        bw::DescribeOptions(parser, request);
        // CLI::Success, which --help throws, is itself a ParseError. Its handler has to come
        // first, or a request for help would be answered as a mistake.
        try {
            parser.parse(argc, argv);
        } catch (const CLI::Success& answered) {
            return parser.exit(answered);
        } catch (const CLI::ParseError& mistake) {
            std::cerr << mistake.what() << "\n\n" << parser.help();
            return bw::kUsageExitCode;
        }
        // Checked before --level, which a campaign cannot be given, and before --monkey, which it
        // overrides.
        if (request.campaign) return bw::PlayCampaign(request) ? 0 : 1;
        // Asks whether the option was given, not what the level is, since the field holds a value
        // either way.
        if (!parser.get_option("--level")->count()) {
            std::cerr << "--level is required, unless it is --campaign\n";
            return 1;
        }
        return (request.monkey ? bw::Rampage(request) : bw::Fly(request)) ? 0 : 1;
    } catch (const std::exception& failure) {
        // Catches what the runs throw as well, such as a screenshot folder that cannot be created.
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
