#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

/// Shows the ammunition of the weapon in hand in the Label beside it.
class AmmoText final : public Component {
public:
    int ammoGui = 0, ammoGui2 = 0;  ///< In the magazine, and outside it.
    bool showMags = true;
    Color textColor = kWhite;

private:
    static constexpr int kNeverShown = -512;

    void OnEnabled() override { oldAmmo = oldAmmo2 = kNeverShown; }
    void OnFrame() override;

    int oldAmmo = kNeverShown, oldAmmo2 = kNeverShown;
};

}  // namespace bw
