#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/object.h"

namespace bw {

/// A timed charge. It is planted by switching its object on, and from then on the bomb button can set it off.
class Bomb final : public Component {
public:
    float timeRemaining = 60;  ///< Seconds of game time.

    void decreaseTimeRemaining() { timeRemaining -= 1; }
    void BombBlast();
    void RemoveFromDogSigth(const Object& obj);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override { Cancel(&Bomb::decreaseTimeRemaining); }
};

/// Frees the player's arms from aiming while he plants a bomb.
class PlantingBomb final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

/// Marks a place for a bomb. The objective point does the planting, so there is nothing left for it to do.
class bombPlanting final : public Component {
public:
    void PlantBombProcess() {}
};

}  // namespace bw
