#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A hanging prop that drops the first time it is struck or touched. It has a RigidBody without gravity,
/// and a SoundSource for the fall.
class AppleFall final : public Component {
public:
    void ApplyDamage(float damage);

private:
    void OnContactBegin(const Contact& contact) override;
    void Fall();
};

}  // namespace bw
