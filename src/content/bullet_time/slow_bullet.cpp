/*
 * Builds the bullet that the slow-motion camera follows. One object carries a model for each
 * calibre in the table, a muzzle child with the launch effects, and a wake that streams backwards.
 * The meshes are turned on a lathe from the table's measures and kept in a cache, so later bullets
 * can share them. The blood is left as a function for the bullet's component to call, and what it
 * builds removes itself.
 */
#include "content/bullet_time/slow_bullet.h"

#include "content/effects/blood.h"
#include "content/effects/emitters.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/render/model.h"
#include "game/player/bullet_time/bullet_slow_moo.h"

namespace bw {
namespace {

constexpr Color kCopper = Color::Hex(0xa86a3e);
constexpr Color kGilding = Color::Hex(0xa5843f);
constexpr Color kNickel = Color::Hex(0xc3c6c8);
constexpr int kSides = 14;
constexpr int kGrooves = 4;
constexpr float kSpin = 800;
constexpr float kBloodSeconds = 3;

/// Several times as large as life, so that it still shows beside its victim.
struct Calibre {
    const char* name;
    // Says which field of BulletSlowMoo receives this model, so that one loop in BuildSlowBullet
    // can fill them all.
    Ref<Object> BulletSlowMoo::*model;
    float radius;
    float shank;      ///< The length of the straight part.
    float nose;       ///< And of the part before it.
    float roundness;  ///< 0.5 for a round nose, 1 for a pointed one.
    Color jacket;
    Color tip;
    int count = 1;
};
constexpr Calibre kCalibres[] = {
    {"Pistol", &BulletSlowMoo::PistolBullet, 0.022f, 0.04f, 0.036f, 0.5f, kCopper, kCopper},
    {"TwinPistol", &BulletSlowMoo::TwinPistolBullet, 0.019f, 0.036f, 0.032f, 0.5f, kNickel, kNickel, 2},
    {"Rifle", &BulletSlowMoo::RilfeBullet, 0.017f, 0.06f, 0.085f, 0.95f, kCopper, Palette::kSteel},
    {"SubMachineGun", &BulletSlowMoo::SubMachineGunBullet, 0.018f, 0.045f, 0.05f, 0.62f, kGilding, kGilding},
    {"MachineGun", &BulletSlowMoo::MachineGunBullet, 0.021f, 0.075f, 0.095f, 0.9f, kGilding,
     Palette::kSignalRed},
};

/// Along +y, with the end of the shank at the origin.
void AddSlug(MeshBuilder& mesh, const Calibre& calibre) {
    const float radius = calibre.radius, base = -calibre.shank;
    // The outline of the nose, from share 0 at the shank, with the full radius, towards share 1 at
    // the point, where the radius would be 0. Halfway, the pistol's 0.5 keeps 87 percent of the
    // radius and the rifle's 0.95 only 76, which makes the rifle's nose slimmer.
    const auto nose = [&](float share) {
        return Vec2{radius * std::pow(1 - share * share, calibre.roundness), calibre.nose * share};
    };
    mesh.Soften(0.35f).Paint(calibre.jacket);
    // The last quarter of the shank tapers to 80 percent of the radius. The jacket stops at
    // nose(0.7), where the tip's outline begins, so the two colours meet without a gap.
    mesh.Lathe({{radius * 0.8f, base}, {radius, base * 0.75f}, nose(0), nose(0.25f), nose(0.5f), nose(0.7f)},
               kSides);
    mesh.Paint(calibre.tip)
        .Lathe({nose(0.7f), nose(0.85f), nose(0.95f), {radius * 0.04f, calibre.nose}}, kSides);
    mesh.Paint(Palette::kGunmetal).Cylinder(kUp * (base - 0.001f), kUp * base, radius * 0.55f, kSides);

    // The rifling's marks, by which the spin shows.
    mesh.Paint(calibre.jacket.Shaded(0.55f));
    for (int groove = 0; groove < kGrooves; ++groove) {
        // With four grooves the turns are 0, 90, 180 and 270 degrees. The result is kept in a
        // named local so that it lasts until the end of the pass, after the groove has been added.
        const auto turned = mesh.At({}, {0, 360.0f * groove / kGrooves, 0});
        const Vec3 outward = kRight * radius * 0.98f;
        // The upper end is turned 18 degrees further round the axis than the lower one, which
        // gives the groove its slant.
        mesh.Cylinder(outward + kUp * base * 0.72f, FromEuler(0, 18, 0) * outward, radius * 0.08f, 4);
    }
}

MeshPtr MeshOf(const Calibre& calibre) {
    // One cache serves every call. The calibre's name is the key, so two calibres must not share a
    // name.
    static MeshCache<std::string> cache;
    return cache.Get(calibre.name, [&] {
        MeshBuilder mesh;
        for (int i = 0; i < calibre.count; ++i) {
            // A single slug gets place 0 and stays in the middle. A pair gets -1 and 1, which for
            // the twin pistols means 0.034 to either side and 0.015 behind or ahead. The 90
            // degrees then lay the slug's +y along +z, the way it flies.
            const float place = static_cast<float>(2 * i - (calibre.count - 1));
            const auto frame = mesh.At(Vec3{1.8f, 0, 0.8f} * place * calibre.radius, {90, 0, 0});
            AddSlug(mesh, calibre);
        }
        return mesh.Finish();
    });
}

Object& AddLaunchFlash(Object& bullet) {
    Object& muzzle = bullet.AddChild("Muzzle", kForward * 0.55f);
    // Off before the emitters are told to play when enabled, so they wait until the muzzle is
    // switched on and then go off together.
    muzzle.SetActive(false);
    AddFlash(muzzle, "Flash", 3, 0.7f, 0.2f).playsWhenEnabled = true;
    AddSparks(muzzle, "Sparks", 14, 5).playsWhenEnabled = true;
    AddPuffs(muzzle, "Smoke", 6, Palette::kLinen.WithAlpha(0.35f), 0.3f, 1).playsWhenEnabled = true;
    return muzzle;
}

/// Torn air that streams back from the bullet and goes along with it.
void AddWake(Object& bullet) {
    // The count is 0 because the wake has no burst; the steady rate and the longer duration below
    // replace what AddPuffs sets. At 220 a second, with lives of 0.24 to 0.4 seconds, some 70
    // puffs are in the air at once.
    ParticleEmitter& wake = AddPuffs(bullet, "Wake", 0, kWhite.WithAlpha(0.22f), 0.05f, 0.4f);
    wake.object().SetLocalPose({kForward * -0.08f, FromEuler(0, 180, 0)});
    wake.shape = ParticleEmitter::Shape::Cone;
    wake.coneAngle = 1.5f;
    wake.speed = {1.5f, 4.5f};
    wake.drag = 0;
    wake.rate = 220;
    wake.duration = 1;
    wake.headStart = 0.1f;
    wake.loops = wake.playsWhenEnabled = wake.followsObject = true;
}

Object& BuildBlood() {
    Object& blood = Object::Make("Blood");
    // The mist is a child of the drops' object, so this walk reaches both. The sphere replaces the
    // drops' cone, as this spray has no direction of its own.
    for (const Ref<ParticleEmitter>& part : AddBloodSpray(blood).object().GetAllInTree<ParticleEmitter>()) {
        part->shape = ParticleEmitter::Shape::Sphere;
        part->playsWhenEnabled = true;
    }
    // Long enough for the slowest parts, as drops live 0.63 seconds at most and mist 0.55.
    Destroy(blood, kBloodSeconds);
    return blood;
}

}  // namespace

Object& BuildSlowBullet() {
    Object& root = Object::Make("SlowBullet");
    auto& bullet = root.Add<BulletSlowMoo>();
    for (const Calibre& calibre : kCalibres) {
        bullet.*calibre.model = root.AddChild(calibre.name).Add<Model>(MeshOf(calibre)).object();
    }
    bullet.rotationSpeed = kForward * kSpin;
    bullet.FireMuzzleEffect = AddLaunchFlash(root);
    bullet.Blood = BuildBlood;
    AddWake(root);
    return root;
}

}  // namespace bw
