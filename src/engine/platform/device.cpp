/*
 * Keeps the language, memory size and quit flag of the current world in one DeviceState. The
 * environment and the system are asked when that state is constructed, so later changes to them go
 * unseen, and a setter replaces what was found.
 */
#include "engine/platform/device.h"

#include <cstdlib>

#include <unistd.h>

#include "engine/scene/world.h"

namespace bw::Device {
namespace {

constexpr std::int64_t kMegabyte = 1 << 20;

std::string_view LocaleOfMessages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // A variable set to nothing counts as unset, and the search goes on.
        if (locale && *locale) return locale;
    }
    return {};
}

int InstalledMegabytes() {
    // Multiplied in 64 bits, as the bytes would overflow an int: 4194304 pages of 4096 bytes give
    // 16384.
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / kMegabyte);
}

struct DeviceState final : Service {
    Language language = LanguageOfLocale(LocaleOfMessages());
    int megabytes = InstalledMegabytes();
    bool quitRequested = false;
};

}  // namespace

Language UserLanguage() {
    return Use<DeviceState>().language;
}
void SetUserLanguage(Language language) {
    Use<DeviceState>().language = language;
}

int MemoryMegabytes() {
    return Use<DeviceState>().megabytes;
}
void SetMemoryMegabytes(int megabytes) {
    Use<DeviceState>().megabytes = megabytes;
}

void RequestQuit() {
    Use<DeviceState>().quitRequested = true;
}
bool QuitRequested() {
    return Use<DeviceState>().quitRequested;
}

}  // namespace bw::Device
