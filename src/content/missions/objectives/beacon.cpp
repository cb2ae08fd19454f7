/*
 * Models a glowing ring of radius 1, stretches it to the wanted radius and lets its opacity swing
 * between 0.6 and 1.
 */
#include "content/missions/objectives/beacon.h"

#include "content/missions/props.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr int kSides = 28;
constexpr float kGlowHeight = 1.3f;

class Pulse final : public Component {
    void OnFrame() override {
        Get<Model>()->material.color.a = 0.8f + 0.2f * std::sin(Clock::SceneTime() * 4);
    }
};

void Halo(MeshBuilder& mesh) {
    mesh.Vary(0).Lathe({{1, 0.05f}, {1, kGlowHeight}}, kSides, Ends::Open);
    for (Vertex& vertex : mesh.mesh().vertices)
        vertex.color = kWhite.WithAlpha(vertex.position.y < 1 ? 0.45f : 0);
    // Added after the loop, so the flat band on the ground does not get the wall's fade.
    mesh.Lathe({{1.02f, 0.06f}, {0.88f, 0.06f}}, kSides, Ends::Open);
}

}  // namespace

Object& AddBeacon(Object& parent, float radius) {
    Object& beacon = AddMovingPart(parent, "Beacon", Halo);
    // Height is left alone, so a wide beacon is no taller than a narrow one.
    beacon.SetLocalScale({radius, 1, radius});
    beacon.Get<Model>()->material = {
        .color = Theme::kGold, .blend = Blend::Alpha, .lit = false, .twoSided = true};
    beacon.Add<Pulse>();
    return beacon;
}

}  // namespace bw
