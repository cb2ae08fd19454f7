/*
 * Puts a whole soldier together from a SoldierSettings. One root object carries his record, legs,
 * behaviours and brain, and his body, sight sphere, gun and weapon list hang below it. The brain
 * and the SoldierPoser are made early, because the later steps fill in their references: Arm hands
 * over the tracer, AddHitZones the head, back and corpse zones. Allies and enemies share
 * everything up to the markers. After that an ally gets only a place to follow and some headroom,
 * while an enemy gets his orders, hit zones and stealth trigger.
 */
#include "content/soldiers/soldier.h"

#include <array>
#include <stdexcept>

#include "content/bullet_time/bullet_time_rig.h"
#include "content/effects/shot_effects.h"
#include "content/interface/hud_widgets.h"
#include "content/people/person.h"
#include "content/player/player_rig.h"
#include "content/soldiers/reinforcements.h"
#include "content/soldiers/soldier_poser.h"
#include "content/soldiers/waypoint.h"
#include "content/sound/sound_bank.h"
#include "content/takedowns/takedown_rig.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "engine/render/particle_emitter.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/aiming/weapon_manager.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/behaviours/chase_behavior.h"
#include "game/soldiers/behaviours/common_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/senses/allies_behavior.h"
#include "game/soldiers/senses/enemy_sight_sphere.h"
#include "game/soldiers/senses/point_of_interest.h"
#include "game/soldiers/senses/seen_by_camera.h"
#include "game/soldiers/unit_control.h"

namespace bw {
namespace {

constexpr float kTrunkRadius = 0.28f;
constexpr float kTrunkHeight = 1.5f;
constexpr float kChestHeight = 1.25f;
constexpr float kRunSpeed = 3;
constexpr float kTracerScatter = 3.5f;
constexpr float kShotFullVolumeWithin = 9;
constexpr float kShotHeardWithin = 120;
const Vec3 kAllyPlace{-2.2f, 0, -1.2f};  ///< Beside the player, clear of his camera.
constexpr float kAllyHeadroom = 0.31f;   ///< From his neck to the crown of his head.

// The defaults of one SoldierKind. Another gun in the settings replaces only `gun`, and the pause
// between shots stays that of the kind: a Rifleman handed a different weapon still fires every
// 0.16 seconds.
struct Kind {
    const char* name;
    Look look;
    Gun gun;
    float secondsBetweenShots;
};
/// In the order of SoldierKind.
constexpr std::array kKinds{
    Kind{"Rifleman", Look::Rifleman, Gun::FoldingSubmachineGun, 0.16f},
    Kind{"PistolSoldier", Look::PistolSoldier, Gun::TogglePistol, 0.3f},
    Kind{"Officer", Look::Officer, Gun::OfficerPistol, 0.3f},
    Kind{"Boss", Look::Boss, Gun::MachineGun, 0.1f},
    Kind{"Ally", Look::Ally, Gun::BattleRifle, 0.3f},
};

/// What a bullet can hit of a corpse: a capsule along each of these bones.
struct CorpsePart {
    Human::BoneIndex bone;
    float radius;
    float length;  ///< Along the bone's y.
};
// The sign of the length tells which way along the bone the capsule lies. The hips' 0.62 puts its
// centre 0.31 up the bone's y, and a thigh's -0.7 puts it 0.35 down.
constexpr CorpsePart kCorpseParts[] = {
    {Human::Hips, 0.19f, 0.62f}, {Human::RightThigh, 0.11f, -0.7f}, {Human::LeftThigh, 0.11f, -0.7f}};

bool IsAlly(const SoldierSettings& settings) {
    return settings.kind == SoldierKind::Ally;
}

Object& AddZone(Object& parent, std::string name, Vec3 position) {
    Object& zone = parent.AddChild(std::move(name), position);
    zone.SetTag(Tag::Flesh);
    return zone;
}

/// A hit zone is a trigger only so as to stop nothing. Nothing on the soldiers' layer hears a trigger, so
/// the zones of a crowd need no pairs with each other.
Collider& MakeHitZone(Collider& collider) {
    return collider.SetTrigger(true).SetMeetsLayers(LayerMask::AllBut({Layer::EnemySoldier}));
}

/// The sphere takes only the other side, and his own side stands on his layer. Leaving that layer out spares
/// a crowd a pair of every two soldiers.
Object& AddSight(Object& root, float range) {
    Object& sight = root.AddChild("Sight", kUp * kChestHeight);
    sight.SetLayer(Layer::Sensor);
    // The root's layer is read here, once, so BuildSoldier has to set it before this call. Changed
    // later, it would leave the sphere passing over the wrong side.
    sight.Add<SphereShape>(range).SetTrigger(true).SetMeetsLayers(LayerMask::AllBut({root.layer()}));
    sight.Add<EnemySightSphere>();
    return sight;
}

// The head and corpse zones hang on bones and so follow the animation by themselves. The back zone
// hangs on the root, and only the poser moves it up and down with his stance.
void AddHitZones(const Person& person, EnemyAI& brain, SoldierPoser& poser) {
    brain.Head = AddZone(*person.bones[Human::Skull], "Head", Human::kHeadCenter);
    MakeHitZone(brain.Head->Add<CapsuleShape>(Human::kHeadRadius + 0.02f, 0));

    // The centre lies 0.24 behind his axis, a little inside the trunk's radius of 0.28, so that
    // the box reaches out of the trunk's rear.
    poser.back = AddZone(brain.object(), "EnemyBack", {0, kChestHeight, -kTrunkRadius + 0.04f});
    MakeHitZone(poser.back->Add<BoxShape>(Vec3{0.34f, 0.4f, 0.14f}, kUp * -0.05f));

    for (const CorpsePart& part : kCorpseParts) {
        Object& zone = AddZone(*person.bones[part.bone], "Corpse", kUp * (part.length / 2));
        // The direction already went into the zone's position, so the capsule takes the bare
        // length. It starts switched off, since a living man is hit on his trunk and head, and the
        // brain keeps the list of these zones in AfterDeadCollider.
        MakeHitZone(zone.Add<CapsuleShape>(part.radius, std::abs(part.length))).SetEnabled(false);
        brain.AfterDeadCollider.emplace_back(zone);
    }
}

/// The clips keep both hands on the gun and the whole trunk turns to aim it, so the hands need no goals.
void Arm(const Person& person, Gun gun, SoldierPoser& poser) {
    Object& root = poser.object();
    const GunModel& model = ModelOf(gun);
    Object& object = AddGun(*person.rightGrip, gun);
    const auto effects =
        AddMuzzleFlash(object.AddChild("Muzzle", model.muzzle), model.hold == Hold::Pistol ? 0.9f : 1.3f);
    // The last of the returned effects is taken for the tracer, so AddMuzzleFlash has to return at
    // least one and keep that one at the end. The poser turns this object towards the target while
    // he shoots.
    effects.back()->coneAngle = kTracerScatter;
    poser.tracer = effects.back()->object();

    auto& shot = root.Add<SoundSource>();
    shot.positional = 1;
    shot.nearDistance = kShotFullVolumeWithin;
    shot.farDistance = kShotHeardWithin;
    shot.volume = 0.75f;

    Object& weapons = root.AddChild("Weapons");
    weapons.AddChild("Holder");
    weapons.Add<AI::weaponmanager>().Weapons.push_back(
        std::make_shared<AI::WeaponReferences>(AI::WeaponReferences{.weaponId = std::string(model.id),
                                                                    .weaponModel = object,
                                                                    .dis_LHIK_notAiming = true,
                                                                    .weaponStats = {Sounds::Shot(gun)}}));

    auto& aim = root.Add<AI::IKHandler>();
    aim.bodyWeight = 1;
    aim.lookWeight = 0;
    aim.SeenByCamera = person.body->Add<EnableOrDisableWhenSeenByCamera>();
}

// Adds everything that thinks and moves. The root must already have its AnimationController, and
// GiveOrders and MakeAlly must come later, since they look up components made here and overwrite
// their values.
EnemyAI& AddBrain(Object& root, const SoldierSettings& settings, const Kind& kind) {
    auto& record = root.Add<CharacterStats>();
    record.team = IsAlly(settings) ? kPlayerTeam : kEnemyTeam;
    record.EnemyNotDied = settings.counted;
    record.MainObjective = settings.mainObjective;

    root.Add<PathAgent>().acceleration = 14;
    root.Add<HandleOffMeshLinks>();
    root.Add<UnitControl>().runSpeed = kRunSpeed;
    root.Add<AttackBehavior>().shootRate = kind.secondsBetweenShots;
    root.Add<ChaseBehavior>();
    root.Add<AlliesBehavior>();
    auto& patrol = root.Add<CommonBehavior>();
    // The waypoints become objects of their own rather than children of the soldier, so they stay
    // put while he walks.
    patrol.waypoints = BuildRoute(settings.route);
    patrol.circularList = settings.routeLoops;

    auto& brain = root.Add<EnemyAI>();
    brain.SlowMooBulletKill = settings.slowBullet;
    brain.enemiesInstantiation = BuildSpawnList(settings.calls);
    return brain;
}

// Needs AddBrain to have run. Guard changes nothing but EnemyCanStealth and keeps the brain's
// starting state, while Hold and Hunt also overwrite what was set up for everyone.
void GiveOrders(EnemyAI& brain, Orders orders) {
    brain.EnemyCanStealth = orders != Orders::Hunt;
    if (orders == Orders::Hold) {
        UnitControl& legs = *brain.Get<UnitControl>();
        // Both speeds go to zero, the running speed of 3 from AddBrain included. Otherwise he
        // would still leave his post as soon as he ran.
        legs.walkSpeed = legs.runSpeed = 0;
        brain.Get<AttackBehavior>()->maxTries = -1;  // Not even one search for cover.
    } else if (orders == Orders::Hunt) {
        brain.Clone = true;
        // The state and the alert level are set together, so that he starts out chasing with a
        // record that agrees.
        brain.aiStates = EnemyAI::AIstates::chase;
        brain.Get<CharacterStats>()->alertLevel = CharacterStats::kFullAlert;
    }
}

void MakeAlly(EnemyAI& brain, Object& player) {
    brain.PlayerSoldier = true;
    brain.aiStates = EnemyAI::AIstates::chase;
    brain.excludeLayers = LayerMask::Of({Layer::Default, Layer::Scenery, Layer::EnemySoldier});
    // The spot is a child of the player, so it moves and turns with him: 2.2 to one side and 1.2
    // behind, whichever way he faces.
    brain.Get<ChaseBehavior>()->PlayerBack = player.AddChild("PlayerBack", kAllyPlace);
}

// Side decides the colour first, then importance. An ally who is a main objective is thus drawn in
// the friendly colour, but with the larger icon of size 20 that also stays on the rim.
void AddMarkers(Object& root, const SoldierSettings& settings) {
    const bool wanted = settings.mainObjective;
    const Color color = IsAlly(settings) ? Theme::kFriendly : wanted ? Theme::kGold : Theme::kHostile;
    if (settings.onMap) {
        Widgets::MarkOnMap(root, wanted ? Icon::Enemy : Icon::Dot, color, wanted ? 20 : 14).staysOnRim =
            wanted || settings.counted;
    }
    if (settings.onRadar) Widgets::MarkOnRadar(root, Icon::Enemy, color).height = 2.3f;
}

}  // namespace

// Settings are checked before Object::Make, so a refused soldier leaves nothing half built in the
// scene. A kind beyond the table makes `at` throw std::out_of_range.
Object& BuildSoldier(const SoldierSettings& settings) {
    const Kind& kind = kKinds.at(static_cast<size_t>(settings.kind));
    const Gun gun = settings.gun.value_or(kind.gun);
    const Hold hold = ModelOf(gun).hold;
    // Tests the gun he will really carry, whether it came from the settings or from his kind.
    if (hold == Hold::Launcher) throw std::invalid_argument("a soldier cannot fire a launcher");
    if (IsAlly(settings) && !settings.follows) throw std::invalid_argument("an ally needs someone to follow");

    Object& root = Object::Make(settings.name.empty() ? kind.name : settings.name);
    root.SetLayer(IsAlly(settings) ? Layer::PlayerSide : Layer::EnemySoldier);
    root.SetTag(Tag::Flesh);
    root.Place(settings.position, FromEuler(0, settings.yaw, 0));
    auto& anim = root.Add<AnimationController>();
    anim.graph = SoldierGraph(hold);
    anim.skeleton = HumanSkeleton();
    EnemyAI& brain = AddBrain(root, settings, kind);
    brain.PistolEnemy = hold == Hold::Pistol;

    auto& poser = root.Add<SoldierPoser>();
    // The centre is at half the height, 0.75 for 1.5, so the capsule stands on his feet. The poser
    // keeps to the same rule whenever it changes the height.
    poser.trunk = root.Add<CapsuleShape>(kTrunkRadius, kTrunkHeight, kUp * (kTrunkHeight / 2));
    poser.lookPoint = root.AddChild("LookPoint", kUp * kChestHeight);
    const Person person = AddPerson(root, kind.look);
    // The poser reads neck and chest without a check, so both must be set before its first frame.
    poser.neck = person.bones[Human::Neck];
    poser.chest = person.bones[Human::Chest];
    poser.sight = AddSight(root, settings.sightRange);
    Arm(person, gun, poser);
    AddMarkers(root, settings);

    if (IsAlly(settings)) {
        MakeAlly(brain, *settings.follows);
        // He has no head zone to stick out, and the player's camera, which rides at his head's height,
        // must not slip in over his shoulders.
        poser.headroom = kAllyHeadroom;
    } else {
        GiveOrders(brain, settings.orders);
        AddHitZones(person, brain, poser);
        AddStealthTrigger(root);
        if (settings.slowBullet) KeepLookPointOn(*poser.lookPoint, *poser.chest);
        person.bones[Human::Hips]->Add<POI_Deadbody>();
    }
    return root;
}

// Takes the settings by value, so marking them as counted leaves the caller's own copy alone and
// one set can serve for several soldiers.
Object& AddCountedSoldier(Object& counter, SoldierSettings settings) {
    settings.counted = true;
    Object& soldier = BuildSoldier(settings);
    soldier.SetParent(counter);
    return soldier;
}

}  // namespace bw
