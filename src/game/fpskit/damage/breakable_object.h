#pragma once

#include "engine/scene/object.h"

namespace bw {

class ParticleEmitter;

/// A prop that shatters once its hit points run out: its model and collider go, its splinters fly, and
/// the object goes once they have settled. Without splinters it stays, unseen and without collider.
class BreakableObject final : public Component {
public:
    float hitPoints = 150;
    bool broken = false;
    Ref<ParticleEmitter> breakParticles;  ///< Unless set, the one beside it.

    void ApplyDamage(float damage);

private:
    void OnStart() override;
    Routine CleanUp();
};

}  // namespace bw
