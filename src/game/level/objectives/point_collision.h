#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// A chain of objective points. It is their grandparent; only the first is active at the start.
class PointsCollection final : public Component {
public:
    static inline int Index = 0;           ///< Of the current point, in whichever chain.
    static inline Ref<bw::Object> Object;  ///< The current point.
    static inline bool Brake = false;      ///< A point has finished its chain.

    std::vector<Ref<bw::Object>> Points;

    /// The point at `Index`, or none past the end.
    Ref<bw::Object> current() const { return Index < std::ssize(Points) ? Points[Index] : nullptr; }

private:
    void OnCreate() override;
    void OnStart() override { Object = Points.at(0); }
};

/// A point of a chain: a trigger for the player to reach, or a child of the soldier he must kill. Unless it
/// is the last it may ask for an action (a bomb, a lever or a hack), and then reveals the next.
class PointCollision final : public Component {
public:
    /// The point that started last.
    static inline Ref<PointCollision> Instance;
    /// The point to reveal when the action under way ends.
    static inline Ref<Object> NextObj;

    Ref<Object> Objective_Which_Is_Completed;  ///< Its line on the objective panel.
    Ref<Object> MapIcon;                       ///< Optional; has the markers at or below its child 0.
    Ref<Object> Bomb;
    bool TurnOffPower = false;  ///< The lever is child 1 of its parent.
    bool HackComputer = false;  ///< The computer is child 0 of its parent.
    bool DisableSecurtiySystem = false;
    Ref<Object> OffComputer;           ///< Hidden when the hack ends.
    std::vector<Ref<Object>> Hostage;  ///< Freed, if this is the last point.
    Ref<Object> ActiveObjAfterCompletingthisObj;
    Ref<Object> MapUnderstandingForFollowNextObj;
    Ref<Object> ForKillingMajor_RefofParent;  ///< For a soldier's point: the chain's object.

    /// Shows `NextObj`, if there is one, and makes it the current point.
    static void OpenNextPoint();

    bool completed() const { return completed_; }
    /// Completes the point, once. `col` is the player, or a model that was destroyed.
    void MainFunctionality(Object& col);
    /// Completes a soldier's point, once.
    void BulletHitObjective();

    void ActiveBomb();
    void PickUpAnimation(Object& col);
    void PullPowerLever(Object& col);
    void HackComputerAnimation(Object& col);
    void ReturnToPreviousAnimation();
    void ReturnToPreviousAnimation2();
    void ReturnToNormalAfterHackingComputer();
    void TurnTowardsLever();
    void TurnTowardsLaptop();
    void InstantlyTurn(Vec3 destination);
    void Disable_Obj_Panel();
    void LevelComplete();

private:
    void OnStart() override { Instance = this; }
    void OnTriggerEnter(Collider& other) override;

    void RemoveMarkers();
    void BeginAction(Object& col);
    void HoldPlayer(Object& col);
    void ReleasePlayer();
    void FinishAction();
    void FinishLevel();
    void FreeHostages();

    Ref<Object> ForRef;  ///< Who performs the action.
    float TempRunSpeed = 0;
    bool completed_ = false;
};

}  // namespace bw
