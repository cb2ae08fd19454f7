// A settings file of any bytes is read without a crash, and no address that may not be opened comes out.
#include <cstdlib>

#include "content/frontend/game_settings.h"
#include "engine/platform/links.h"
#include "fuzzers/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    bw::FuzzStage stage;
    stage.Put("settings.toml", bw::AsText({data, size}));
    const bw::GameSettings settings = bw::GameSettings::Read();
    for (const std::string& address : {settings.gamePage, settings.makerPage, settings.otherGamePage}) {
        if (!address.empty() && !bw::Links::IsAllowed(address)) std::abort();
    }
    return 0;
}
