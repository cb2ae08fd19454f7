#include "content/rig/rig_motion.h"

#include "engine/animation/clip.h"
#include "game/fpskit/rig/cam_and_weap_anims.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/footsteps.h"
#include "game/fpskit/weapons/weapon_pivot.h"

namespace bw {
namespace {

/// One axis of a three-float member of the first `T` on the playing object.
template <class T>
Field AxisOf(std::string name, Vec3 T::*member, int axis) {
    const auto set = [member, axis](Object& target, float value) {
        if (const Ref<T> component = target.Get<T>()) ((*component).*member)[axis] = value;
    };
    return {std::move(name), set, 0};
}

/// Keys that go out to `peak` and back within `length`, the peak at `at` of the way.
Keys<float> OutAndBack(float peak, float length, float at = 0.35f) {
    return {{0, 0}, {length * at, peak}, {length, 0}};
}

// The bob of one gait: how far the camera and the weapon swing at each step, and how long a stride is.
struct Gait {
    std::string_view name;
    float stride;  ///< Seconds for two steps.
    float lift;    ///< Metres up and down.
    float sway;    ///< Metres to the side.
    float tilt;    ///< Degrees of roll.
};

constexpr Gait kIdle{"Idle", 3, 0.004f, 0.002f, 0.2f};
constexpr Gait kWalk{"Walking", 1, 0.03f, 0.02f, 0.8f};
constexpr Gait kSprint{"Sprinting", 0.62f, 0.055f, 0.04f, 2};

ClipPtr BobClip(const Gait& gait, bool steps) {
    using Anims = CamAndWeapAnims;
    const float t = gait.stride;
    Clip clip(std::string(gait.name), t, Ending::Loop);
    // Down at each footfall, at a quarter and three quarters of the stride; side to side once a stride.
    const Keys<float> lift{{0, 0}, {t * 0.25f, -gait.lift}, {t * 0.5f, 0}, {t * 0.75f, -gait.lift}};
    const Keys<float> sway{{0, 0}, {t * 0.25f, gait.sway}, {t * 0.5f, 0}, {t * 0.75f, -gait.sway}};
    const Keys<float> tilt{{0, 0}, {t * 0.25f, gait.tilt}, {t * 0.5f, 0}, {t * 0.75f, -gait.tilt}};
    // The camera adds its angle channels every 1/75 s while it levels itself: they settle near 20 times over.
    const Keys<float> viewTilt{
        {0, 0}, {t * 0.25f, gait.tilt / 20}, {t * 0.5f, 0}, {t * 0.75f, -gait.tilt / 20}};
    const Keys<float> viewNod{{0, 0}, {t * 0.25f, gait.lift}, {t * 0.5f, 0}, {t * 0.75f, gait.lift}};
    clip.Vary("", AxisOf<Anims>("camPosX", &Anims::camPosAnim, 0), sway)
        .Vary("", AxisOf<Anims>("camPosY", &Anims::camPosAnim, 1), lift)
        .Vary("", AxisOf<Anims>("camAngleZ", &Anims::camAngleAnim, 2), viewTilt)
        .Vary("", AxisOf<Anims>("camAngleY", &Anims::camAngleAnim, 1), viewNod)
        .Vary("", AxisOf<Anims>("weapPosX", &Anims::weapPosAnim, 0), sway)
        .Vary("", AxisOf<Anims>("weapPosY", &Anims::weapPosAnim, 1), lift)
        .Vary("", AxisOf<Anims>("weapAngleZ", &Anims::weapAngleAnim, 2), tilt)
        .Vary("", AxisOf<Anims>("weapAngleY", &Anims::weapAngleAnim, 1), lift);
    if (steps) {
        clip.At(t * 0.25f, &Footsteps::FootstepSfx);
        clip.At(t * 0.75f, &Footsteps::FootstepSfx);
    }
    return clip.Share();
}

/// A turn of the main camera: pitch, yaw and roll added each 1/75 s.
ClipPtr CameraTurn(std::string name, float length, Vec3 turn) {
    Clip clip(std::move(name), length);
    for (int axis = 0; axis < 3; ++axis) {
        if (turn[axis] == 0) continue;
        clip.Vary(
            "", AxisOf<CameraControl>("angle" + std::to_string(axis), &CameraControl::CameraAnglesAnim, axis),
            OutAndBack(turn[axis], length));
    }
    return clip.Share();
}

ClipPtr Still(std::string name, float length = 0.2f) {
    return Clip(std::move(name), length).Share();
}

/// A move of one node away from rest and back: `offset` in metres and `turn` in degrees at the peak.
ClipPtr Gesture(std::string name, const std::string& node, float length, Vec3 offset, Vec3 turn,
                float at = 0.35f, Ending ending = Ending::Hold) {
    Clip clip(std::move(name), length, ending);
    clip.Move(node, {{0, {}}, {length * at, offset}, {length, {}}})
        .Rotate(node, {{0, {}}, {length * at, FromEuler(turn)}, {length, {}}});
    return clip.Share();
}

/// Out to a pose and held there.
ClipPtr ToPose(std::string name, const std::string& node, float length, Vec3 from, Vec3 fromTurn, Vec3 to,
               Vec3 toTurn) {
    return Clip(std::move(name), length)
        .Move(node, {{0, from}, {length, to}})
        .Rotate(node, {{0, FromEuler(fromTurn)}, {length, FromEuler(toTurn)}})
        .Share();
}

}  // namespace

GraphPtr RigBobGraph() {
    Graph graph;
    GraphLayer& layer = graph.AddLayer();
    layer.Add("Idle", BobClip(kIdle, false));
    layer.Add("Walking", BobClip(kWalk, true));
    layer.Add("Sprinting", BobClip(kSprint, true));
    for (const Gait* gait : {&kIdle, &kWalk, &kSprint}) {
        layer.FromAny(std::string(gait->name), {IsOn(gait->name)}, 0.25f);
    }
    graph.initialValues = {{"Idle", 1}};
    return graph.Share();
}

GraphPtr RigCameraGraph() {
    struct Turn {
        const char* name;
        float length;
        Vec3 turn;
    };
    static constexpr Turn kTurns[] = {
        {"CamSwitch", 0.5f, {0.6f, 0, 0.3f}},          {"CamJump", 0.4f, {-0.5f, 0, 0}},
        {"CamLand", 0.35f, {1.2f, 0, 0.2f}},           {"CamReloadPistol", 0.9f, {0.3f, 0.2f, 0.6f}},
        {"CamReloadAK47", 1.4f, {0.4f, -0.3f, 0.9f}},  {"CamReloadMP5", 1.2f, {0.35f, 0.25f, -0.8f}},
        {"CamReloadSingle", 0.5f, {0.2f, 0, 0.4f}},    {"CamMeleeSwingLeft", 0.4f, {0.3f, -1.2f, -1}},
        {"CamMeleeSwingRight", 0.4f, {0.3f, 1.2f, 1}},
    };
    Graph graph;
    GraphLayer& layer = graph.AddLayer();
    layer.Add("CamIdle", Still("CamIdle"));
    layer.FromAny("CamIdle", {Triggered("CamIdle")}, 0.1f);
    for (const Turn& turn : kTurns) {
        layer.Add(turn.name, CameraTurn(turn.name, turn.length, turn.turn)).Then("CamIdle", 0.05f, 0.98f);
        layer.FromAny({.to = turn.name, .when = {Triggered(turn.name)}, .fade = 0, .eager = true});
    }
    return graph.Share();
}

GraphPtr WeaponCarryGraph() {
    const Vec3 away{0, -0.32f, -0.05f}, awayTurn{35, 0, 0};
    const Vec3 sprint{0.04f, -0.06f, -0.02f}, sprintTurn{18, -42, 12};
    Graph graph;
    GraphLayer& layer = graph.AddLayer();
    layer.Add("Idle", Still("Idle"));
    layer.Add("Switch", ToPose("Switch", "Lowered", 0.2f, {}, {}, away, awayTurn));
    layer.Add("SwitchReverse", ToPose("SwitchReverse", "Lowered", 0.35f, away, awayTurn, {}, {}))
        .Then("Idle", 0.05f, 1);
    layer.Add("Sprint", ToPose("Sprint", "Lowered", 0.3f, {}, {}, sprint, sprintTurn));
    layer.Add("SprintEnd", ToPose("SprintEnd", "Lowered", 0.3f, sprint, sprintTurn, {}, {}))
        .Then("Idle", 0.05f, 1);
    layer.FromAny("Switch", {Triggered("Switch")}, 0);
    layer.FromAny("SwitchReverse", {Triggered("SwitchReverse")}, 0);
    layer.FromAny("Sprint", {Triggered("SprintBack")}, 0);
    layer.FromAny("Sprint", {Triggered("Sprinting")}, 0.1f);
    layer.FromAny("SprintEnd", {Triggered("SprintingReverse")}, 0.05f);
    // Also from rest itself, or the trigger that puts the first weapon at rest would wait there and send
    // the first sprint or switch straight back.
    layer.FromAny({.to = "Idle", .when = {Triggered("IdleForward")}, .fade = 0, .eager = true});
    return graph.Share();
}

GraphPtr WeaponActionGraph(const WeaponMoves& moves) {
    const float reload = std::max(0.3f, moves.reloadSeconds);
    const bool thrown = moves.thrown;
    Graph graph;
    GraphLayer& layer = graph.AddLayer();
    layer.Add("Rest", Still("Rest"));
    layer.Add("Ready", Gesture("Ready", "Action", 0.45f, {0, -0.05f, -0.04f}, {-14, 0, 6}, 0.2f))
        .Then("Rest");
    if (thrown) {
        layer.Add("Fire", Gesture("Fire", "Action", 0.5f, {-0.03f, 0.09f, 0.14f}, {-22, -8, 0}, 0.3f))
            .Then("Rest");
    } else {
        // A pistol of a pair kicks higher, as one hand holds it.
        const Vec3 kick = moves.twin ? Vec3{0, 0.01f, -0.035f} : Vec3{0, 0.004f, -0.03f};
        const Vec3 kickTurn = moves.twin ? Vec3{-12, 0, 0} : Vec3{-4, 0, 0};
        layer.Add("Fire", Gesture("Fire", moves.twin ? "Right" : "Action", 0.09f, kick, kickTurn, 0.25f))
            .Then("Rest");
        layer.Add("Fire2", Gesture("Fire2", moves.twin ? "Left" : "Action", 0.09f, kick, kickTurn, 0.25f))
            .Then("Rest");
    }
    // The weapon tips toward the off hand while the magazine comes out and goes back in.
    layer
        .Add("Reload", Clip("Reload", reload)
                           .Move("Action", {{0, {}},
                                            {reload * 0.2f, {-0.03f, -0.06f, 0}},
                                            {reload * 0.8f, {-0.03f, -0.06f, 0}},
                                            {reload, {}}})
                           .Rotate("Action", {{0, {}},
                                              {reload * 0.2f, FromEuler(-8, -10, 28)},
                                              {reload * 0.8f, FromEuler(-8, -10, 28)},
                                              {reload, {}}})
                           .Move("Magazine", {{0, {}},
                                              {reload * 0.3f, {0, -0.25f, 0}},
                                              {reload * 0.55f, {0, -0.25f, 0}},
                                              {reload * 0.7f, {}}})
                           .Share())
        .Then("Rest");
    layer.Add("ReloadOne",
              Gesture("ReloadOne", "Action", 0.5f, {-0.02f, -0.04f, 0}, {-6, -8, 18}, 0.5f, Ending::Loop));
    layer.Add("ReloadEnd", Gesture("ReloadEnd", "Action", 0.4f, {0, -0.02f, -0.03f}, {-10, 0, 0}))
        .Then("Rest");
    layer.Add("Melee", Gesture("Melee", "Action", 0.35f, {0.04f, 0.02f, 0.16f}, {-10, -25, 0})).Then("Rest");
    layer
        .Add("MeleeSwingLeft", Gesture("MeleeSwingLeft", "Action", 0.4f, {-0.1f, 0.03f, 0.1f}, {0, -40, -30}))
        .Then("Rest");
    layer.Add("MeleeSwingRight", Gesture("MeleeSwingRight", "Action", 0.4f, {0.1f, 0.03f, 0.1f}, {0, 40, 30}))
        .Then("Rest");
    layer.Add("Pull", ToPose("Pull", "Action", 0.5f, {}, {}, {0, 0.02f, -0.1f}, {-20, 0, 0}));
    for (const char* state :
         {"Ready", "Fire", "Fire2", "Melee", "MeleeSwingLeft", "MeleeSwingRight", "Pull", "ReloadEnd"}) {
        if (!thrown || std::string_view(state) != "Fire2")
            layer.FromAny({.to = state, .when = {Triggered(state)}, .fade = 0.04f, .eager = true});
    }
    layer.FromAny("Rest", {Triggered("Neutral")}, 0.1f);
    // A second "Reload" during one leads back to rest; each "ReloadBetween" loads one more round.
    for (GraphState& state : layer.states) {
        if (state.name == "Reload") {
            state.To({.to = "Rest", .when = {Triggered("Reload")}, .fade = 0.1f, .eager = true});
        } else {
            state.To({.to = "Reload", .when = {Triggered("Reload")}, .fade = 0.05f, .eager = true});
            state.To({.to = "ReloadOne", .when = {Triggered("ReloadBetween")}, .fade = 0.05f, .eager = true});
        }
    }
    return graph.Share();
}

GraphPtr BarrelSpinGraph() {
    constexpr float kTurnSeconds = 0.12f;  ///< For each barrel to come round to the top.
    Keys<Quat> turn;
    for (int step = 0; step <= 6; ++step)
        turn.push_back({kTurnSeconds * step, FromEuler(0, 0, 60.0f * step)});
    Graph graph;
    graph.AddLayer().Add(
        "Spin", Clip("Spin", kTurnSeconds * 6, Ending::Loop).Rotate("Barrels", turn, Flow::Straight).Share());
    return graph.Share();
}

GraphPtr WeaponJumpGraph() {
    const auto offset = [](int axis) {
        return AxisOf<WeaponPivot>("offset" + std::to_string(axis), &WeaponPivot::animOffsetTarg, axis);
    };
    Graph graph;
    GraphLayer& layer = graph.AddLayer();
    layer.Add("Still", Still("Still"));
    layer.Add("WeaponJump", Clip("WeaponJump", 0.5f).Vary("", offset(0), OutAndBack(-1.5f, 0.5f)).Share())
        .Then("Still", 0.05f, 1);
    layer
        .Add("WeaponLand", Clip("WeaponLand", 0.4f)
                               .Vary("", offset(0), OutAndBack(2.5f, 0.4f, 0.3f))
                               .Vary("", offset(2), OutAndBack(1.5f, 0.4f, 0.3f))
                               .Share())
        .Then("Still", 0.05f, 1);
    for (const char* state : {"WeaponJump", "WeaponLand"})
        layer.FromAny({.to = state, .when = {Triggered(state)}, .fade = 0, .eager = true});
    return graph.Share();
}

}  // namespace bw
