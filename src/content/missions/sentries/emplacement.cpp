/*
 * Assembles an enemy gun from a mount, a turning pivot and a gunner, and sets up its Turret from a
 * Calibre. AddTurret makes the pivot, and AddGunner hangs the man below it, so he is carried round
 * as the gun turns. A light gun stands behind sandbags or on a tower's floor, and its markers hang
 * on the gunner. A heavy gun has its markers on the mount, while its root holds the collider and
 * the hidden wreck and fire that DestroyTank is given.
 */
#include "content/missions/sentries/emplacement.h"

#include "content/effects/emitters.h"
#include "content/effects/shot_effects.h"
#include "content/explosives/ragdoll.h"
#include "content/interface/hud_widgets.h"
#include "content/missions/props.h"
#include "content/missions/sentries/gun_shapes.h"
#include "content/people/motion/performance.h"
#include "content/scenery/scenery.h"
#include "content/sound/sound_bank.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/sentries/turret.h"
#include "game/vehicles/destroy_tank.h"

namespace bw {
namespace {

using Kind = EmplacementSettings::Kind;

constexpr float kViewHalfAngle = 75;
constexpr float kGunnerChestHeight = 1.38f;

/// What differs between the light gun and the heavy one.
struct Calibre {
    void (*shape)(MeshBuilder&);
    float pivotHeight;
    Vec3 muzzle;
    Vec3 gunnerPlace;  ///< On the ground.
    float flashSize;
    Sfx shot;
    float turnSpeed;
    float secondsBetweenShots;
    float spread;
};
// The values go by position, so they must keep the order of Calibre's fields, and a new field in
// the middle shifts those after it.
const Calibre kLight{GunShapes::MachineGun,
                     GunShapes::kLightPivotHeight,
                     GunShapes::kLightMuzzle,
                     {0, 0, -0.88f},
                     1.8f,
                     Sfx::MountedGunShot,
                     4,
                     0.3f,
                     0.55f};
const Calibre kHeavy{GunShapes::Cannon,
                     GunShapes::kHeavyPivotHeight,
                     GunShapes::kHeavyMuzzle,
                     {0.74f, 0, -0.95f},
                     6,
                     Sfx::CannonShot,
                     2,
                     2.5f,
                     0.9f};

/// The gun never tilts, so its flash and tracers have to.
class AimMuzzle final : public Component {
    // This runs in the late pass, so the muzzle is aimed after the frame's ordinary updates have
    // turned its parent, the pivot. The point it faces lies one unit above lastKnownPosition.
    void OnLateFrame() override {
        const Ref<Turret> turret = Get<Turret>();
        if (turret && turret->startShooting) turret->FireParticle->Face(turret->lastKnownPosition + kUp);
    }
};

// The place is in the pivot's space, not the mount's. The empty "Markers" child is handed out
// through ragdoll.HUD; AddLightGun puts its markers there, and the heavy gun leaves it bare.
RagdollEnable& AddGunner(Object& pivot, Vec3 place, int layer) {
    Object& gunner = pivot.AddChild("Gunner", place);
    gunner.SetTag(Tag::Flesh);
    gunner.SetLayer(layer);
    auto& anim = gunner.Add<AnimationController>();
    anim.skeleton = HumanSkeleton();
    anim.graph = GraphOfClips({ManningClip()});
    gunner.Add<CharacterStats>().health = 0;  // With any health, a shot would wound him like a soldier.
    RagdollEnable& ragdoll = AddRagdoll(gunner, AddPerson(gunner, Look::Rifleman), kGunnerChestHeight);
    ragdoll.HUD = gunner.AddChild("Markers");
    return ragdoll;
}

Turret& AddTurret(Object& mount, const Calibre& calibre, float range) {
    auto& turret = mount.Add<Turret>();
    // The muzzle hangs on the pivot, so the pivot has to be made first. From then on the flash
    // swings round with the gun.
    turret.partToRotate = AddMovingPart(mount, "Pivot", calibre.shape, kUp * calibre.pivotHeight);
    turret.FireParticle = turret.partToRotate->AddChild("Muzzle", calibre.muzzle);
    AddMuzzleFlash(*turret.FireParticle, calibre.flashSize);
    mount.Add<AimMuzzle>();
    turret.layer = LayerMask::Of({Layer::Scenery, Layer::PlayerSide});
    // The trigger sphere is made 2.5 smaller than this: 22.5 for a range of 25. A range of 2.5 or
    // less would leave it no radius, so ranges must stay well above that.
    turret.range = range;
    turret.viewAngleLimit = kViewHalfAngle;
    turret.turnSpeed = calibre.turnSpeed;
    turret.SecondshootrateForArtilar = calibre.secondsBetweenShots;
    turret.baseOffset = calibre.spread;

    auto& shot = mount.Add<SoundSource>();
    shot.clip = Sounds::Get(calibre.shot);
    shot.positional = 1;
    shot.nearDistance = 12;
    shot.farDistance = 150;

    // Within its range, or it would drop whoever enters and not look at him again.
    mount.Add<SphereShape>(range - 2.5f).SetTrigger(true);
    mount.SetLayer(Layer::Sensor);
    return turret;
}

void Mark(Object& markers, const EmplacementSettings& settings, float height) {
    if (settings.counted) return MarkAsObjective(markers, Icon::Nest, height);
    Widgets::MarkOnMap(markers, Icon::Diamond, Theme::kHostile).staysOnRim = false;
}

void AddLightGun(Object& root, const EmplacementSettings& settings) {
    const bool high = settings.kind == Kind::Tower;
    if (high) {
        AddFixedPart(root, "Tower", GunShapes::Tower);
    } else {
        PlaceScenery("sandbag-nest", kForward * 0.7f, 0, {{3.6f, 0.8f, 1.5f}}).AttachTo(root);
    }
    // The gun, its tripod and its gunner all hang on the mount, so raising it to the tower's floor
    // lifts them together.
    Object& mount = root.AddChild("Mount", kUp * (high ? GunShapes::kTowerFloor : 0));
    AddFixedPart(mount, "Tripod", GunShapes::Tripod);
    Object& pivot = *AddTurret(mount, kLight, settings.range).partToRotate;
    const int layer = settings.counted ? Layer::CountedGunner : Layer::Gunner;
    // gunnerPlace is measured from the mount's floor, but the gunner hangs on the pivot. Taking
    // off the pivot's position cancels its height and sets his feet on that floor.
    Mark(*AddGunner(pivot, kLight.gunnerPlace - pivot.localPosition(), layer).HUD, settings, 2.3f);
}

void AddHeavyGun(Object& root, const EmplacementSettings& settings) {
    Object& mount = root.AddChild("Mount");
    AddFixedPart(mount, "Carriage", GunShapes::Carriage);
    Turret& turret = AddTurret(mount, kHeavy, settings.range);
    turret.ExplosionParticle = BuildShellBurst;
    // The gunner stays on the plain Gunner layer even if the gun is counted, since here the wreck
    // is what counts.
    AddGunner(*turret.partToRotate, kHeavy.gunnerPlace - kUp * kHeavy.pivotHeight, Layer::Gunner);
    Mark(mount, settings, 3);

    mount.SetTag(Tag::Flak88);
    root.SetTag(Tag::Flak88);
    root.SetLayer(Layer::Scenery);
    root.Add<CapsuleShape>(0.95f, 2.3f, kUp * 1.15f);  // The gun's own sight starts inside it, and so passes.

    auto& wreck = root.Add<DestroyTank>();
    // Both wrecked parts hang on the root rather than the mount, so they can be shown while the
    // mount is hidden.
    wreck.DestroyBody = AddWreck(root, GunShapes::WreckedCarriage);
    wreck.DestroyedTurret = AddWreck(root, GunShapes::WreckedCannon);
    wreck.Fire = AddFire(root, kUp, 1.3f);
    // AddFire returns a burning fire. Hidden here, it keeps its burst for the moment it is shown.
    wreck.Fire->SetActive(false);
}

}  // namespace

ClipPtr ManningClip() {
    // Baked at the first call, then shared by the gunners of both calibres.
    static const ClipPtr clip = [] {
        Posture posture =
            Posture(Hold::Unarmed).Hips({0, 0.93f, -0.04f}, {8, 0, 0}).Trunk({8, 0, 0}).Gaze({});
        // The hands must meet the grips that MachineGun draws. The gunner stands at z -0.88 and
        // reaches 0.46 forward, which makes -0.42, with 0.1 to either side, just where the grips
        // are. If the grips or kLight's gunnerPlace move, these numbers have to follow.
        for (const float side : kBothSides) {
            posture = posture.Plant(side, {0.2f * side, -0.14f * side}, 12 * side)
                          .Grip(side, {0.1f * side, 1.27f, 0.46f}, {})
                          .Elbow(side, {0.7f, -1, -0.3f});
        }
        return Breathing(posture).Bake("Manning").Share();
    }();
    return clip;
}

Object& BuildEmplacement(const EmplacementSettings& settings) {
    Object& root = Object::Make(settings.kind == Kind::Heavy ? "HeavyGun" : "Emplacement");
    settings.kind == Kind::Heavy ? AddHeavyGun(root, settings) : AddLightGun(root, settings);
    return root;
}

}  // namespace bw
