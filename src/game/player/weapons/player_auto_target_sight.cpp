/*
 * Tracks enemies inside a trigger and keeps one of them locked while a ray from the camera rig can
 * reach him. `target` is the candidate under test, and `AutoTargetObj` is the confirmed one that
 * other code reads. Each frame picks a candidate if there is none, tests the sight again, and then
 * marks or drops him. The trigger events only maintain the list of candidates.
 */
#include "game/player/weapons/player_auto_target_sight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/movement/player_control.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

Object& CameraRig() {
    return FreeCameraLook::Instance->object();
}

}  // namespace

void PlayerAutoTargetSight::OnStart() {
    // Set before the object is switched off, so that others can reach the component while it is
    // inactive.
    Instance = this;
    object().SetActive(false);
}

void PlayerAutoTargetSight::OnTriggerEnter(Collider& other) {
    const Ref<CharacterStats> record = other.Get<CharacterStats>();
    if (!record || !charStats || record->team == charStats->team) return;
    // Keeps a soldier from being listed twice if he enters again or with another collider.
    if (std::ranges::count(trackingTargets, record) > 0) return;
    trackingTargets.push_back(record);
    SortingList();
}

// Leaves the current target alone: he stays locked until the sight test or the view test fails.
void PlayerAutoTargetSight::OnTriggerExit(Collider& other) {
    std::erase(trackingTargets, other.Get<CharacterStats>());
}

void PlayerAutoTargetSight::OnFrame() {
    if (!target) PickTarget();
    if (target && sightRaycasts()) {
        MarkTarget();
    } else if (AutoTargetObj) {
        DropTarget();
    } else {
        // PickTarget can leave a blocked candidate in `target`; clearing it here makes the next
        // frame pick afresh.
        target = nullptr;
    }
    // A negative product means more than 90 degrees off the camera's forward: with forward (0, 0,
    // 1) and an offset of (3, 0, -2) it is -2, and he is dropped.
    if (AutoTargetObj && Dot(CameraRig().forward(), AutoTargetObj->position() - CameraRig().position()) < 0) {
        OutOfSight();
    }
}

void PlayerAutoTargetSight::SortingList() {
    // Must come first, because the distances below are read through every entry.
    std::erase(trackingTargets, nullptr);
    if (trackingTargets.empty()) return;
    const auto distanceOf = [this](size_t i) {
        return Distance(trackingTargets[i]->object().position(),
                        PlayerControl::Instance->object().position());
    };
    const float reference = distanceOf(0);
    // The reference stays that of the original first entry, so the list is not fully sorted:
    // distances 5, 3, 8, 4 become 3, 5, 4, 8.
    for (size_t i = 1; i < trackingTargets.size(); ++i) {
        if (reference > distanceOf(i)) std::swap(trackingTargets[i - 1], trackingTargets[i]);
    }
}

void PlayerAutoTargetSight::PickTarget() {
    SortingList();
    for (const Ref<CharacterStats>& candidate : trackingTargets) {
        const Vec3 direction = candidate->object().position() - object().position();
        if (Angle(direction, object().parent()->forward()) >= viewAngleLimit) continue;
        // sightRaycasts tests the member, so the candidate has to be stored before the call.
        target = candidate->object();
        if (!sightRaycasts()) continue;
        AutoTargetObj = target;
        return;
    }
}

bool PlayerAutoTargetSight::sightRaycasts() {
    // Written even when the test then fails, and from the position of the last success, so the
    // look position trails a moving target by one call.
    if (charStats) charStats->lookPosition = lastKnownPosition + kUp;
    if (!target) return false;
    const Vec3 eye = CameraRig().position();
    const auto hit = Physics::CastRay({eye, target->position() - eye + kUp}, kInfinity, excludeLayers);
    // The ray meets the head of one who kneels, and the back of one turned away.
    if (!hit || !hit->object->IsWithin(*target)) return false;
    lastKnownPosition = target->position();
    return true;
}

void PlayerAutoTargetSight::MarkTarget() {
    CursorObj->SetActive(false);
    AutoTargetObj = target;
    TargetCursor->SetActive(true);
    TargetCursor->SetParent(target);
    TargetCursor->Place(target->position() + kUp, CameraRig().rotation());
}

/// The cursor must never stay on a soldier, or it would be destroyed with him.
void PlayerAutoTargetSight::DropTarget() {
    TargetCursor->SetParent(nullptr);
    target = AutoTargetObj = nullptr;
}

void PlayerAutoTargetSight::OutOfSight() {
    if (!target) return;
    // Needs `target`, so it must run before DropTarget clears it.
    std::erase(trackingTargets, target->Get<CharacterStats>());
    EnableCursor();
    DropTarget();
}

// The camera turn, the layer change and the removal from the list all read AutoTargetObj, which is
// why DropTarget comes last.
void PlayerAutoTargetSight::DisableAutoTarget() {
    if (!AutoTargetObj) return;
    CameraRig().Face(AutoTargetObj->position());
    FreeCameraLook::Instance->DisableCam();
    const Ref<CharacterStats> record = AutoTargetObj->Get<CharacterStats>();
    if (record && record->health <= 0) AutoTargetObj->SetLayer(Layer::Default);
    std::erase(trackingTargets, record);
    EnableCursor();
    DropTarget();
}

void PlayerAutoTargetSight::Clear() {
    trackingTargets.clear();
    DropTarget();
}

void PlayerAutoTargetSight::EnableCursor() {
    CursorObj->SetActive(true);
    TargetCursor->SetActive(false);
}

}  // namespace bw
