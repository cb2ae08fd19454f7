/*
 * Assembles the player from the ground up and joins him to his camera and HUD. BuildPlayerRig sets
 * the order, and each step uses what earlier ones made: the HUD comes first because most parts
 * keep pieces of it, the camera needs the target under the root, and the weapons need the person's
 * grips and the camera. The components are tied together by the references stored here. Takedowns
 * and bullet time come last, as they are given the finished rig and the shooting component.
 */
#include "content/player/player_rig.h"

#include "content/bullet_time/bullet_time_rig.h"
#include "content/effects/impact_effects.h"
#include "content/people/human_skeleton.h"
#include "content/people/person.h"
#include "content/player/player_graph.h"
#include "content/player/player_poser.h"
#include "content/player/player_weapons.h"
#include "content/sound/sound_bank.h"
#include "content/takedowns/takedown_rig.h"
#include "engine/addons/minimap/map.h"
#include "engine/addons/minimap/radar.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/character_audio_manager.h"
#include "game/player/hud/button_controller.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "game/player/input_handler.h"
#include "game/player/movement/bezier_curve.h"
#include "game/player/movement/player_control.h"
#include "game/player/movement/slope_detector.h"
#include "game/player/optimize_code.h"
#include "game/player/player_health.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/player_auto_target_sight.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

constexpr float kRadius = 0.35f;
/// Soldiers aim two metres above his origin, and must find him there.
constexpr float kHeight = 2.1f;
/// His origin rides this far above the ground, so that rays from it never start below the surface.
constexpr float kClearance = 0.02f;
constexpr float kAutoAimRange = 30;
/// Before the soldiers' scheduler, which looks for him when it starts.
constexpr int kHubOrder = -10;
// Serves the shots, the arms' handler and the auto aim alike, so a layer left out here is left out
// for all three.
constexpr LayerMask kShootable =
    LayerMask::AllBut({Layer::Sensor, Layer::PlayerSide, Layer::Casing, Layer::Rocket});

/// The root with its two follow points, its collider and its body.
Object& MakeRoot(Vec3 position, float yaw) {
    // The children's order matters: BuildPlayerRig finds the camera target as child 0 of child 0,
    // so nothing may be added ahead of the follow point.
    Object& root = Object::Make("Player");
    root.SetTag(Tag::Player);
    root.SetLayer(Layer::PlayerSide);
    root.Place(position + kUp * kClearance, FromEuler(0, yaw, 0));
    root.AddChild("FollowPoint").AddChild("CameraTarget");
    root.AddChild("SecondFollowPoint");

    // The centre lies 1.05 - 0.02 = 1.03 above the origin, which puts the lower end 0.02 below it,
    // right on the ground.
    root.Add<CapsuleShape>(kRadius, kHeight, kUp * (kHeight / 2 - kClearance));
    auto& body = root.Add<RigidBody>(PlayerControl::kMass);
    body.drag = PlayerControl::kDrag;
    // Physics may not turn him, or the upright capsule would topple when pushed.
    body.frozenRotation = kAllAxes;
    body.interpolate = true;
    return root;
}

// The root's controller holds the graph and the body's holds the skeleton, so the two are set
// apart on different objects.
Person AddBody(Object& root) {
    root.Add<AnimationController>().graph = PlayerGraph();
    Person person = AddPerson(root, Look::Player);
    // Takes back the clearance that the root was raised by, so that his soles meet the ground and
    // do not float 2 cm above it.
    person.body->SetLocalPosition(kUp * -kClearance);
    person.body->SetLayerOfTree(Layer::PlayerModel);
    person.body->Add<AnimationController>().skeleton = HumanSkeleton();
    return person;
}

// Makes a path of three points: the start at the curve's origin, the crest and the end. Both
// handles of the crest run straight along the forward axis, so the path is level there. For the
// vault they measure 0.8 * 0.8 = 0.64 back and (2.2 - 0.8) * 0.6 = 0.84 ahead.
BezierCurve& MakeLeap(std::string name, Vec3 crest, Vec3 end) {
    auto& curve = Object::Make(std::move(name)).Add<BezierCurve>();
    curve.AddPoint({});
    BezierPoint& top = curve.AddPoint(crest);
    top._handle1 = kForward * -crest.z * 0.8f;
    top._handle2 = kForward * (end.z - crest.z) * 0.6f;
    curve.AddPoint(end);
    return curve;
}

void AddMovement(Object& root, const Person& person, const PlayerHud& hud) {
    auto& state = root.Add<StateManager>();
    // The vault's crest height is a starting value, which PlayerPoser replaces to suit the cover.
    // The climb keeps its own, and ends 2 metres up where the vault comes back down.
    state.vaultCurve = MakeLeap("VaultCurve", {0, 0.5f, 0.8f}, {0, 0.03f, 2.2f});
    state.climbCurve = MakeLeap("ClimbCurve", {0, 2.1f, 0.5f}, {0, 2, 1.2f});

    auto& control = root.Add<PlayerControl>();
    control.speed = 0.15f;
    control.turnSpeed = 11;
    // Zero taken by minimum lets him slide along rougher surfaces, and one taken by maximum gives
    // him hold on smoother ones.
    control.zfriction = {0, FrictionMaterial::Combine::Minimum};
    control.mfriction = {1, FrictionMaterial::Combine::Maximum};
    control.RaycastPos = root.AddChild("GroundProbe", kUp * 0.9f);
    control.RightHandPos = person.rightGrip;
    control.BloodEffect = hud.blood;
    control.ResetFollowPoints();
    root.Add<SlopeDetector>();
    root.Add<AnimationControl>();
}

void AddInput(Object& root, const PlayCamera& view, const PlayerHud& hud) {
    auto& input = root.Add<InputHandler>();
    input.Mobile = true;
    input.camProperties = view.rig;
    input.sniperValues = {view.camera, view.scope, hud.scopePad, hud.buttons->SniperSlider,
                          hud.hiddenWhileScoped};
    input.DisableObjectsDuringCover = hud.hiddenInCover;
}

void AddWeapons(Object& root, const Person& person, const PlayCamera& view, const PlayerHud& hud) {
    auto& weapons = root.Add<WeaponManager>();
    weapons.CanvasWeaponText = hud.ammunition;
    weapons.CanvasWeaponImage = hud.weaponPictures;

    auto& firearm = root.Add<HandleShooting>();
    firearm.layerMask = kShootable;
    // Starts at the resting angle, so the view has nothing to catch up with in the first frame.
    firearm.curFov = firearm.normalFov;
    firearm.aimingFov = 52;  // The view stays at this after a shot, so it must be wide enough to walk by.
    firearm.camPivot = view.camera->parent();
    firearm.CanvasWeaponText = hud.ammunition;
    firearm.HeadShootObj = hud.headShot;
    firearm.bulletSpawnTransform = person.rightGrip;
    // Must come before the arms are set up below, because it fills the weapon slots that they
    // read.
    RigWeapons(person, weapons, firearm);

    auto& arms = root.Add<IK_Handler_Player>();
    arms.cam = view.camera;
    arms.layer = kShootable;
    arms.ikSpeed = 14;
    arms.bodyWeight = 0.6f;
    // The arms start on the holder of slot 0, whose child 0 is the right pivot and child 1 the
    // left.
    arms.RightShoulderIkHandler = weapons.Weapons[0].ikHolder->child(0);
    arms.LeftShoulderIkHandler = weapons.Weapons[0].ikHolder->child(1);
    AddWeaponEffects(root);
}

void AddSounds(Object& root) {
    Object& owner = root.AddChild("Sounds");
    // Gives each sound a source of its own on a common child, so that they can overlap and keep
    // separate volumes.
    const auto source = [&](SoundPtr clip, float volume) -> SoundSource& {
        auto& added = owner.Add<SoundSource>();
        added.clip = std::move(clip);
        added.volume = volume;
        return added;
    };
    auto& audio = root.Add<CharacterAudioManager>();
    audio.runFoley = source(Sounds::Get(Sfx::RunningGear), 0.22f);
    // The running gear is one endless loop that starts with its source.
    audio.runFoley->loops = audio.runFoley->playOnEnable = true;
    audio.Reloading = source(Sounds::Reload(Gun::AssaultRifle), 0.7f);
    // Both step sources start without a clip; the clips for running stand in the list below.
    audio.footStep1 = source(nullptr, 0.4f);
    audio.footStep2 = source(nullptr, 0.4f);
    audio.footStepClips = Sounds::Footsteps(Sounds::Pace::Run);
    audio.walkThreshold = 0.38f;
    audio.runThreshold = 0.3f;
    audio.effectsSource = source(nullptr, 0.8f);
    audio.effectsList = {{"empty_gun", Sounds::Get(Sfx::DryClick)}};
}

/// Under the camera rig and not the player, whose body would take its notices for his own.
Object& AddAutoAim(const PlayCamera& view, CharacterStats& record, const PlayerHud& hud) {
    Object& sensor = view.rig->object().AddChild("AutoTarget");
    // The sensor layer is missing from kShootable, so this 30 metre sphere does not stop his own
    // shots.
    sensor.SetLayer(Layer::Sensor);
    // As a trigger it reports what enters and pushes nothing.
    sensor.Add<SphereShape>(kAutoAimRange).SetTrigger(true);
    auto& sight = sensor.Add<PlayerAutoTargetSight>();
    sight.charStats = record;
    sight.viewAngleLimit = 60;
    sight.excludeLayers = kShootable;
    sight.TargetCursor = hud.targetCursor;
    sight.CursorObj = hud.crosshair;
    return sensor;
}

}  // namespace

// To add a part, place it after everything it refers to, since references are taken at once and
// not looked up later.
PlayerRig BuildPlayerRig(Vec3 position, float yaw) {
    const PlayerHud hud = BuildPlayerHud();
    Object& root = MakeRoot(position, yaw);
    const Person person = AddBody(root);
    AddMovement(root, person, hud);
    Object& cameraTarget = root.child(0).child(0);
    const PlayCamera view = BuildPlayCamera(cameraTarget);
    AddInput(root, view, hud);
    AddWeapons(root, person, view, hud);
    AddSounds(root);

    // The record must exist before the auto aim is built, which keeps a reference to it.
    auto& record = root.Add<CharacterStats>();
    record.team = kPlayerTeam;
    auto& health = root.Add<PlayerHealth>();
    health.HealthBar = hud.health;
    health.BloodEffect = hud.blood;
    health.Controlpanel = hud.controls;
    root.Add<PlayerStart>().SetStepOrder(kHubOrder);
    root.Add<OptimizeCode>().SetStepOrder(kHubOrder);
    auto& poser = root.Add<PlayerPoser>();
    poser.cameraTarget = cameraTarget;
    // Falls between the hub components at -10 and the shoulder pivots at 2, so the pivots read
    // targets of the same frame.
    poser.SetStepOrder(1);

    hud.buttons->CameraObj = view.camera;
    hud.buttons->AutoTargetHandling = AddAutoAim(view, record, hud);
    hud.pain->Player = hud.map->player = hud.radar->player = root;
    PlayerRig rig{root, view, hud};
    RigTakedowns(rig, person);
    // Relies on AddWeapons having put the shooting component on the root.
    RigBulletTime(*root.Get<HandleShooting>());
    return rig;
}

}  // namespace bw
