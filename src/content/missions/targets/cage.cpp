/*
 * Builds an iron cage and the trigger that opens it. Frame draws the fixed walls, posts, roof and
 * gate rails, while AddGate makes the gate a separate moving object with its own collider and lift
 * clip. BuildCage hands that gate to the component on the latch and returns the latch inactive, so
 * the caller decides when the cage can be opened.
 */
#include "content/missions/targets/cage.h"

#include "content/missions/props.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/level/objectives/dino_cage.h"

namespace bw {
namespace {

constexpr Color kIron = Color::Hex(0x474440);
constexpr float kGateWidth = 1.8f;
constexpr float kBarSpacing = 0.225f;
constexpr float kLiftSeconds = 1.1f;
const float kReach = kCageSize.x / 2;

void AddBars(MeshBuilder& mesh, float from, float to, float z) {
    // Bars are spread evenly with one at both ends: a full wall of 3.6 has 16 gaps and 17 bars,
    // the gate 8 and 9. The span must round to at least one gap, since the loop divides by the
    // count.
    const int gaps = Round((to - from) / kBarSpacing);
    for (int i = 0; i <= gaps; ++i) {
        const float x = Lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps));
        mesh.Cylinder({x, 0, z}, {x, kCageSize.y, z}, 0.022f, 5);
    }
    for (const float y : {0.12f, 1.05f, kCageSize.y - 0.05f})
        mesh.Beam({from, y, z}, {to, y, z}, {0.05f, 0.08f});
}

void AddWall(PieceBuilder& piece, float from, float to) {
    piece.Use(Pattern::Plain, kIron, Role::Body, 0.1f);
    AddBars(piece, from, to, kReach);
    piece.Collide(Substance::Metal, {(from + to) / 2, kCageSize.y / 2, kReach},
                  {to - from, kCageSize.y, 0.1f});
}

void Frame(PieceBuilder& piece) {
    piece.Blot(Pattern::Grass, Color::Hex(0xb39c58, 0.9f), {}, Vec2{kReach}, 0.6f);
    // Everything is drawn at +z and turned into place. Side 0 gets just its corner post here,
    // because its wall has the gateway and is made after the loop in two pieces.
    for (int side = 0; side < 4; ++side) {
        const auto turned = piece.At({}, {0, 90.0f * static_cast<float>(side), 0});
        if (side > 0) AddWall(piece, -kReach, kReach);
        piece.Use(Pattern::Metal, Palette::kRust.Shaded(0.8f))
            .Box({kReach, kCageSize.y / 2, kReach}, {0.16f, kCageSize.y, 0.16f});
    }
    AddWall(piece, -kReach, -kGateWidth / 2);
    AddWall(piece, kGateWidth / 2, kReach);
    piece.Use(Pattern::Corrugated, Palette::kSlate)
        .TaperedBox(kUp * kCageSize.y, Vec2{kCageSize.x + 0.1f}, kUp * (kCageSize.y + 0.5f), Vec2{1});

    // The gate runs up between these.
    const float top = kCageSize.y + 2.3f;
    // The rail's underside is at 4.93, just above the 4.9 that the top of the 2.7 high gate
    // reaches when lifted by 2.2.
    piece.Use(Pattern::Metal, Palette::kRust.Shaded(0.8f))
        .Box({0, top, kReach + 0.12f}, {kGateWidth + 0.3f, 0.14f, 0.14f});
    piece.Mirrored([&](float) {
        piece.Box({kGateWidth / 2 + 0.05f, top / 2, kReach + 0.12f}, {0.1f, top, 0.14f});
    });
}

void Gate(MeshBuilder& mesh) {
    AddBars(mesh.Paint(kIron), -kGateWidth / 2, kGateWidth / 2, 0);
    mesh.Paint(Palette::kSignalYellow).Box({0, 1.05f, 0.04f}, {0.4f, 0.3f, 0.04f}, 0.01f);
    mesh.Paint(Palette::kSoot).Box({0, 1.05f, 0.06f}, {0.05f, 0.14f, 0.02f});
}

Object& AddGate(Object& root) {
    const Vec3 shut{0, 0, kReach + 0.12f};
    Object& gate = AddMovingPart(root, "Gate", Gate, shut);
    gate.SetLayer(Layer::Scenery);
    gate.Add<BoxShape>(Vec3{kGateWidth, kCageSize.y, 0.1f}, kUp * (kCageSize.y / 2));
    gate.Add<RigidBody>().SetKinematic(true);  // So that the navigation mesh runs through it.
    auto& anim = gate.Add<AnimationController>();
    // The keys are positions within the cage, not offsets, so both include the shut position.
    anim.graph = GraphOfClips(
        {Clip("Open", kLiftSeconds).Move("", {{0, shut}, {kLiftSeconds, shut + kUp * 2.2f}}).Share()});
    anim.SetEnabled(false);
    return gate;
}

}  // namespace

Cage BuildCage() {
    Object& root = Object::Make("Cage");
    AddFixedPart(root, "Frame", Frame);
    Object& latch = root.AddChild("Latch", {0, 1, kReach + 1});
    latch.SetLayer(Layer::Sensor);
    latch.Add<SphereShape>(2.5f).SetTrigger(true);
    latch.Add<OpenDinoCage>().DinoCageGate = {AddGate(root)};
    latch.SetActive(false);
    return {root, latch};
}

}  // namespace bw
