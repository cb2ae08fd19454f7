#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;
class EnemyAI;

/// A trigger on a child of a soldier. It tracks the other side around him and picks his target.
class EnemySightSphere final : public Component {
public:
    std::vector<Ref<CharacterStats>> trackingTargets;  ///< In the order they came.

    /// A reinforcement gets the player as his target, and has no more use for the sphere.
    void Init();
    /// Gives a soldier without a target the first one he notices.
    void Tick();
    /// Forgets a character, and leaves the soldier without a target.
    void RemoveFromPlayerSoldier(const Object& other);
    /// Despite its name: whether the player has his back to the sphere.
    bool CheckingEnemyShootingFromFrontOrNot() const;

private:
    // Whoever stands inside from the beginning may be announced before Init.
    void OnCreate() override { Link(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Link();
    /// The record on `other`, if it is a combatant's.
    Ref<CharacterStats> Candidate(const Object& other) const;
    bool Notices(const CharacterStats& candidate) const;

    Ref<EnemyAI> enAI;
    Ref<CharacterStats> charStats;
};

}  // namespace bw
