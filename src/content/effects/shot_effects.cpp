/*
 * Makes what a gun gives off when fired: flash, smoke and tracer at the muzzle, a mesh and
 * material for a flash drawn as a solid shape, and the casing that is thrown out. One size scales
 * the flash as a whole, while the smoke's speed stays the same for every gun.
 */
#include "content/effects/shot_effects.h"

#include "content/effects/emitters.h"
#include "content/kit/mesh_builder.h"
#include "content/sound/sound_bank.h"
#include "content/weapons/supply_models.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/common/layers.h"
#include "game/player/effects/bullet_casing_destroyer.h"

namespace bw {
namespace {

/// With the firearm's push this throws a casing about two metres.
constexpr float kCasingMass = 0.8f;

// Replaces the sphere that emitters start with by a cone along the object's forward, and returns
// the same emitter so that calls can be chained.
ParticleEmitter& Forward(ParticleEmitter& emitter, float coneAngle, ParticleEmitter::Range speed) {
    emitter.shape = ParticleEmitter::Shape::Cone;
    emitter.coneAngle = coneAngle;
    emitter.speed = speed;
    return emitter;
}

}  // namespace

std::vector<Ref<ParticleEmitter>> AddMuzzleFlash(Object& muzzle, float size, bool tracer) {
    ParticleEmitter& flash = Forward(AddFlash(muzzle, "Flash", 3, 0.42f * size, 0.06f), 10, {1, 7 * size});
    // The flash moves with the muzzle. The smoke is not given this, so it can stay behind as the
    // gun moves on.
    flash.followsObject = true;
    AddGlow(flash, 4 * size, 0.4f);
    ParticleEmitter& smoke = AddPuffs(muzzle, "Smoke", 2, Color::Hex(0xd8d4c8, 0.22f), 0.3f * size, 0.6f);
    Forward(smoke, 10, {1, 3}).gravity = -0.8f;

    std::vector<Ref<ParticleEmitter>> emitters{flash, smoke};
    if (tracer) emitters.emplace_back(AddTracer(muzzle, "Tracer"));
    return emitters;
}

Object& BuildCasing() {
    Object& casing = Object::Make("Casing");
    casing.SetLayer(Layer::Casing);
    casing.Add<Model>(CasingMesh()).castsShadow = false;
    // A box of about the casing's size, with some bounce so that it hops when it lands.
    casing.Add<BoxShape>(Vec3{0.025f, 0.025f, 0.05f}).material.bounce = 0.35f;
    casing.Add<RigidBody>(kCasingMass).maxAngularSpeed = 25;
    casing.Add<BulletCasing_Destroyer>().shellSounds = Sounds::Casings();
    return casing;
}

MeshPtr MuzzleFlashMesh(float size) {
    MeshBuilder mesh(5);
    mesh.Paint(Color::Hex(0xffd27a));
    // The long outer cone ends in a point; the second is shorter but wider at its base, which
    // gives a bright core near the muzzle.
    mesh.Cone({}, {0, 0, 0.09f * size}, 0.03f * size, 0, 6);
    mesh.Paint(Color::Hex(0xfff1c4));
    mesh.Cone({}, {0, 0, 0.05f * size}, 0.045f * size, 0.01f * size, 5);
    return mesh.Finish();
}

Material Glowing() {
    Material look;
    look.color = kWhite;
    look.lit = false;
    look.blend = Blend::Additive;
    return look;
}

}  // namespace bw
