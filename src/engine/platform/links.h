#pragma once

#include <string>
#include <string_view>

namespace bw::Links {

/// An https address with a host, in printable ASCII without spaces.
bool IsAllowed(std::string_view address);
/// Hands an allowed address to the desktop's browser, through no shell. Anything else, and a desktop
/// that cannot open addresses, costs a warning and gives false.
bool Open(const std::string& address);

}  // namespace bw::Links
