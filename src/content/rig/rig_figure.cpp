/*
 * Builds the player's whole figure as a root object with a "Model" child that carries the person,
 * the skeleton and an animation graph. The graph has two layers: the lower moves the whole body by
 * "MoveState", and the upper lays the arms over it by "ArmsState" and "WeaponType". PlaceRigFigure
 * sets the figure down, gives it a PlayerCharacter and hangs a list of weapon models on it. It
 * also hands that character a function that builds a second, bare figure for the first-person
 * body, and both figures share one graph.
 */
#include "content/rig/rig_figure.h"

#include "content/people/human_clips.h"
#include "content/people/person.h"
#include "content/rig/rig_weapons.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/render/model.h"
#include "game/fpskit/weapons/weapon_settings.h"
#include "game/fpskit/world/player_character.h"

namespace bw {
namespace {

using MoveState = PlayerCharacter::MoveState;
using ArmsState = PlayerCharacter::ArmsState;

const ParameterName kMoveState{"MoveState"}, kArmsState{"ArmsState"}, kWeaponType{"WeaponType"};
// Signed: -1 walks backward, 0 stands, 0.5 walks and 1 jogs, so 0.25 lies halfway between standing
// and walking.
const ParameterName kForwardSpeed{"ForwardSpeed"};
constexpr float kPistol = WeaponOnBody::kPistolAnimType;

/// The legs and the whole body, by "MoveState".
void AddBodyLayer(Graph& graph) {
    // The legs use the long gun's clips whatever is in hand. The layer above covers the trunk and
    // arms where a pistol must look different.
    constexpr Hold kHold = Hold::LongGun;
    constexpr Carry kCarry = Carry::Ready;
    GraphLayer& body = graph.AddLayer({.ikPass = true});
    const auto gait = [](Gait gait, int heading = 0) { return GaitClip(gait, kHold, kCarry, heading); };
    body.Add("Upright", BlendAlong(kForwardSpeed, {{-1, gait(Gait::Walk, 180)},
                                                   {0, gait(Gait::Stand)},
                                                   {0.5f, gait(Gait::Walk)},
                                                   {1, gait(Gait::Jog)}}));
    body.Add("Sprinting", gait(Gait::Sprint));
    // There is no middle key here, so a speed of 0.5 is half crouch and half crouched walk.
    body.Add("Crouched", BlendAlong(kForwardSpeed, {{-1, gait(Gait::CrouchWalk, 180)},
                                                    {0, gait(Gait::Crouch)},
                                                    {1, gait(Gait::CrouchWalk)}}));
    body.Add("Airborne", ActionClip(Action::Fall, kHold));
    body.Add("Swimming", ActionClip(Action::DiveFlight, kHold));
    body.Add("Prone", ActionClip(Action::Lying, kHold));
    body.Add("Dead", ActionClip(Action::DeathOnBack, kHold));
    // Both swimming values lead to the one state. A MoveState without a row here would start no
    // transition, and the figure would stay in its last pose.
    const std::pair<const char*, MoveState> kStates[] = {
        {"Upright", MoveState::Upright},   {"Sprinting", MoveState::Sprinting},
        {"Crouched", MoveState::Crouched}, {"Airborne", MoveState::Airborne},
        {"Swimming", MoveState::Swimming}, {"Swimming", MoveState::SwimmingArmed},
        {"Prone", MoveState::Prone},       {"Dead", MoveState::Dead},
    };
    for (const auto& [state, value] : kStates) body.FromAny(state, {Equals(kMoveState, value)}, 0.2f);
}

/// The arms and trunk over the legs, by "ArmsState", held as the weapon in hand is.
void AddArmsLayer(Graph& graph) {
    GraphLayer& arms = graph.AddLayer({.mask = Human::UpperBodyMask()});
    arms.Add("Relaxed");  // The legs' own carry shows.
    for (const Hold hold : {Hold::LongGun, Hold::Pistol}) {
        const bool pistol = hold == Hold::Pistol;
        const std::string suffix = pistol ? " Pistol" : "";
        // The two conditions exclude each other, so for any weapon type just one of "Aiming" and
        // "Aiming Pistol" can be entered. Changing to a pistol while aiming therefore leads from
        // the first to the second.
        const Condition held = pistol ? Equals(kWeaponType, kPistol) : Differs(kWeaponType, kPistol);
        const std::pair<std::string, ClipPtr> kStates[] = {
            {"Aiming", GaitClip(Gait::Stand, hold, Carry::Aimed)},
            {"Firing", ActionClip(Action::Fire, hold)},
            {"Reloading", ActionClip(Action::Reload, hold)},
            {"Switching", ActionClip(Action::ChangeWeapon, hold)},
        };
        for (const auto& [name, clip] : kStates) arms.Add(name + suffix, clip);
        // Blocking has no clip of its own and borrows the aiming pose. Each name here must also
        // stand in kStates, as both get the same suffix.
        const std::pair<std::string, ArmsState> kWhen[] = {
            {"Aiming", ArmsState::Aiming},       {"Aiming", ArmsState::Blocking},
            {"Firing", ArmsState::Firing},       {"Reloading", ArmsState::Reloading},
            {"Switching", ArmsState::Switching},
        };
        for (const auto& [name, value] : kWhen)
            arms.FromAny(name + suffix, {Equals(kArmsState, value), held}, 0.12f);
    }
    // Needs no weapon condition, since one empty state serves both holds.
    arms.FromAny("Relaxed", {Equals(kArmsState, ArmsState::Relaxed)}, 0.25f);
}

const GraphPtr& FigureGraph() {
    // Built at the first call and kept. The body must be added before the arms, which lie over it.
    static const GraphPtr graph = [] {
        Graph built;
        AddBodyLayer(built);
        AddArmsLayer(built);
        return built.Share();
    }();
    return graph;
}

struct Figure {
    Object& root;
    Person person;
};

// Adds no PlayerCharacter and no weapons, so that it can serve for the first-person body too.
Figure BuildFigure(std::string name) {
    Object& root = Object::Make(std::move(name));
    Object& model = root.AddChild("Model");
    const Person person = AddPerson(model, Look::Player);
    auto& controller = model.Add<AnimationController>();
    controller.skeleton = HumanSkeleton();
    controller.graph = FigureGraph();
    return {root, person};
}

/// One entry for each slot of the rig, in the right hand's grip.
void AddWeaponModels(PlayerCharacter& character, const Person& person) {
    Object& list = character.object().AddChild("Weapon Models");
    auto& models = list.Add<ThirdPersonWeapons>();
    for (int slot = 0; slot < kRigSlotCount; ++slot) {
        // The entry is added before the slot is checked, so that an entry's index equals its slot
        // number. Skipping empty slots first would shift every later weapon down by one.
        MultiDimensionalWeapons& entry = models.thirdPersonWeaponModels.emplace_back();
        const GunModel* gun = RigSlotModel(slot);
        if (!gun) continue;
        Object& held = list.AddChild(std::string{gun->id});
        held.Add<Model>(gun->mesh);
        entry.weaponObject = held;
        entry.muzzleSmokePos = held.AddChild("Muzzle", gun->muzzle);
        entry.shellEjectPos = held.AddChild("Ejection Port", gun->ejectionPort);
    }
    // The list hangs from the hand bone where the grip sits.
    const Pose grip = person.rightGrip->localPose();
    character.weaponModelParentPosition = grip.position;
    character.weaponModelParentAngles = ToEuler(grip.rotation);
    list.SetActive(false);
}

}  // namespace

Object& PlaceRigFigure(Vec3 feet) {
    const Figure figure = BuildFigure("Player Figure");
    figure.root.SetPosition(feet);
    auto& character = figure.root.Add<PlayerCharacter>();
    // A function and not a finished object: a body is built only when it is called, and a new one
    // each time.
    character.fpBodyTemplate = []() -> Object& { return BuildFigure("First Person Body").root; };
    AddWeaponModels(character, figure.person);
    return figure.root;
}

}  // namespace bw
