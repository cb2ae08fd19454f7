/*
 * Draws the portrait of each speaker in enumeration order, at the size asked of the studio or 300
 * by default, and joins them into one sheet without playing any scene.
 */
#include "content/story/portraits.h"

#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

const Topic kPortraits([](Catalogue& catalogue) {
    catalogue.Add("portraits", [](Studio& studio) {
        std::vector<Bitmap> pictures;
        pictures.reserve(kSpeakerCount);
        for (int speaker = 0; speaker < kSpeakerCount; ++speaker) {
            pictures.push_back(
                PortraitOf(static_cast<Speaker>(speaker))->draw(studio.wishes().size.value_or(IVec2{300})));
        }
        return Sheet(pictures, kSpeakerCount);
    });
});

}  // namespace
}  // namespace bw::gallery
