#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The fuse of a thrown or launched grenade. It sets off the ExplosiveObject beside it.
class GrenadeObject final : public Component {
public:
    float fuseTimeAmt = 2;
    bool burstsOnContact = false;  ///< A rocket does not wait for its fuse.

    /// Starts the fuse afresh, also on a grenade that the pool took back in flight.
    void Light(float seconds);
    void OnContactBegin(const Contact& contact) override;

private:
    void OnEnabled() override { Light(fuseTimeAmt); }
    void OnFrame() override;

    void Detonate() const;

    float startTime = 0;
};

}  // namespace bw
