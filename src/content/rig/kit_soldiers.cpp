/*
 * Builds one armed soldier on a single root, with a table row that picks his uniform, gun and fire
 * pattern. Animation, legs, brain and health go on first, because the gun and the body parts are
 * then linked to that brain and that health. The person's model follows, since the gun hangs on
 * its grip and the hit parts on its limbs. Soldiers share one animation graph, while templates put
 * off the building of a dropped gun or a spawned soldier until they are run.
 */
#include "content/rig/kit_soldiers.h"

#include <array>

#include "content/effects/shot_effects.h"
#include "content/explosives/ragdoll.h"
#include "content/kit/mesh_builder.h"
#include "content/people/human_clips.h"
#include "content/people/person.h"
#include "content/sound/sound_bank.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/common/tags.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/damage_zone.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_attack.h"
#include "game/fpskit/npcs/waypoint_group.h"
#include "game/fpskit/pickups/pickups.h"
#include "game/fpskit/rig/kit_layers.h"

namespace bw {
namespace {

constexpr float kWalkSpeed = 1;  ///< The walk clip's own pace, so that the feet do not slide.
constexpr float kRunSpeed = 4;   ///< The run clip's.
constexpr float kEyeHeight = 1.65f;
constexpr float kBodyStays = 20;
constexpr float kHeadMultiplier = 3, kLimbMultiplier = 0.7f;
// AddRagdollLimbs must return the limbs in this order: 0 hips, 1 chest, 2 skull, then the rest.
constexpr int kHeadLimb = 2;  ///< Hips, chest, skull come first.
constexpr int kTrunkLimbs = 3;
constexpr float kGunStays = 30;
const Vec3 kDroppedGunBox{0.07f, 0.16f, 0.8f};
constexpr float kDroppedGunKilograms = 4;
constexpr float kFlashSize = 2.4f;  ///< Larger than the rig's own, to be seen across a field.

// The rows below are filled by position, so a new field goes last or every row changes. The second
// row reads: slot 4, damage 8, 3 burst shots, 2 random shots, fire rate 0.1.
struct Faction {
    Look look;
    Gun gun;
    int rigSlot;  ///< The rig's slot that fires the same gun, which his dropped one gives.
    float damage;
    int burstShots, randomShots;
    float fireRate;
};
/// By faction number, from 1.
constexpr std::array kFactions{
    Faction{Look::Ally, Gun::BattleRifle, 7, 14, 0, 0, 0.097f},
    Faction{Look::Rifleman, Gun::FoldingSubmachineGun, 4, 8, 3, 2, 0.1f},
    Faction{Look::Officer, Gun::AssaultRifle, 8, 10, 2, 2, 0.12f},
};

// Numbers out of range take the nearest row: 0 gives the ally, 9 the officer. The lookup by at()
// therefore cannot throw.
const Faction& FactionOf(int faction) {
    return kFactions.at(static_cast<size_t>(std::clamp(faction, 1, 3) - 1));
}

// Built on the first call and then shared by every soldier, so nothing in it may depend on one
// man.
GraphPtr KitSoldierGraph() {
    static const GraphPtr shared = [] {
        constexpr Hold hold = Hold::LongGun;
        Graph graph;
        GraphLayer& body = graph.AddLayer();
        // The place in this table is the AnimState value that selects the clip: 0 Idle, 1 Walk, 2
        // Run, 3 Attack. Swapping rows changes which clip a number plays.
        const std::pair<const char*, ClipPtr> states[] = {
            {"Idle", GaitClip(Gait::Stand, hold, Carry::Ready)},
            {"Walk", GaitClip(Gait::Walk, hold, Carry::Ready)},
            {"Run", GaitClip(Gait::Run, hold, Carry::Ready)},
            {"Attack", GaitClip(Gait::Stand, hold, Carry::Aimed)},
        };
        for (int state = 0; state < 4; ++state) {
            body.Add(states[state].first, states[state].second);
            body.FromAny(states[state].first, {Equals("AnimState", static_cast<float>(state))}, 0.2f);
        }
        // Laid over the body on the upper half only, so that he can fire while his legs walk or
        // run. Free has no clip and leaves the arms to the body layer.
        GraphLayer& arms = graph.AddLayer({.mask = Human::UpperBodyMask()});
        arms.Add("Free");
        arms.Add("Fire", ActionClip(Action::Fire, hold)).Then("Free", 0.1f);
        // This "Attack" is a trigger parameter, apart from the body state of the same name: it
        // plays the firing clip once, which then fades back to Free by itself.
        arms.FromAny({.to = "Fire", .when = {Triggered("Attack")}, .fade = 0.05f, .eager = true});
        return graph.Share();
    }();
    return shared;
}

/// The gun that he lets fall, which the player may take: it gives him the rig's weapon of that kind.
Template DroppedGun(const Faction& faction) {
    // Captures two plain values and not the reference, so that the template stays valid however
    // long it is kept.
    return [gun = faction.gun, slot = faction.rigSlot]() -> Object& {
        const GunModel& model = ModelOf(gun);
        Object& item = Object::Make("Dropped " + std::string(model.title));
        item.SetTag(Tag::Usable);
        item.SetLayer(KitLayer::Props);
        item.Add<Model>(model.mesh);
        // The box is 0.8 long with its centre moved a third of that forward, so it runs from 0.13
        // behind the item's origin to 0.67 ahead of it.
        item.Add<BoxShape>(kDroppedGunBox, kForward * (kDroppedGunBox.z / 3));
        item.Add<RigidBody>(kDroppedGunKilograms).interpolate = true;
        auto& pickup = item.Add<WeaponPickup>();
        pickup.weaponNumber = slot;
        pickup.pickupSound = Sounds::Get(Sfx::AmmoPickup);
        pickup.fullSound = Sounds::Get(Sfx::Click);
        return item;
    };
}

void ArmSoldier(Object& root, const Person& person, const Faction& faction, CharacterDamage& health) {
    const GunModel& model = ModelOf(faction.gun);
    // Health holds both the gun in his hand and the template of the one he drops, so both must
    // come from the same faction row.
    Object& gun = AddGun(*person.rightGrip, faction.gun);
    health.gunObj = gun;
    health.gunItem = DroppedGun(faction);
    health.gunItemRotation = {};  // The template already lies along the gun.
    health.gunStayTime = kGunStays;
    Object& muzzle = gun.AddChild("Muzzle", model.muzzle);
    auto& flash = muzzle.Add<Model>(MuzzleFlashMesh(kFlashSize), Glowing());
    flash.castsShadow = false;
    flash.SetEnabled(false);

    auto& shots = root.Add<SoundSource>();
    shots.positional = 1;
    shots.nearDistance = 8;
    shots.farDistance = 120;
    shots.volume = 0.8f;
    auto& weapon = root.Add<NPCAttack>();
    weapon.muzzleFlash = flash;
    weapon.firesnd = Sounds::Shot(faction.gun);
    weapon.damage = faction.damage;
    weapon.burstShots = faction.burstShots;
    weapon.randomShots = faction.randomShots;
    weapon.fireRate = faction.fireRate;
}

void GiveVoice(AIR& brain, bool friendly) {
    brain.footSteps = Sounds::Footsteps(Sounds::Pace::Walk);
    brain.walkStepTime = 0.55f;
    brain.runStepTime = 0.33f;
    if (friendly) {
        brain.tauntSnds = {Sounds::Get(Sfx::Attack), Sounds::Get(Sfx::GoGo)};
        brain.alertSnds = {Sounds::Get(Sfx::EnemySpotted)};
        brain.stayFx1 = Sounds::Get(Sfx::AsYouWish);
        brain.stayFx2 = Sounds::Get(Sfx::Alright);
        brain.followFx1 = Sounds::Get(Sfx::YesSir);
        brain.followFx2 = Sounds::Get(Sfx::Affirmative);
        brain.moveToFx1 = Sounds::Get(Sfx::GoGo);
        brain.moveToFx2 = Sounds::Get(Sfx::Affirmative);
        brain.jokeFx = Sounds::Get(Sfx::Excellent);
        brain.jokeFx2 = Sounds::Get(Sfx::Nice);
    } else {
        brain.tauntSnds = {Sounds::Get(Sfx::EnemyFire), Sounds::Get(Sfx::OpenFire),
                           Sounds::Get(Sfx::GetDown)};
        brain.alertSnds = {Sounds::Get(Sfx::What), Sounds::Get(Sfx::Challenge), Sounds::Get(Sfx::Warning)};
    }
}

/// The parts that shots strike. No part carries the body's own receiver, so a hit counts once.
void AddBodyParts(const Person& person, AIR& brain) {
    const std::vector<Ref<Object>> limbs = AddRagdollLimbs(person, KitLayer::Soldier, true);
    for (size_t index = 0; index < limbs.size(); ++index) {
        Object& limb = *limbs[index];
        limb.SetTag(Tag::Flesh);
        auto& part = limb.Add<LocationDamage>();
        part.AIComponent = brain;
        part.thisRigidBody = limb.GetUpward<RigidBody>();
        // Limbs 0 and 1 match neither branch and keep LocationDamage's default multiplier. By
        // these factors a hit of 10 counts 30 on the head and 7 on an arm or leg.
        if (static_cast<int>(index) == kHeadLimb) {
            part.damageMultiplier = kHeadMultiplier;
            part.headShot = Sounds::Get(Sfx::HeadShot);
        } else if (static_cast<int>(index) >= kTrunkLimbs) {
            part.damageMultiplier = kLimbMultiplier;
        }
    }
    // The parts of one body never push each other, alive or fallen.
    for (size_t a = 0; a < limbs.size(); ++a) {
        // Starting at a + 1 visits each pair once and never pairs a limb with itself: four limbs
        // give 6 pairs.
        for (size_t b = a + 1; b < limbs.size(); ++b) {
            Physics::IgnorePair(*limbs[a]->Get<Collider>(), *limbs[b]->Get<Collider>());
        }
    }
}

}  // namespace

Object& BuildKitSoldier(const KitSoldierSettings& settings) {
    const Faction& faction = FactionOf(settings.faction);
    Object& root = Object::Make("Kit Soldier");
    root.SetLayer(KitLayer::Soldier);
    root.SetTag(Tag::Flesh);
    root.Place(settings.position, FromEuler(0, settings.yaw, 0));

    auto& anim = root.Add<AnimationController>();
    anim.graph = KitSoldierGraph();
    anim.skeleton = HumanSkeleton();
    auto& legs = root.Add<PathAgent>();
    legs.radius = 0.4f;

    // The brain wakes before the gun, which takes its links from it.
    auto& brain = root.Add<AIR>();
    brain.spawned = settings.spawned;
    brain.factionNum = settings.faction;
    brain.walkSpeed = kWalkSpeed;
    brain.runSpeed = kRunSpeed;
    brain.eyeHeight = kEyeHeight;
    brain.waypointGroup = settings.route;
    brain.firstWaypoint = settings.firstWaypoint;
    brain.patrolOnce = settings.patrolOnce;
    // A route and a watch exclude each other: without a route he stays at his post.
    brain.standWatch = !settings.route;
    brain.huntPlayer = settings.huntPlayer;
    // Dropped for factions 2 and 3, whatever the settings ask.
    brain.followOnUse = settings.followOnUse && settings.faction == 1;
    GiveVoice(brain, settings.faction == 1);

    auto& health = root.Add<CharacterDamage>();
    health.removeBody = true;
    health.bodyStayTime = kBodyStays;
    health.dieSound = Sounds::Get(Sfx::Die1);
    root.Add<RemoveBody>();

    const Person person = AddPerson(root, faction.look);
    ArmSoldier(root, person, faction, health);
    AddBodyParts(person, brain);
    return root;
}

Template KitSoldierTemplate(int faction) {
    // Each call makes a new man with no route, so he stands watch; placing him is left to whoever
    // runs the template.
    return [faction]() -> Object& { return BuildKitSoldier({.faction = faction, .spawned = true}); };
}

// Numbers start at 1, as does the default of firstWaypoint. The route object is not moved, so the
// points serve unchanged as local offsets.
WaypointGroup& BuildKitRoute(std::string name, const std::vector<Vec3>& points) {
    Object& route = Object::Make(std::move(name));
    int number = 1;
    for (const Vec3& point : points) route.AddChild("Waypoint " + std::to_string(number++), point);
    return route.Add<WaypointGroup>();
}

}  // namespace bw
