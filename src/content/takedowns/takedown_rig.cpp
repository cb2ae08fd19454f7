#include "content/takedowns/takedown_rig.h"

#include "content/effects/blood.h"
#include "content/takedowns/close_up_camera.h"
#include "content/takedowns/quiet_weapons.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/player/takedowns/active_player_stealth.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/player/takedowns/stealth.h"

namespace bw {
namespace {

constexpr float kMeleeReach = 2.2f;
/// It begins at the soldier's back, so that the player is in it all the way up to him.
const Vec3 kStealthZone{2.6f, 1.2f, 3.8f};
/// Where the knife goes in, in the victim's axes.
const Vec3 kWound{0.08f, 1.45f, -0.08f};

void AddStealth(const PlayerRig& rig, const Person& person) {
    Object& object = rig.player->AddChild("StealthKill");
    auto& stealth = object.Add<Stealth>();
    stealth.DisableButtonsDuringStealthKill = {rig.hud.inPlay};
    stealth.EnableWireGrip = AddWire(person);
    stealth.Knife2 = AddKnife(person);
    stealth.DefaultCam = rig.view.camera;
    stealth.StealthCam = AddCloseUpCamera(*rig.player);

    ParticleEmitter& blood = AddBloodSpray(object);
    blood.object().SetLocalPose({kWound - Stealth::kKnife.offset, FromEuler(-20, 50, 0)});
    stealth.BloodParticle2 = {blood};
}

void AddMelee(const PlayerRig& rig) {
    Object& reach = rig.player->AddChild("MeleeReach");
    reach.SetLayer(Layer::Sensor);
    reach.Add<SphereShape>(kMeleeReach, kUp).SetTrigger(true);
    // With no body of its own, he would pick up whatever it touches.
    reach.Add<RigidBody>().SetKinematic(true);
    reach.Add<MeleeAttack>().MeleeAttackButton = rig.hud.meleeButton;
}

}  // namespace

void RigTakedowns(const PlayerRig& rig, const Person& person) {
    AddStealth(rig, person);
    AddMelee(rig);
}

void AddStealthTrigger(Object& soldier) {
    Object& zone = soldier.AddChild("StealthZone");
    zone.SetLayer(Layer::Sensor);
    // The zone waits for the player, who never stands on the soldiers' layer; their crowd would fill it.
    zone.Add<BoxShape>(kStealthZone, Vec3{0, 0.9f, -kStealthZone.z / 2 - 0.3f})
        .SetTrigger(true)
        .SetMeetsLayers(LayerMask::AllBut({Layer::EnemySoldier}));
    zone.Add<ActivePlayerStealth>();
}

}  // namespace bw
