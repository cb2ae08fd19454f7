/*
 * Builds the templates of the objects that the rig's weapons draw from a pool: bullet marks,
 * casings, grenades, rockets and bolts. RigPoolTemplates lists the builders in the order of the
 * RigPool constants. The explosives and the bolt are also given their own index, so the list and
 * the constants must change together.
 */
#include "content/rig/rig_pool.h"

#include "content/effects/shot_effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/rig/explosives.h"
#include "content/rig/rig_named_weapons.h"
#include "content/rig/rig_weapons.h"
#include "content/sound/sound_bank.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/fade_out_decals.h"
#include "game/fpskit/pickups/pickups.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/arrow_object.h"
#include "game/fpskit/weapons/grenade_object.h"
#include "game/fpskit/weapons/shell_ejection.h"
#include "game/player/effects/bullet_casing_destroyer.h"

namespace bw {
namespace {

Object& BuildThrownGrenade() {
    Object& grenade = Object::Make("Thrown Grenade");
    grenade.SetLayer(KitLayer::Cartridge);
    grenade.AddChild("Shell").Add<Model>(RigGrenadeMesh());
    grenade.Add<SphereShape>(0.045f);
    grenade.Add<RigidBody>(0.4f).interpolate = true;
    ArmExplosive(grenade.Add<ExplosiveObject>(), RigPool::Grenades);
    // Contact bursting and fuse time stay at GrenadeObject's own defaults, unlike those of the
    // launched rounds.
    grenade.Add<GrenadeObject>();
    return grenade;
}

/// A bolt that sticks where it strikes and may then be picked up.
Object& BuildArrow() {
    MeshBuilder mesh(13);
    mesh.Paint(Palette::kTimber).Cylinder({0, 0, -0.3f}, {0, 0, 0.26f}, 0.004f, 5);
    mesh.Paint(Palette::kGunmetal).Cone({0, 0, 0.26f}, {0, 0, 0.3f}, 0.008f, 0, 4);
    mesh.Paint(Palette::kLinen);
    for (const float roll : {0.0f, 120.0f, 240.0f}) {
        // Each pass works in a frame rolled by 0, 120 or 240 degrees near the tail, so the same
        // offset box becomes three evenly spaced vanes.
        const auto vane = mesh.At({0, 0, -0.27f}, {0, 0, roll});
        mesh.Box({0, 0.008f, 0}, {0.001f, 0.012f, 0.05f});
    }
    Object& arrow = Object::Make("Arrow");
    arrow.SetLayer(KitLayer::Cartridge);
    arrow.Add<Model>(mesh.Finish());
    auto& flight = arrow.Add<ArrowObject>();
    flight.rayMask = kRigShotMask;
    // The size is read from the ArrowObject, so that component has to be added first.
    arrow.Add<BoxShape>(flight.initialColSize).SetTrigger(true);
    // Launch speed depends on this mass: a full draw's impulse of 4 on 0.1 kg adds 40 m/s.
    arrow.Add<RigidBody>(kRigBoltMass).interpolate = true;
    auto& pickup = arrow.Add<AmmoPickup>();
    pickup.objectPoolIndex = RigPool::Arrows;
    pickup.pickupSound = Sounds::Get(Sfx::AmmoPickup);
    // Off at first, so that a bolt in flight is not yet a pickup.
    pickup.SetEnabled(false);
    return arrow;
}

Object& BuildSpentCasing() {
    Object& casing = BuildCasing();
    casing.SetLayer(KitLayer::Cartridge);
    // The pool takes it back; the third person's casings destroy themselves instead.
    DestroyComponent(casing.Get<BulletCasing_Destroyer>());
    casing.Add<ShellEjection>().shellSounds = Sounds::Casings();
    return casing;
}

/// A holder that the impact effects stick to what was hit, and the hole in it, lying flat on its up axis.
Object& BuildBulletMark() {
    MeshBuilder mesh(3);
    mesh.Paint(Palette::kSoot);
    // The disc is centred on the holder's origin, so 2 mm of its 4 mm thickness stands above it.
    mesh.Cylinder({0, -0.002f, 0}, {0, 0.002f, 0}, 0.025f, 7);
    Material look;
    look.color = kWhite;
    look.blend = Blend::Alpha;  // It fades before it goes.
    look.decal = true;
    Object& holder = Object::Make("Bullet Mark");
    Object& hole = holder.AddChild("Hole");
    hole.Add<Model>(mesh.Finish(), look).castsShadow = false;
    hole.Add<FadeOutDecals>();
    return holder;
}

}  // namespace

std::vector<Template> RigPoolTemplates() {
    // A position here is a pool index: LaunchedGrenades is 4, and BuildLauncherGrenade is the
    // fifth entry.
    return {BuildBulletMark, BuildSpentCasing,     BuildThrownGrenade,
            BuildRigRocket,  BuildLauncherGrenade, BuildArrow};
}

}  // namespace bw
