#pragma once

#include <string>

#include "engine/scene/object.h"

namespace bw {

class Image;

/// Gives the Image of its object the PNG of the player's language, where there is one.
class LocalizeImage final : public Component {
public:
    static constexpr std::string_view STR_LOCALIZATION_PREFIX = "localization/UI/";

    /// The file's name in the language's folder, without its ending.
    std::string localizationKey;

    /// Refreshes every localised image that is shown.
    static void SetCurrentLanguage();
    /// The picture changes a moment later, and not before some text has set the language.
    void UpdateLocale();

private:
    void OnStart() override;
    void _updateLocale();

    Ref<Image> image;
};

}  // namespace bw
