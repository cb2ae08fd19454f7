#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

class SoundSource;

/// A trigger that kills the first-person player and hides any other body. Without a collider it gets a box.
class InstantDeathCollider final : public Component {
public:
    bool killInvulnerable = true;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A trigger that rustles when the player or a soldier walks into it.
class FoliageRustle final : public Component {
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SoundSource> rustleFx;
};

/// The same for a fence, at most once a second.
class FenceRustle final : public Component {
public:
    std::vector<SoundPtr> fenceRustles;
    float rustleVol = 1;

private:
    void OnTriggerEnter(Collider& other) override;

    float lastRustleTime = 0;
};

/// Its object is there in only some plays of the level.
class ObjRandomSpawnChance final : public Component {
public:
    float randomSpawnChance = 1;

private:
    void OnStart() override;
};

}  // namespace bw
