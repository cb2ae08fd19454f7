#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

/// A spent casing: it rattles where it lands, and hides itself after 1.2 s.
class BulletCasing_Destroyer final : public Component {
public:
    std::vector<SoundPtr> shellSounds;
    /// Someone will show it again. Otherwise it is destroyed once hidden.
    bool reused = false;

    void DeactiveCasing();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace bw
