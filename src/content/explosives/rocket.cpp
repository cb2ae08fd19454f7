/*
 * Assembles a rocket from a trigger sphere, a body without gravity, the launcher's component, a
 * roar, a flame and a smoke trail. The flame is part of the rocket and vanishes with it. The trail
 * is a root object of its own that follows the nozzle, so its smoke can outlast the rocket, and it
 * destroys itself when the last puff has gone.
 */
#include "content/explosives/rocket.h"

#include "content/effects/emitters.h"
#include "content/sound/sound_bank.h"
#include "content/weapons/supply_models.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/common/layers.h"
#include "game/player/explosives/rocket_launcher.h"

namespace bw {
namespace {

/// The launch gives this weight 40 m/s.
constexpr float kMass = 1.25f;
constexpr float kRadius = 0.08f;
constexpr float kPuffSpacing = 0.22f;
constexpr float kSmokeSeconds = 1.8f;
const Vec3 kNozzle{0, 0, -0.4f};

/// Lays smoke evenly along a rocket's way, and lets it hang there after the rocket is gone.
class SmokeTrail final : public Component {
public:
    Ref<Object> rocket;
    Ref<ParticleEmitter> smoke;

private:
    // Takes the first step at once, so the trail begins where the rocket starts.
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override {
        if (!rocket) {
            if (smoke->particleCount() == 0) Destroy(object());
            return;
        }
        const Vec3 nozzle = rocket->PointToWorld(kNozzle);
        // The trail was made at some other place. Without this jump the loop below would lay smoke
        // all the way from there.
        if (!std::exchange(begun_, true)) object().SetPosition(nozzle);
        // Spaces puffs by distance, not by frame. At 40 m/s and 60 frames a second the nozzle
        // moves 0.667 a frame, which gives three puffs and leaves 0.007 for the next frame.
        while (Distance(object().position(), nozzle) > kPuffSpacing) {
            object().SetPosition(MoveToward(object().position(), nozzle, kPuffSpacing));
            smoke->Emit(1);
        }
    }

    bool begun_ = false;
};

void AddFlame(Object& rocket) {
    ParticleEmitter& flame = AddFlash(rocket, "Flame", 3, 0.55f, 0.09f);
    // Turned about, so that it blows backward out of the nozzle.
    flame.object().SetLocalPose({kNozzle, FromEuler(0, 180, 0)});
    flame.shape = ParticleEmitter::Shape::Cone;
    flame.coneAngle = 5;
    flame.speed = {6, 12};
    flame.sizeOverLife = {1, 0.3f};
    flame.duration = 1;
    flame.rate = 130;
    flame.loops = flame.playsWhenEnabled = flame.followsObject = true;
    AddGlow(flame, 6, 1.5f);
}

void AddTrail(Object& rocket) {
    auto& trail = Object::Make("RocketTrail").Add<SmokeTrail>();
    trail.rocket = rocket;
    trail.smoke =
        AddPuffs(trail.object(), "Smoke", 0, Color::Hex(0xe4e0d6).WithAlpha(0.55f), 0.6f, kSmokeSeconds);
    trail.smoke->speed = {0.2f, 0.7f};
    trail.smoke->gravity = -0.5f;
    // At 40 m/s a puff every 0.22 makes about 182 a second, and over 1.8 seconds some 327 are
    // alive. Raise this with the speed or the puffs' life, or lower it with neither.
    trail.smoke->capacity = 400;
}

}  // namespace

Object& BuildFlyingRocket() {
    Object& rocket = Object::Make("Rocket");
    rocket.SetLayer(Layer::Rocket);
    rocket.Add<Model>(RocketMesh());
    rocket.Add<SphereShape>(kRadius).SetTrigger(true);
    auto& body = rocket.Add<RigidBody>(kMass);
    body.gravity = false;
    body.interpolate = true;
    rocket.Add<RocketLauncher>().TankExplosion = Sounds::Get(Sfx::TankExplosion);

    auto& roar = rocket.Add<SoundSource>();
    roar.clip = Sounds::Get(Sfx::RocketFlight);
    roar.loops = roar.playOnEnable = true;
    roar.positional = 1;
    roar.nearDistance = 20;

    AddFlame(rocket);
    AddTrail(rocket);
    return rocket;
}

}  // namespace bw
