/*
 * Swaps an Image's sprite for the player's language version, read from a PNG; a missing or
 * undecodable file leaves the old sprite.
 */
#include "game/level/services/localize_image.h"

#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "engine/ui/image.h"
#include "game/level/services/localize.h"

namespace bw {
namespace {

constexpr float kPollSeconds = 0.1f;

}  // namespace

void LocalizeImage::SetCurrentLanguage() {
    for (const Ref<LocalizeImage>& shown : FindAll<LocalizeImage>()) shown->UpdateLocale();
}

void LocalizeImage::UpdateLocale() {
    if (image) Schedule(&LocalizeImage::_updateLocale, kPollSeconds);
}

void LocalizeImage::OnStart() {
    image = Get<Image>();
    UpdateLocale();
}

void LocalizeImage::_updateLocale() {
    // Until a text has set the language, this asks again every 0.1 seconds.
    if (!Localize::CurrentLanguageHasBeenSet()) return UpdateLocale();

    // With the language name English and the key play, the path is
    // localization/UI/English/play.png.
    const std::optional<std::string> file = Resources::Read(
        Concat(STR_LOCALIZATION_PREFIX, NameOf(Localize::PlayerLanguage()), '/', localizationKey, ".png"));
    if (std::optional<Bitmap> picture = file ? Bitmap::DecodePng(*file) : std::nullopt) {
        image->sprite = MakeSprite(std::make_shared<Texture>(Texture{std::move(*picture), false}));
    }
}

}  // namespace bw
