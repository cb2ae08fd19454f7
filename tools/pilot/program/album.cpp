/*
 * Paints the interface into a fresh draw list for each picture and saves what the renderer
 * captures as a numbered PNG.
 */
#include "pilot/program/album.h"

#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "pilot/program/album.h"

namespace bw {

Album::Album(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Album::Shoot(std::string_view caption) {
    constexpr int kThreeDigits = 1000;
    // Pads with zeros: picture 7 makes 1007, and without its first digit 007.
    const std::string number = Concat(kThreeDigits + count_++).substr(1);
    DrawList interface;
    Ui::Paint(interface);
    renderer_.Capture(interface).SavePng(folder_ / Concat(number, '-', caption, ".png"));
}

}  // namespace bw
