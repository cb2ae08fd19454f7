/*
 * Builds the player's animation graph once and shares it. The body layer holds movement, dives,
 * cover, chores, takedowns and death; above it lie masked layers for the upper body, which start
 * with no weight, and a last one for the IK pass. Most motions are nested blends, chosen first by
 * the kind of gun and then by parameters such as "Run" or "Stance". States and parameters refer to
 * each other by plain strings, so a name has to be changed everywhere at once.
 */
#include "content/player/player_graph.h"

#include "content/explosives/chores.h"
#include "content/people/human_clips.h"
#include "content/people/human_skeleton.h"
#include "content/takedowns/takedown_states.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/player_state_behaviours.h"
#include "game/player/weapons/weapon_state_behaviours.h"

namespace bw {
namespace {

/// The stick's eight directions, as (sideways, forward), and the headings they travel in.
constexpr std::pair<std::array<float, 2>, int> kHeadings[] = {
    {{0, 1}, 0},    {{1, 1}, 45},     {{1, 0}, 90},   {{1, -1}, 135},
    {{0, -1}, 180}, {{-1, -1}, -135}, {{-1, 0}, -90}, {{-1, 1}, -45}};

Motion Acting(Action action, float speed = 1) {
    return ByHold([=](Hold hold) { return Motion(ActionClip(action, hold), speed); });
}

Motion Striding(Gait gait, Hold hold, Carry carry) {
    const Motion still = BlendAlong(
        "PivotTurn", {{0, GaitClip(Gait::Stand, hold, carry)}, {1, GaitClip(Gait::Pivot, hold, carry)}});
    // Standing lies in the middle and the eight headings around it, so a stick pushed part of the
    // way blends between standing and the gait. Diagonals lie at the corners, such as (1, 1).
    std::vector<MotionOnPlane> parts{{{0, 0}, still}};
    for (const auto& [stick, heading] : kHeadings) {
        parts.push_back({{stick[0], stick[1]}, GaitClip(gait, hold, carry, heading)});
    }
    return BlendAcross("Sideways", "Forward", std::move(parts));
}

/// The push of PlayerControl settles at about 1.8 m/s walking and 3.9 m/s running.
Motion Locomotion(Hold hold) {
    // For one hold this makes two carries by two gaits by eight headings, 32 travelling motions,
    // besides those for standing and pivoting.
    const auto carrying = [hold](Carry carry) {
        return BlendAlong("Run",
                          {{0, Striding(Gait::Trot, hold, carry)}, {1, Striding(Gait::Run, hold, carry)}});
    };
    return BlendAlong("Raised", {{0, carrying(Carry::Ready)}, {1, carrying(Carry::Aimed)}});
}

Motion InCover(CoverMove move, int side) {
    return ByHold([=](Hold hold) {
        return BlendAlong("Stance", {{0, CoverClip(move, Stature::Crouched, side, hold)},
                                     {1, CoverClip(move, Stature::Standing, side, hold)}});
    });
}

Motion StandingAim() {
    return ByHold([](Hold hold) { return GaitClip(Gait::Stand, hold, Carry::Aimed); });
}

void AddCoverStates(GraphLayer& body) {
    const auto eager = [](std::string to, std::vector<Condition> when) {
        return Transition{.to = std::move(to), .when = std::move(when), .fade = 0.16f, .eager = true};
    };
    // Both have to be off, so that a vault which ends the cover is not cut short by a change to
    // Locomotion.
    const Transition leave = eager("Locomotion", {IsOff("Cover"), IsOff("Vaulting")});
    // Shared by both sides: when aiming ends, "CoverSide" decides which cover state he goes back
    // to.
    GraphState& rise = body.Add("CoverRise", StandingAim()).With<CrouchToAim>().To(leave);

    for (const int side : {1, -1}) {
        const std::string name = side > 0 ? "Right" : "Left";
        const std::string other = side > 0 ? "Left" : "Right";
        const Condition thisSide = Equals("CoverSide", static_cast<float>(side));
        const Motion sheltering = BlendAlong(
            "Forward", {{0, InCover(CoverMove::Idle, side)}, {0.7f, InCover(CoverMove::Slide, side)}});

        // The front state is Locomotion, which AddBodyLayer adds before it calls this.
        body.states.front().To("Cover" + name, {IsOn("Cover"), thisSide}, 0.22f);
        body.Add("Cover" + name, sheltering)
            .To(leave)
            .To(eager("CoverRise", {IsOn("Aimming"), IsOn("CrouchToUpAim")}))
            .To(eager("Lean" + name, {IsOn("Aimming"), IsOn("AimAtSides")}))
            .To("Cover" + other, {Differs("CoverSide", static_cast<float>(side))}, 0.25f);
        body.Add("Lean" + name, InCover(CoverMove::LeanOut, side))
            .To(leave)
            .To("Cover" + name, {IsOff("Aimming")}, 0.25f);
        rise.To("Cover" + name, {IsOff("Aimming"), thisSide}, 0.25f);
    }
    body.Add("Vault", Acting(Action::Vault, 1.1f)).Then("Locomotion", 0.15f, 0.85f);
    body.Add("Climb", Acting(Action::Climb)).Then("Locomotion");
}

void AddDiveStates(GraphLayer& body) {
    // The event is put on a copy, so the clip that ActionClip gives stays without it.
    const Motion takeOff = ByHold([](Hold hold) {
        return Clip(*ActionClip(Action::DiveTakeOff, hold))
            .At(kDiveLiftOffTime, &AnimationControl::GoAirborne)
            .Share();
    });
    // He turns toward the stick for as long as the fade keeps "CanMove" on.
    body.states.front().To(
        {.to = "PrepareToJump", .when = {Triggered("Jump")}, .fade = 0.18f, .eager = true});
    // A cut: the get-up button must not show before this state's end has started the slow motion.
    body.Add("PrepareToJump", takeOff).With<PrepareToJump_SB>().Then("Dive", 0, 1);
    body.Add("Dive", Acting(Action::DiveFlight))
        .With<OverridingGetUp>()
        .To("GetUp", {Triggered("GetUp")}, 0.06f)
        .To("GetUp", {Triggered("GetUpButton")}, 0.06f);
    body.Add("GetUp", Acting(Action::DiveLanding, 1.1f)).With<GetUp>().Then("Locomotion", 0.15f, 0.8f);
}

void AddBodyLayer(Graph& graph) {
    GraphLayer& body = graph.AddLayer();
    // Has to be the first state added, because the functions below attach their ways out of it to
    // `states.front()`.
    body.Add("Locomotion", ByHold(Locomotion)).With<CanMoveBehaviour>().With<OnGround>();
    AddDiveStates(body);
    AddCoverStates(body);
    AddChoreStates(body);
    body.states.front().To("Falling", {IsOff("OnGround")}, 0.25f);
    body.Add("Falling", Acting(Action::Fall)).With<NotOnGround>().To("Locomotion", {IsOn("OnGround")}, 0.12f);

    AddTakedownStates(body);
    body.Add("Death", Acting(Action::DeathToKnees)).With<DisableIK>();
    body.Add("DeathLying", Acting(Action::DeathLying)).With<DisableIK>();
    // "StandingDeath" splits the two cases, so once "Die" is on just one of these transitions
    // applies.
    body.FromAny("Death", {IsOn("Die"), IsOn("StandingDeath")});
    body.FromAny("DeathLying", {IsOn("Die"), IsOff("StandingDeath")});
}

void AddUpperBodyLayers(Graph& graph) {
    // With a weight of 0 the layer does not show at first, even while a state in it plays. The
    // mask keeps it off the legs.
    GraphLayer& action = graph.AddLayer({.weight = 0, .mask = Human::UpperBodyMask()});
    action.Add("Empty").With<ChangeWeaponTransitionAnim>().To("ChangeWeapon", {IsOn("ChangeWeapon")}, 0.05f);
    action.Add("ChangeWeapon", Acting(Action::ChangeWeapon, 1.5f))
        .With<ChangeWeaponAnim>()
        .Then("Empty", 0.1f, 0.8f);
    // Two states with the same motion and behaviour, told apart by name alone.
    for (const char* reload : {"Reload", "PistolReload"}) {
        action.Add(reload, Acting(Action::Reload))
            .With<ClosedReload_AnimBehaviour>()
            .Then("Empty", 0.12f, 0.92f);
    }
    // Has no end of its own: it lasts until "Hacking" goes off.
    action.Add("Typing", Acting(Action::Typing)).To("Empty", {IsOff("Hacking")});

    GraphLayer& fire = graph.AddLayer({.weight = 0, .mask = Human::UpperBodyMask()});
    fire.Add("Empty").To("StandingRifleFire", {IsOn("StandingRifleFire")});
    fire.Add("StandingRifleFire", StandingAim()).To("Empty", {IsOff("StandingRifleFire")}, 0.1f);

    GraphLayer& twin = graph.AddLayer({.weight = 0, .mask = Human::UpperBodyMask()});
    // Nothing leads out of this state by a condition. The two states below come back to it when
    // their clips are done.
    twin.Add("Empty");
    twin.Add("Pistol_Equip", Acting(Action::DrawSecondPistol, 1.3f)).With<SecondGun>().Then("Empty");
    twin.Add("Pistol_UnEquip", Acting(Action::StowSecondPistol, 1.3f)).With<SecondGunUnequip>().Then("Empty");

    // A layer of its own for the IK pass, so that nothing covers the aim.
    graph.AddLayer({.ikPass = true}).Add("Aim");
}

}  // namespace

Motion ByHold(const std::function<Motion(Hold)>& motionOf) {
    std::vector<MotionOnLine> parts;
    // Each motion lies at its hold's enum value, so "Hold" has to be set to exactly such a value,
    // or two holds blend. Unarmed gets no motion of its own. `motionOf` is called here, while the
    // graph is being built, and not during play.
    for (const Hold hold : {Hold::LongGun, Hold::Pistol, Hold::TwinPistols, Hold::Launcher}) {
        parts.push_back({static_cast<float>(hold), motionOf(hold)});
    }
    return BlendAlong("Hold", std::move(parts));
}

const GraphPtr& PlayerGraph() {
    // Built on the first call; later calls get the same graph.
    static const GraphPtr shared = [] {
        Graph graph;
        // Without "OnGround" at 1 the condition for "Falling" would hold from the start. The
        // others begin him standing rather than crouched, and with the right side for cover.
        graph.initialValues = {{"OnGround", 1}, {"CurveSpeed", 1}, {"Stance", 1}, {"CoverSide", 1}};
        AddBodyLayer(graph);
        AddUpperBodyLayers(graph);
        return graph.Share();
    }();
    return shared;
}

}  // namespace bw
