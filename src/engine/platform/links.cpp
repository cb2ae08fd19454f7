/*
 * Checks an address and starts xdg-open on it as a separate process. True means that the process
 * started, not that a page was shown, as its exit status is not read. A detached thread waits for
 * the child, so that it leaves no zombie and the caller is not held up.
 */
#include "engine/platform/links.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace bw::Links {

bool IsAllowed(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    // Bytes beyond ASCII fail one bound or the other, whether char is signed or not.
    const auto printable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return address.starts_with(kScheme) && address.size() > kScheme.size() &&
           address[kScheme.size()] != '/' && std::ranges::all_of(address, printable);
}

bool Open(const std::string& address) {
    if (!IsAllowed(address)) {
        Log::Warning("will not open \"", address, "\": it is not an https address");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (const int failure =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("cannot open ", address, ": ", program, ": ", std::strerror(failure));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace bw::Links
