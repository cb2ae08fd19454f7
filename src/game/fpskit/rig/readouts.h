#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

/// Shows a caption, in the player's language, and a whole number in the Label beside it, whenever the
/// number changes.
class NumberReadout : public Component {
public:
    Color textColor = kWhite;

protected:
    /// `captionKey` names the caption in data/localization.
    void Show(std::string_view captionKey, float value);

private:
    void OnStart() override;

    std::optional<int> shown_;
};

class HealthText final : public NumberReadout {
public:
    float healthGui = 0;
    bool showNegativeHP = true;

private:
    void OnFrame() override { Show("righealth", showNegativeHP ? healthGui : std::max(0.0f, healthGui)); }
};

class HungerText final : public NumberReadout {
public:
    float hungerGui = 0;

private:
    void OnFrame() override { Show("righunger", hungerGui); }
};

class ThirstText final : public NumberReadout {
public:
    float thirstGui = 0;

private:
    void OnFrame() override { Show("rigthirst", thirstGui); }
};

/// A hint about the help key, which fades once the player has moved; after that the key shows and hides the
/// list of controls.
class HelpText final : public Component {
public:
    Color textColor = kWhite;
    float fadeTime = 5;  ///< The hint stays at least this long.
    Ref<Object> plate;   ///< Shown behind the list of keys while it is.

private:
    void OnStart() override;
    void OnFrame() override;

    void UpdateList(bool helpPress);

    float startTime = 0, moveTime = 0;
    bool moveState = true;  ///< He has not moved yet.
    bool F1pressed = false, fadeState = false;
    bool initialHide = true;
};

}  // namespace bw
