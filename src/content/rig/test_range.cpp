/*
 * Lays out the walled range and returns a first-person rig standing at its start. BuildTestRange
 * sets the sky, places the scenery and walls, then the crates, targets, pickups, wire and gun, and
 * builds the rig last. The helpers give each object its collider, tag and layer along with its
 * looks, and the places come from the Range constants, so moving something there moves it here.
 */
#include "content/rig/test_range.h"

#include "content/effects/emitters.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/missions/sentries/emplacement.h"
#include "content/rig/range_world.h"
#include "content/scenery/scenery.h"
#include "content/scenery/skies.h"
#include "content/sound/sound_bank.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/platform/preferences.h"
#include "engine/render/model.h"
#include "game/common/preference_keys.h"
#include "game/common/tags.h"
#include "game/fpskit/damage/breakable_object.h"
#include "game/fpskit/damage/damage_zone.h"
#include "game/fpskit/pickups/pickups.h"
#include "game/fpskit/rig/kit_layers.h"

namespace bw {
namespace {

// Stored only when the preference reads 0, so a sensitivity already chosen is kept.
constexpr float kUsualSensitivity = 0.85f;
// Must stay below kRigSlotCount, so 15 is the highest slot that can be given.
constexpr int kCrossbowSlot = 13;

// The ramp's place follows from the sizes: the platform is 8 deep about z 22, so its near edge is
// at z 18, and a ramp 14 long, centred 11 nearer the start, runs from z 4 to 18 and meets that
// edge. Change one depth and the offset must change too.
const SceneryPlacing kScenery[] = {
    {"ground", {}, 0, {{120, 0, 150}}},
    {"horizon", {}, 0, {{120, 0, 150}}},
    {"gravel", {0, 0, 4}, 0, {{12, 0, 62}}},
    {"platform", Range::kPlatform, 0, {{8, Range::kPlatformHeight, 8}}},
    {"ramp", Range::kPlatform + Vec3{0, 0, -11}, 180, {{3, Range::kPlatformHeight, 14}}},
    {"sandbags", {-6, 0, 24}},
    {"sandbags", {6, 0, 24}, 0, {{}, 1}},
    {"shed", {17, 0, -14}, 270},
    {"wrecked-lorry", {17, 0, -1}, 25},
    {"tufts", {12, 0, 16}, 0, {{10, 0, 10}}},
    {"tree", {-20, 0, 34}},
    {"poplar", {20, 0, 36}, 0, {{}, 1}},
    {"pine", {-21, 0, -30}},
};

void BuildWalls() {
    const Vec2 reach = Range::kReach;
    // With a reach of 24 by 40, two walls 48 long stand at z 40 and -40, and two 80 long, turned
    // by 90, at x 24 and -24.
    for (const float side : {1.0f, -1.0f}) {
        PlaceScenery("garden-wall", {0, 0, reach.y * side}, 0, {{reach.x * 2, 2.6f, 0.5f}});
        PlaceScenery("garden-wall", {reach.x * side, 0, 0}, 90, {{reach.y * 2, 2.6f, 0.5f}});
    }
}

/// A crate that splinters when struck, or that the player may carry. Its collider sits on the crate itself,
/// where a blow looks for what it hurts.
Object& PlaceProp(Vec3 position, float yaw, bool breaks) {
    Object& prop = PlaceScenery("crate", position, yaw, {{}, breaks ? 2 : 0});
    // Goes through a copy of the child list, so that destroying a holder cannot disturb the loop.
    // Children without a box are kept.
    for (Object* holder : std::vector(prop.children())) {
        const Ref<BoxShape> box = holder->Get<BoxShape>();
        if (!box) continue;
        // The box must be read before its holder is destroyed. Size and centre are carried over as
        // they are, so the holder's own position and turn play no part.
        prop.Add<BoxShape>(box->size(), box->center());
        Destroy(*holder);
    }
    prop.SetLayerOfTree(KitLayer::Props);
    prop.SetTag(Tag::Wood);
    if (breaks) {
        auto& breakable = prop.Add<BreakableObject>();
        breakable.hitPoints = 40;
        // Half of the 0.9 by which crates are stacked, so the chips start from the crate's middle.
        Object& splinters = prop.AddChild("Splinters", kUp * 0.45f);
        breakable.breakParticles = AddChips(splinters, "Chips", 26, Palette::kTimber, 0.09f, 3.5f);
        prop.Add<SoundSource>().clip = Sounds::Get(Sfx::DestroyCrates);
    } else {
        // Only the crate to be carried gets a rigid body; those that break stay where they are
        // put.
        prop.Add<RigidBody>(12).interpolate = true;
    }
    return prop;
}

/// A target on a post, in stone, wood or steel.
void PlaceTarget(Vec3 foot, std::string_view tag, Color color) {
    // Gives each target a number of its own from its x: -3, 0 and 3 make 70, 100 and 130. The
    // added 100 keeps the value from going negative, which must not be cast to an unsigned type,
    // so x should not go below -10.
    MeshBuilder mesh(static_cast<std::uint64_t>(foot.x * 10 + 100));
    mesh.Paint(Palette::kTimber).Vary(0.05f).Box({0, 0.6f, 0}, {0.1f, 1.2f, 0.1f});
    mesh.Paint(color).Vary(0.04f).Box({0, 1.5f, 0}, {0.9f, 0.9f, 0.08f}, 0.02f);
    // Reaches 0.01 out of the board's face, on the -z side, which looks toward the start.
    mesh.Paint(Palette::kLinen).Box({0, 1.5f, -0.045f}, {0.3f, 0.3f, 0.01f});
    Object& target = Object::Make("Target");
    target.SetPosition(foot);
    target.Add<Model>(mesh.Finish());
    // Covers the board alone, from 1.05 to 1.95 above the foot; the post has no collider.
    target.Add<BoxShape>(Vec3{0.9f, 0.9f, 0.08f}, kUp * 1.5f);
    target.SetTag(tag);
    target.SetLayer(KitLayer::World);
}

MeshPtr SupplyBox(Color color, Color mark) {
    MeshBuilder mesh(21);
    mesh.Paint(color).Vary(0.05f).Box({0, 0.15f, 0}, {0.6f, 0.3f, 0.4f}, 0.02f);
    // The lid is at 0.3 and the bars of the cross reach 0.303, so the mark does not flicker
    // against the lid.
    mesh.Paint(mark).Box({0, 0.301f, 0}, {0.3f, 0.004f, 0.1f});
    mesh.Box({0, 0.301f, 0}, {0.1f, 0.004f, 0.3f});
    return mesh.Finish();
}

// Pickup must have the fields pickupSound and fullSound. The component is returned so that the
// caller can set what only its kind has, as the crossbow case does with its weapon number.
template <class Pickup>
Pickup& PlacePickup(std::string name, Vec3 position, MeshPtr mesh) {
    Object& item = Object::Make(std::move(name));
    item.SetPosition(position);
    item.SetTag(Tag::Usable);
    item.SetLayer(KitLayer::Props);
    item.Add<Model>(std::move(mesh));
    // Matches the box that SupplyBox draws, so change both together.
    item.Add<BoxShape>(Vec3{0.6f, 0.3f, 0.4f}, kUp * 0.15f);
    auto& pickup = item.Add<Pickup>();
    pickup.pickupSound = Sounds::Get(Sfx::AmmoPickup);
    pickup.fullSound = Sounds::Get(Sfx::Click);
    return pickup;
}

/// Wire that cuts deep: a man who stays in it dies within seconds.
void PlaceWire() {
    Object& wire = PlaceScenery("barbed-wire", Range::kWire, 90, {{6, 0, 0}});
    Object& zone = wire.AddChild("Cutting Zone");
    // As a child it turns with the wire. Being a trigger it blocks nobody, and it reaches 0.8 to
    // either side of the middle.
    zone.Add<BoxShape>(Vec3{6, 1.2f, 1.6f}, kUp * 0.6f).SetTrigger(true);
    auto& cuts = zone.Add<DamageZone>();
    cuts.damage = 30;
    cuts.delay = 0.8f;
}

void PlacePickups() {
    PlacePickup<HealthPickup>("Medical Kit", Range::kHealth, SupplyBox(Palette::kLinen, Palette::kSignalRed));
    PlacePickup<AmmoPickup>("Ammunition Box", Range::kAmmunition,
                            SupplyBox(Palette::kOlive, Palette::kBrass));
    PlacePickup<WeaponPickup>("Crossbow Case", Range::kRifle, SupplyBox(Palette::kWalnut, Palette::kSteel))
        .weaponNumber = kCrossbowSlot;
}

}  // namespace

FpsRig BuildTestRange() {
    // No menu comes before the range to set this, and without it the view does not turn.
    if (Preferences::ReadFloat(Pref::Aim) == 0) Preferences::WriteFloat(Pref::Aim, kUsualSensitivity);
    Atmosphere::Current() = AtmosphereOf(Sky::Morning);
    PlaceScenery(kScenery);
    BuildWalls();

    for (int row = 0; row < 3; ++row) {
        PlaceProp(Range::kCrates + Vec3{row * 1.2f, 0, 0}, row * 17.0f, true);
    }
    // Lies across the first two crates of the row, which stand at x 6 and 7.2. Its height is given
    // here because a breaking crate has no rigid body to settle it.
    PlaceProp(Range::kCrates + Vec3{0.6f, 0.9f, 0}, 40, true);
    PlaceProp(Range::kLoose, 20, false);
    PlaceTarget(Range::kTargets + Vec3{-3, 0, 0}, Tag::Wood, Palette::kTimber);
    PlaceTarget(Range::kTargets, Tag::Metal, Palette::kSteel);
    PlaceTarget(Range::kTargets + Vec3{3, 0, 0}, Tag::Stone, Palette::kStone);
    PlacePickups();
    PlaceWire();
    BuildEmplacement({.range = 60}).Place(Range::kNest, FromEuler(0, 160, 0));
    BuildRangeWorld();

    BuildKitServices();
    return BuildFpsRig(Range::kStart, 0);
}

}  // namespace bw
