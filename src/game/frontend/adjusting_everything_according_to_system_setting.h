#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Drawable;

/// The graphics panel that a new player passes. Three seconds after it opens, it picks a quality by the
/// device's memory.
class AdjustingEverythingAccordingToSystemSetting final : public Component {
public:
    std::vector<Ref<Drawable>> MaterialsObj;  ///< Drawn without light at low quality.
    Ref<Object> LowButton, NormalButton, HighButton;
    Ref<Object> Text1, Anim;             ///< Shown until a quality is chosen.
    Ref<Object> Text2, SelectButtonObj;  ///< Shown from then on.

    void SettingQuality();
    void LowQuality();
    void MediumQuality();
    void HighQuality();

private:
    void OnStart() override;

    void Choose(int button, int qualityLevel);
};

}  // namespace bw
