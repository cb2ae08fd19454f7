/*
 * Searches the scene for targets other than soldiers: gunners, cameras, armour and mission
 * objects. FindFixtures walks the active trees and lets AddFrom sort each object by its
 * components, layer or parent. The list is a snapshot, so a caller that keeps it must drop entries
 * with IsGone before following their object references.
 */
#include "pilot/on_foot/fixtures.h"

#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/level/objectives/dino_egg.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/soldiers/sentries/survalance_camera.h"
#include "game/soldiers/sentries/turret.h"
#include "game/vehicles/destroy_tank.h"

namespace bw {
namespace {

using enum Target::Kind;

/// Its middle, and then its top for when that is hidden.
Target TargetOn(Object& object, Target::Kind kind, bool required) {
    // The object needs a collider somewhere in its tree, since the box is read without a test.
    const Bounds box = object.GetInTree<Collider>()->bounds();
    // On a box 2 m high this is 0.7 m above the middle, or 1.7 m from the bottom, so the point
    // stays inside the box.
    const Vec3 top = box.center() + kUp * (box.size().y * 0.35f);
    return {.object = object, .points = {box.center(), top}, .required = required, .kind = kind};
}

void AddGunner(Object& gunner, std::vector<Target>& targets) {
    const Ref<Turret> gun = gunner.GetUpward<Turret>();
    if (!gun) return;
    targets.push_back(TargetOn(gunner, Gunner, gunner.layer() == Layer::CountedGunner));
    // Tells whether the gun had a target at the time of the search; it does not change until the
    // next one.
    targets.back().threat = static_cast<bool>(gun->target);
}

void AddFrom(Object& object, std::vector<Target>& targets) {
    const Ref<ModelDestroy> model = object.Get<ModelDestroy>();
    const Ref<PointCollision> point = object.Get<PointCollision>();
    if (object.Get<RagdollEnable>()) {
        AddGunner(object, targets);
    } else if (object.Get<SurvalanceCamera>()) {
        // The first branch that fits decides, so an object adds one target at most. Cameras are
        // required just when the level has a CameraCount.
        targets.push_back(TargetOn(object, Fixture, static_cast<bool>(CameraCount::Instance)));
    } else if (object.Get<DinoEgg>() || object.layer() == Layer::TankerPart || (model && model->Tanker)) {
        targets.push_back(TargetOn(object, Fixture, true));
    } else if (object.Get<DestroyTank>()) {
        targets.push_back(TargetOn(object, Armour, EnemyCount1::Instance || EnemyTankCount::Instance));
    } else if (point && !point->completed() && object.parent()->name() == "Scientist") {
        // The point marks the man, but the target is its parent, whose own box gives the places to
        // aim at.
        targets.push_back(TargetOn(*object.parent(), Fixture, true));
    }
}

}  // namespace

std::vector<Target> FindFixtures() {
    std::vector<Target> targets;
    for (const Object* root : RootObjects()) {
        if (root->active()) root->VisitTree(Hidden::Skip, [&](Object& object) { AddFrom(object, targets); });
    }
    return targets;
}

bool IsGone(const Target& fixture) {
    const Ref<Object> object = fixture.object;
    if (!object || !object->activeInScene() || object->layer() == Layer::Sensor) return true;
    if (const Ref<SurvalanceCamera> camera = object->Get<SurvalanceCamera>()) {
        // A required camera stays a target until it is destroyed, even when switched off; another
        // is dropped as soon as it is disabled.
        return fixture.required ? camera->destroyed() : !camera->enabled();
    }
    // A gunner was found through the gun he belongs to, so one without a parent has come away from
    // it.
    return fixture.kind == Gunner && !object->parent();
}

}  // namespace bw
