/*
 * Builds a surveillance camera on a pole and wires its parts into SurvalanceCamera. Beside the
 * pole, the post holds the head, a siren and a sweep end as siblings. The head carries the
 * camera's logic, trigger sphere, field of view and warning sound, and the housing with its
 * lights. On its frames SweepEnd reads the head's yaw and moves the target that the camera turns
 * toward, which keeps the sweep going. The wreck, the blast, the red light and the power cut are
 * built at once, but start hidden or disabled.
 */
#include "content/missions/sentries/camera_post.h"

#include "content/effects/emitters.h"
#include "content/interface/hud_widgets.h"
#include "content/missions/props.h"
#include "content/sound/sound_bank.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/physics/shapes.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/soldiers/sentries/survalance_camera.h"

namespace bw {
namespace {

const Vec3 kHeadPlace{0, 3.3f, 0.65f};
// In the head's own space. The glass and both coloured lights with their beams are placed from it,
// so they move together.
const Vec3 kLens{0, 0, 0.42f};
constexpr float kHeadRadius = 0.45f;
// Both the head's first pose and the sweep's goal use this pitch. If they differed, the camera
// would tilt as it began to turn.
constexpr float kPitch = 22;
constexpr float kViewAngle = 50;
constexpr float kTurnsRoundAt = 47;
constexpr float kSweepEnd = 130;
constexpr Color kHousing = Color::Hex(0xb9b8a8);

/// A camera turns round by itself only when it watches the north. This moves the end that it turns toward,
/// so that it sweeps about its pole's front, wherever that faces.
class SweepEnd final : public Component {
public:
    Ref<Object> head;

private:
    // Past 47 degrees the side flips, and between the two limits it stays as it was, so the head
    // swings right across. At a yaw of 50 the side becomes -1, and the goal of -130 is clamped to
    // 50 - 130 = -80.
    void OnFrame() override {
        const float yaw = WrapAngle(head->localEuler().y);
        if (std::abs(yaw) > kTurnsRoundAt) side_ = -Sign(yaw);
        // Never so far ahead that the shorter way leads round the back.
        const float goal = Clamp(side_ * kSweepEnd, yaw - kSweepEnd, yaw + kSweepEnd);
        object().SetLocalEuler({kPitch, goal, 0});
    }

    float side_ = -1;
};

void Pole(PieceBuilder& piece) {
    const float top = kHeadPlace.y + 0.5f;
    piece.ShadeGround({}, Vec2{0.4f}, 0.4f);
    piece.Use(Pattern::Concrete, Palette::kConcrete).TaperedBox({}, Vec2{0.5f}, kUp * 0.3f, Vec2{0.36f});
    piece.Use(Pattern::Metal, kEnemyPaint.Shaded(0.8f)).Cone({}, kUp * (top + 0.1f), 0.08f, 0.055f);
    piece.Beam(kUp * top, {0, top, kHeadPlace.z + 0.06f}, Vec2{0.06f});
    piece.Cylinder(kHeadPlace + kUp * 0.1f, {0, top, kHeadPlace.z}, 0.03f, 6);
    piece.Box({0, 1.4f, 0.12f}, {0.28f, 0.4f, 0.16f}, 0.02f);
    piece.Use(Pattern::Plain, Palette::kSignalYellow, Role::Detail)
        .Box({0, 1.45f, 0.2f}, {0.14f, 0.14f, 0.01f});
    piece.Use(Pattern::Metal, Palette::kSignalRed).Cone({0, 2.55f, 0.05f}, {0, 2.5f, 0.42f}, 0.04f, 0.17f);
    // The collider ends at 2.8, just below the head's trigger sphere, which reaches down to 3.3 -
    // 0.45 = 2.85.
    piece.Collide(Substance::Metal, kUp * 1.4f, {0.2f, 2.8f, 0.2f});
}

void Housing(MeshBuilder& mesh) {
    mesh.Paint(kHousing).Box({0, 0, -0.05f}, {0.3f, 0.27f, 0.62f}, 0.035f);
    mesh.Paint(kHousing.Shaded(0.75f)).Box({0, 0.155f, 0.05f}, {0.36f, 0.025f, 0.8f});
    mesh.Mirrored([&](float) {
        mesh.Paint(Palette::kGunmetal);
        for (const float z : {-0.22f, -0.15f, -0.08f}) mesh.Box({0.15f, 0, z}, {0.01f, 0.14f, 0.03f});
    });
    mesh.Cone({0, 0, 0.25f}, kLens, 0.085f, 0.11f, 10);
    mesh.Paint(Palette::kGlass).Cylinder(kLens, kLens + kForward * 0.005f, 0.085f, 10);
}

void Lamp(MeshBuilder& mesh) {
    mesh.Vary(0).Ellipsoid({}, Vec3{0.07f});
}

void BrokenHousing(MeshBuilder& mesh) {
    mesh.Paint(Palette::kSoot).Tube({kUp * 0.1f, {0.03f, -0.08f, 0.04f}, {0, -0.25f, 0}}, 0.015f, 4);
    const auto hanging = mesh.At({0, -0.42f, 0}, {68, 25, 20});
    mesh.Vary(0.25f).Paint(kHousing.Shaded(0.35f)).Box({}, {0.29f, 0.25f, 0.38f}, 0.035f);
    mesh.Beam({0, 0.13f, -0.1f}, {0.08f, 0.36f, 0.4f}, {0.32f, 0.02f});
    mesh.Beam({-0.15f, 0, 0.15f}, {-0.3f, -0.04f, 0.4f}, {0.02f, 0.2f});
    mesh.Paint(Palette::kRust)
        .Tube({{0.05f, 0, 0.15f}, {0.1f, -0.05f, 0.35f}, {0.04f, -0.1f, 0.55f}}, 0.012f, 4);
}

/// A unit long, and fading toward its far end.
void Beam(MeshBuilder& mesh) {
    // The profile is given as radius and height, so this turn lays the cone's axis along +z, the
    // way the camera looks.
    const auto forward = mesh.At({}, {90, 0, 0});
    mesh.Vary(0).Lathe({{0.005f, 0}, {std::tan(Radians(kViewAngle / 2)), 1}}, 20, Ends::Open);
    // The cone has vertices at its two ends alone, z 0 and z 1, so a test halfway tells them
    // apart, and the fade comes from blending between them.
    for (Vertex& vertex : mesh.mesh().vertices)
        vertex.color = kWhite.WithAlpha(vertex.position.z < 0.5f ? 1 : 0);
}

Object& AddLight(Object& lights, std::string name, Color color, float range) {
    Object& light = lights.AddChild(std::move(name), kLens);
    auto& glow = light.Add<Light>();
    glow.color = color;
    glow.range = 2.5f;
    Object& beam = AddMovingPart(light, "Beam", Beam);
    // Scaling evenly keeps the cone's angle. A range of 14 makes the beam 10.5 long and 10.5 *
    // tan(25°) = 4.9 wide to either side, so it ends short of the true viewRadius.
    beam.SetLocalScale(Vec3{range * 0.75f});
    beam.Get<Model>()->material = {
        .color = color.WithAlpha(0.16f), .blend = Blend::Alpha, .lit = false, .twoSided = true};
    return light;
}

// The lights hang below the housing model, so they tilt with it when the power is cut. Green
// starts lit and red hidden.
void AddLights(Object& model, SurvalanceCamera& camera, float range) {
    Object& lights = model.AddChild("Lights");
    camera.LightObj = AddMovingPart(lights, "Lamp", Lamp, {0, -0.16f, 0.16f});
    camera.LightObj->Get<Model>()->material.lit = false;
    camera.GreenLight = AddLight(lights, "Green", Color::Hex(0x7dff8a), range);
    camera.RedLight = AddLight(lights, "Red", Color::Hex(0xff3a28), range);
    camera.RedLight->SetActive(false);
}

SoundSource& AddSound(Object& owner, Sfx sfx) {
    auto& source = owner.Add<SoundSource>();
    source.clip = Sounds::Get(sfx);
    // The siren runs until it is stopped, while the warning plays through once.
    source.loops = sfx == Sfx::Siren;
    source.positional = 0.8f;
    source.nearDistance = 12;
    source.farDistance = 150;
    return source;
}

/// Without power its lights go out and it hangs its head.
void AddPowerCut(Object& head) {
    const Field lit{"Lit", [](Object& lights, float on) { lights.SetActive(on > 0.5f); }, 1};
    auto& anim = head.Add<AnimationController>();
    // The clip names its targets, so "Model" and "Lights" must match the names given in
    // BuildCameraPost and AddLights. The lights' value falls from 1 to 0 within the first 0.2
    // seconds, while the housing takes the full 1.2 to sink.
    anim.graph = GraphOfClips({Clip("PowerCut", 1.2f)
                                   .Rotate("Model", {{0, Quat{}}, {1.2f, FromEuler(45, 0, 0)}})
                                   .Vary("Lights", lit, {{0, 1.0f}, {0.2f, 0.0f}})
                                   .Share()});
    // Left enabled, the controller would play the cut as soon as the post appears.
    anim.SetEnabled(false);
}

void AddWreckage(Object& head, SurvalanceCamera& camera) {
    camera.DestroyedModel = AddMovingPart(head, "Wreck", BrokenHousing);
    camera.DestroyedModel->SetActive(false);
    ParticleEmitter& sparks = AddSparks(head, "Blast", 40, 8);
    AddFlash(sparks.object(), "Flash", 3, 1.8f, 0.15f);
    AddPuffs(sparks.object(), "Smoke", 8, Palette::kSoot.WithAlpha(0.6f), 0.8f, 1.6f);
    sparks.playsWhenEnabled = true;
    // The children are dereferenced as emitters without a check, so nothing else may be put under
    // the sparks before this loop. With the flag set on them too, showing this one object sets off
    // sparks, flash and smoke together.
    for (const Object* child : sparks.object().children())
        child->Get<ParticleEmitter>()->playsWhenEnabled = true;
    sparks.object().SetActive(false);
    camera.BlastParticle = sparks;
}

}  // namespace

Object& BuildCameraPost(const CameraPostSettings& settings) {
    Object& post = Object::Make("CameraPost");
    AddFixedPart(post, "Pole", Pole);
    Object& head = post.AddChild("Camera", kHeadPlace, FromEuler(kPitch, 0, 0));
    head.SetTag(Tag::SurvalianceCamera);
    head.Add<SphereShape>(kHeadRadius).SetTrigger(true);

    auto& camera = head.Add<SurvalanceCamera>();
    AddLights(AddMovingPart(head, "Model", Housing), camera, settings.range);
    AddWreckage(head, camera);
    AddPowerCut(head);
    AddSound(head, Sfx::CameraWarning);
    // On a child of its own, since the head already has a SoundSource for the warning.
    camera.AlarmSound = AddSound(post.AddChild("Siren", kHeadPlace), Sfx::Siren);
    // The sweep end is a sibling of the head because it compares the head's local yaw with angles
    // it sets on itself, which needs a common parent. Both ends are the same object, so the camera
    // follows the moving goal whichever end it is heading for.
    camera.from = camera.to = post.AddChild("SweepEnd");
    camera.to->Add<SweepEnd>().head = head;

    auto& sight = head.Add<FieldOfView>();
    sight.viewRadius = settings.range;
    sight.viewAngle = kViewAngle;
    sight.targetMask = LayerMask::Of({Layer::PlayerSide});
    sight.obstacleMask = LayerMask::AllBut({Layer::Scenery, Layer::PlayerSide});

    // A camera that does not count gets a marker on the map alone, in the hostile colour.
    if (settings.counted) {
        MarkAsObjective(head, Icon::Camera, 1);
    } else {
        Widgets::MarkOnMap(head, Icon::Camera, Theme::kHostile).staysOnRim = false;
    }
    return post;
}

}  // namespace bw
