#include "content/frontend/game_settings.h"

#include <toml++/toml.h>

#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/platform/resources.h"

namespace bw {
namespace {

constexpr std::string_view kFile = "settings.toml";

void Complain(const toml::source_region& where, std::string_view what) {
    Log::WriteOnce(Log::Level::Error, Concat(Resources::PathOf(kFile), ':', where.begin.line, ": ", what));
}

template <class T>
T ValueAt(const toml::table& file, std::string_view path, std::string_view kind) {
    const toml::node* node = file.at_path(path).node();
    if (!node) return {};
    if (!node->is<T>()) Complain(node->source(), Concat(path, " must be ", kind));
    return node->value_exact<T>().value_or(T{});
}

std::string TextAt(const toml::table& file, std::string_view path) {
    return ValueAt<std::string>(file, path, "a text");
}

std::string AddressAt(const toml::table& file, std::string_view path) {
    std::string address = TextAt(file, path);
    if (address.empty() || Links::IsAllowed(address)) return address;
    Complain(file.at_path(path).node()->source(), Concat(path, " must be an https address"));
    return {};
}

}  // namespace

GameSettings GameSettings::Read() {
    try {
        const toml::table file = toml::parse(Resources::Read(kFile).value_or(""));
        return {.gamePage = AddressAt(file, "store.game_page"),
                .makerPage = AddressAt(file, "store.maker_page"),
                .otherGamePage = AddressAt(file, "store.other_game_page"),
                .adsTestMode = ValueAt<bool>(file, "ads.test_mode", "true or false"),
                .bannerUnit = TextAt(file, "ads.banner_unit"),
                .interstitialUnit = TextAt(file, "ads.interstitial_unit"),
                .rewardedUnit = TextAt(file, "ads.rewarded_unit"),
                .videoGame = TextAt(file, "ads.video_game")};
    } catch (const toml::parse_error& failure) {
        Complain(failure.source(), failure.description());
        return {};
    }
}

}  // namespace bw
