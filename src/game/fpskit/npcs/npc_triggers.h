#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"
#include "game/fpskit/rig/fps_player.h"

namespace bw {

class AIR;

/// One link of a guide's chain: when the player walks into it, the guide goes to `movePosition`, and the
/// next trigger of the chain wakes. Once there, the guide turns to the player and this trigger sleeps.
class MoveTrigger final : public Component {
public:
    Ref<AIR> npcToMove;  ///< The guide.
    Ref<Object> movePosition;
    bool runToGoal = false;
    bool moved = false, rotated = false;
    Ref<MoveTrigger> nextMoveTrigger;
    bool isStartingTrigger = false;
    std::vector<SoundPtr> followSnds;
    float followVol = 0.7f;

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;
};

/// Keeps soldiers hidden until the player first walks into it; then it is gone.
class MonsterTrigger final : public Component {
public:
    std::vector<Ref<Object>> npcsToTrigger;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Keeps soldiers hidden until the player uses the object it is on, each time he uses it.
class MonsterItemTrap final : public Usable {
public:
    std::vector<Ref<Object>> npcsToTrigger;

    void ActivateObject() override;
    /// Using the object is what sets the trap off.
    void PickUpItem(Object& /*user*/) override { ActivateObject(); }

private:
    void OnStart() override;
};

}  // namespace bw
