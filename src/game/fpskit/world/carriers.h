#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

/// A solid that goes to and fro for ever. The first-person player who stands on it rides along.
class Carrier : public Component {
public:
    float speed = 1;  ///< Metres in a sixtieth of a second.
    float direction = 1;

protected:
    /// How far it goes in this frame.
    float stride() const;

private:
    void OnContactBegin(const Contact& contact) override;
};

/// Goes between the height at which it starts and that of `pointB`, below.
class MovingElevator final : public Carrier {
public:
    Ref<Object> pointB;
    Vec3 pointA;

private:
    void OnStart() override { pointA = object().position(); }
    void OnFrame() override;
};

/// Goes north-west and back, between the z of `pointA` and the greater one of `pointB`.
class MovingPlatform final : public Carrier {
public:
    Ref<Object> pointA, pointB;

private:
    void OnFrame() override;
};

/// A trigger below a lift, which kills the player that it comes down on.
class ElevatorCrushCollider final : public Component {
public:
    SoundPtr squishSnd;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool fxPlayed = false;
    float crushTime = 0;
};

}  // namespace bw
