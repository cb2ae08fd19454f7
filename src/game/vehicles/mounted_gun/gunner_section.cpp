/*
 * Turns a level over to its mounted gun in a single pass at creation, and from then on compares
 * the gunner's facing with the camera's view to decide whether his feet shuffle.
 */
#include "game/vehicles/mounted_gun/gunner_section.h"

#include "engine/animation/animation_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/common/show.h"
#include "game/vehicles/mounted_gun/gunner_section.h"
#include "game/vehicles/mounted_gun/turret_rotation.h"

namespace bw {
namespace {

constexpr float kLookDistance = 100;
constexpr float kShuffleAngle = 15;
constexpr int kShuffleLayer = 1;

}  // namespace

void DeactiveObjWhenMountedMachineGun::OnCreate() {
    Show(DeactiveObjs, false);
    for (const Ref<Object>& shown : ActiveObjs) {
        shown->SetActive(true);
        if (const Ref<UiGroup> group = shown->Get<UiGroup>()) group->SetAlpha(1);
        if (const Ref<TurretTester> driver = shown->Get<TurretTester>()) driver->SetEnabled(true);
    }
}

void MachineGunCharacterAnimationHandling::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A point 100 units ahead gives nearly the view's own direction even though the camera stands
    // apart from him. Flat then drops the height, so looking up or down does not count as lag.
    directionPos = camera->object().position() + camera->object().forward() * kLookDistance;
    angle = Angle(object().rotation(), LookAlong(Flat(directionPos - object().position())));
    // All or nothing: 15 degrees leaves the layer at 0, and 16 sets it to 1.
    Get<AnimationController>()->SetWeight(kShuffleLayer, angle > kShuffleAngle ? 1 : 0);
}

}  // namespace bw
