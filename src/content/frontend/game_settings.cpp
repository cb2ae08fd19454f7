/*
 * Reads the publisher's settings file into a plain struct and keeps going whatever is wrong with
 * it. Faults travel as DataError: one in a single setting is caught at that setting and costs only
 * its value, while one in the file's syntax costs them all. Both are logged, and the caller sees
 * just empty fields.
 */
#include "content/frontend/game_settings.h"

#include "content/loader/data_file.h"
#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/platform/resources.h"

namespace bw {
namespace {

constexpr std::string_view kFile = "settings.toml";

void Complain(const DataError& fault) {
    // The file is read anew by each caller of Read, so the same fault turns up repeatedly; it is
    // logged once.
    Log::WriteOnce(Log::Level::Error, fault.what());
}

/// What `read` makes of the setting at `section.key`: empty when it is missing, and when it is wrong,
/// which is an error.
template <class Read>
auto SettingAt(const Value& file, std::string_view section, std::string_view key, Read read) {
    using Setting = decltype(read(file));
    // The guard is round one setting. A number where `banner_unit` wants text leaves that field
    // empty, and `game_page` is still read.
    try {
        const Value value = file[section][key];
        return value ? read(value) : Setting{};
    } catch (const DataError& fault) {
        Complain(fault);
        return Setting{};
    }
}

std::string TextAt(const Value& file, std::string_view section, std::string_view key) {
    return SettingAt(file, section, key, [](const Value& value) { return value.Text(); });
}

std::string AddressAt(const Value& file, std::string_view section, std::string_view key) {
    return SettingAt(file, section, key, [&](const Value& value) {
        std::string address = value.Text();
        // An empty address counts as not set and passes. Any other that may not be opened fails
        // here, and SettingAt turns the failure into a log line and an empty string.
        if (!address.empty() && !Links::IsAllowed(address))
            value.Fail(Concat(section, '.', key, " must be an https address"));
        return address;
    });
}

}  // namespace

GameSettings GameSettings::Read() {
    try {
        // A file that cannot be read is parsed as empty text, so all settings come out unset and
        // nothing is logged.
        const Value file = Value::Parse(Resources::Read(kFile).value_or(""), Resources::PathOf(kFile));
        return {.gamePage = AddressAt(file, "store", "game_page"),
                .makerPage = AddressAt(file, "store", "maker_page"),
                .otherGamePage = AddressAt(file, "store", "other_game_page"),
                .adsTestMode =
                    SettingAt(file, "ads", "test_mode", [](const Value& value) { return value.Flag(); }),
                .bannerUnit = TextAt(file, "ads", "banner_unit"),
                .interstitialUnit = TextAt(file, "ads", "interstitial_unit"),
                .rewardedUnit = TextAt(file, "ads", "rewarded_unit"),
                .videoGame = TextAt(file, "ads", "video_game")};
    } catch (const DataError& fault) {
        Complain(fault);
        return {};
    }
}

}  // namespace bw
