// A language file of any bytes gives a table whose texts are well-formed UTF-8.
#include <cstdlib>

#include "engine/text/utf8.h"
#include "fuzzers/stage.h"
#include "game/level/services/language_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (const auto& [key, text] : bw::ParseLanguageFile(bw::AsText({data, size}), "fuzz.txt")) {
        if (bw::Utf8::Encode(bw::Utf8::Decode(text)) != text) std::abort();
    }
    return 0;
}
