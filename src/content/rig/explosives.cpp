/*
 * Builds explosive barrels and land mines as complete objects, each with its mesh, collider, sound
 * and explosive component. Barrels get their masks through ArmExplosive, which can arm any other
 * ExplosiveObject in the same way. A mine sets its own masks and is made of two objects, the
 * charge itself and a child whose wide trigger senses who comes near.
 */
#include "content/rig/explosives.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/sound/sound_bank.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/damage/mine_explosion.h"
#include "game/fpskit/rig/kit_layers.h"

namespace bw {
namespace {

constexpr float kDrumHeight = 0.9f, kDrumRadius = 0.29f;
constexpr float kBarrelHitPoints = 60;
constexpr float kMineTriggerRadius = 0.9f;
constexpr float kMineLift = 0.3f;  ///< It looks for the ground from this far above its point.

// The drum is centred on its origin, from -0.45 to 0.45, so whoever places it must lift it by half
// its height.
MeshPtr DrumMesh(std::uint64_t seed) {
    constexpr int kSides = 14;
    constexpr float kBottom = -kDrumHeight / 2;
    MeshBuilder mesh(seed);
    mesh.Paint(Palette::kSignalRed).Vary(0.06f).Soften(0.6f);
    mesh.Cylinder({0, kBottom, 0}, {0, -kBottom, 0}, kDrumRadius, kSides);
    mesh.Paint(Palette::kSignalRed.Shaded(0.75f)).Vary(0.04f);
    // Each hoop is 3 cm high and stands 1.2 cm proud of the wall, so the surfaces do not coincide
    // and flicker. The band below stands out by 4 mm and its sign by 6 mm for the same reason.
    for (const float ring : {-0.3f, 0.0f, 0.3f})
        mesh.Cylinder({0, ring - 0.015f, 0}, {0, ring + 0.015f, 0}, kDrumRadius + 0.012f, kSides);
    // A yellow band with a black flame sign: it burns.
    mesh.Paint(Palette::kSignalYellow).Vary(0.02f);
    mesh.Cylinder({0, 0.08f, 0}, {0, 0.22f, 0}, kDrumRadius + 0.004f, kSides);
    mesh.Paint(Palette::kSoot);
    // One sign on each side, so that it can be seen from front and back.
    for (const float yaw : {0.0f, 180.0f}) {
        const auto face = mesh.At({0, 0.15f, 0}, {0, yaw, 0});
        mesh.TaperedBox({0, -0.05f, kDrumRadius + 0.006f}, {0.08f, 0.004f}, {0, 0.05f, kDrumRadius + 0.006f},
                        {0.01f, 0.004f});
    }
    mesh.Paint(Palette::kGunmetal);
    mesh.Cylinder({0.13f, -kBottom, 0.05f}, {0.13f, -kBottom + 0.025f, 0.05f}, 0.04f, 6);
    mesh.Cylinder({-0.12f, -kBottom, -0.08f}, {-0.12f, -kBottom + 0.015f, -0.08f}, 0.025f, 6);
    return mesh.Finish();
}

MeshPtr MineMesh() {
    MeshBuilder mesh(77);
    mesh.Paint(Palette::kOlive.Shaded(0.8f)).Vary(0.05f).Soften(0.5f);
    // Pairs of radius and height, from the underside over the widest rim at 0.165 up to the top.
    mesh.Lathe({{0.16f, -0.02f}, {0.165f, 0.03f}, {0.14f, 0.06f}, {0.05f, 0.07f}}, 12);
    mesh.Paint(Palette::kGunmetal);
    mesh.Cylinder({0, 0.06f, 0}, {0, 0.085f, 0}, 0.035f, 8);
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        const auto prong = mesh.At({0, 0.085f, 0}, {0, yaw, 0});
        mesh.Beam({0, 0, 0}, {0.012f, 0.03f, 0}, {0.006f, 0.006f});
    }
    // Earth heaped round its rim, where it was dug in.
    mesh.Paint(Palette::kEarth).Vary(0.08f);
    // Runs inward from 0.27 and ends on the rim at 0.165, height 0.03. It can stay open because
    // the mine fills the hole.
    mesh.Lathe({{0.27f, -0.01f}, {0.2f, 0.025f}, {0.165f, 0.03f}}, 10, Ends::Open);
    return mesh.Finish();
}

}  // namespace

// A tanker of the objective chain is one model on a layer of its own.
const LayerMask KitBlast::kBlastMask =
    LayerMask::Of({KitLayer::Props, KitLayer::Player, KitLayer::Soldier, Layer::EnemySoldier,
                   Layer::CountedGunner, Layer::ObjectiveModel});
// World geometry alone counts as an obstruction, so props and people are not on this mask.
const LayerMask KitBlast::kObstructionMask = LayerMask::Of({KitLayer::World});

// Sets just the masks and the pool index; hit points and sound are left to the caller.
void ArmExplosive(ExplosiveObject& explosive, int objectPoolIndex) {
    explosive.blastMask = KitBlast::kBlastMask;
    explosive.obstructionMask = KitBlast::kObstructionMask;
    explosive.objectPoolIndex = objectPoolIndex;
}

Object& PlaceExplosiveBarrel(Vec3 foot, float yaw) {
    static int count = 0;
    Object& barrel = Object::Make("Explosive Barrel");
    barrel.SetPosition(foot + kUp * (kDrumHeight / 2));
    barrel.SetRotation(FromEuler(0, yaw, 0));
    barrel.SetLayer(KitLayer::Props);
    barrel.SetTag(Tag::Metal);
    // The count goes up before the remainder is taken, so the seeds run 1, 2, 3, 0 and then
    // repeat: four different drums in turn.
    barrel.Add<Model>(DrumMesh(static_cast<std::uint64_t>(++count % 4)));
    // The box is 0.52 wide against a drum of 0.58. Its flat sides lie 3 cm inside the wall while
    // its corners reach 8 cm beyond it.
    barrel.Add<BoxShape>(Vec3{kDrumRadius * 1.8f, kDrumHeight, kDrumRadius * 1.8f});
    auto& sound = barrel.Add<SoundSource>();
    sound.clip = Sounds::Get(Sfx::Explosion);
    sound.positional = 1;
    sound.farDistance = 120;
    auto& explosive = barrel.Add<ExplosiveObject>();
    explosive.hitPoints = kBarrelHitPoints;
    ArmExplosive(explosive);
    return barrel;
}

Object& PlaceMine(Vec3 position) {
    Object& mine = Object::Make("Land Mine");
    mine.SetPosition(position + kUp * kMineLift);
    mine.SetLayer(KitLayer::Props);
    mine.SetTag(Tag::Metal);
    // It lies almost flat on the ground, where a shadow would hardly show.
    mine.Add<Model>(MineMesh()).castsShadow = false;
    mine.Add<BoxShape>(Vec3{0.32f, 0.08f, 0.32f}, kUp * 0.02f);  // Its blast starts inside it.
    // Has no clip of its own here; the blast and the beep are given to the component below.
    auto& sound = mine.Add<SoundSource>();
    sound.positional = 1;
    sound.farDistance = 120;
    auto& explosive = mine.Add<MineExplosion>();
    explosive.explosionFX = Sounds::Get(Sfx::Explosion);
    explosive.beepFx = Sounds::Get(Sfx::Click);
    explosive.blastMask = LayerMask::Of({KitLayer::Props, KitLayer::Player, KitLayer::Soldier});
    // Looks for world geometry alone, so the mine does not settle on a prop or a person.
    explosive.initPosMask = LayerMask::Of({KitLayer::World});

    // Its trigger on the layer that shots and blasts pass by.
    Object& reach = mine.AddChild("Trigger");
    reach.SetLayer(Layer::Sensor);
    reach.Add<SphereShape>(kMineTriggerRadius).SetTrigger(true);
    // The flag marks this second component as the sensing half. It takes its blast mask from the
    // charge, so that must be set first, and a change there reaches both.
    auto& trigger = reach.Add<MineExplosion>();
    trigger.isRadiusCollider = true;
    trigger.blastMask = explosive.blastMask;
    return mine;
}

}  // namespace bw
