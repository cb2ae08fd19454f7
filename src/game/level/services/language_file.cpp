#include "game/level/services/language_file.h"

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace bw {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Removes the first line from `rest`. The carriage return of a two-character line end stays at one end
/// of a line, where trimming takes it.
std::string_view TakeLine(std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

}  // namespace

LanguageTable ParseLanguageFile(std::string_view contents, std::string_view path) {
    if (contents.starts_with(kByteOrderMark)) contents.remove_prefix(kByteOrderMark.size());

    LanguageTable table;
    for (int number = 1; !contents.empty(); ++number) {
        const std::string_view bytes = TakeLine(contents);
        const std::string mended = Utf8::Encode(Utf8::Decode(bytes));
        if (mended != bytes) Log::Warning(path, ':', number, ": this is not UTF-8");

        const std::string_view line = mended;
        const size_t cut = line.find_first_of("\t=");
        if (cut == std::string_view::npos) continue;
        const std::string_view key = Trimmed(line.substr(0, cut));
        if (!table.emplace(key, Trimmed(line.substr(cut + 1))).second) {
            Log::Warning(path, ':', number, ": the key \"", key, "\" is repeated");
        }
    }
    return table;
}

}  // namespace bw
