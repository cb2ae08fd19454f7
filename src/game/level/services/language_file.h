#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bw {

using LanguageTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of a key, a tab or "=", and a text; other lines are passed over. Of a repeated key the
/// first text stands, and broken UTF-8 becomes replacement marks: both are warned about by `path` and line.
LanguageTable ParseLanguageFile(std::string_view contents, std::string_view path);

}  // namespace bw
