/*
 * Builds the two silent weapons out of small meshes and hangs them, switched off, on a person's
 * grips and body. The knife is a single model, while the wire is two toggles and three strands
 * that the Wire component lays out again in each late frame. That component reads both fists and
 * the current stealth victim, and sends the strands either straight across or round the victim's
 * neck.
 */
#include "content/takedowns/quiet_weapons.h"

#include <array>

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/animation/animation_controller.h"
#include "engine/render/model.h"
#include "game/player/takedowns/stealth.h"

namespace bw {
namespace {

constexpr Color kBright = Color::Hex(0xd5dadd);
constexpr float kWireRadius = 0.004f;
/// Where the wire lies on the right of a throat, in the neck bone's axes.
const Vec3 kOnThroat{0.055f, 0.035f, 0.065f};
constexpr float kLoopReach = 0.32f;

/// The blade stands up out of the fist, along +y.
MeshPtr KnifeMesh() {
    MeshBuilder mesh;
    mesh.Paint(Palette::kLeather).Lathe({{0.012f, -0.06f}, {0.017f, 0}, {0.013f, 0.055f}}, 8);
    mesh.Paint(Palette::kBrass).Ellipsoid(kUp * -0.065f, Vec3{0.017f}, 6, 4);
    mesh.Box(kUp * 0.06f, {0.018f, 0.01f, 0.08f}, 0.003f);
    // A diamond, `width` to each side along z and a quarter of that along x, so the first section,
    // 0.019, is 38 mm broad and 9.5 mm thick.
    const auto section = [](float height, float width) {
        return Ring{
            {{0, height, width}, {width / 4, height, 0}, {0, height, -width}, {-width / 4, height, 0}}};
    };
    mesh.Paint(kBright).Loft({section(0.064f, 0.019f), section(0.19f, 0.017f), section(0.26f, 0.001f)});
    return mesh.Finish();
}

MeshPtr Rod(Vec3 from, Vec3 to, float radius, Color color) {
    MeshBuilder mesh;
    mesh.Paint(color).Cylinder(from, to, radius, 6);
    return mesh.Finish();
}

/// Lays its three children, rods a metre long, from one fist to the other.
class Wire final : public Component {
public:
    Ref<Object> left, right;

private:
    void OnLateFrame() override {
        const Vec3 from = left->position(), to = right->position();
        // With no neck caught, the two middle points stay on the straight line between the fists.
        std::array points{from, Lerp(from, to, 0.4f), Lerp(from, to, 0.6f), to};
        if (const Ref<Object> neck = CaughtNeck((from + to) / 2.0f)) {
            points[1] = neck->PointToWorld(kOnThroat * Vec3{-1, 1, 1});
            points[2] = neck->PointToWorld(kOnThroat);
        }
        for (int i = 0; i < object().childCount(); ++i) {
            const Vec3 span = points[i + 1] - points[i];
            object().child(i).Place(points[i], LookAlong(span));
            // The rod is one metre long along z, so its z scale is the length of the span. The
            // lower bound keeps the scale above zero when two points meet.
            object().child(i).SetLocalScale({1, 1, std::max(Length(span), kWireRadius)});
        }
    }

    // Gives the victim's neck once the fists have come behind the front of his throat and near
    // enough, else null. A midpoint of (0, 0.03, -0.15) in the neck's axes is caught, and one at z
    // 0.1 is not.
    static Ref<Object> CaughtNeck(Vec3 fists) {
        const Ref<Object> victim = Stealth::Instance->EnemyPosition;
        const Ref<AnimationController> anim = victim ? victim->Get<AnimationController>() : nullptr;
        if (!anim || !anim->Flag("Stealth")) return nullptr;
        const Ref<Object> neck = anim->bone(BoneRole::Neck);
        const Vec3 place = neck->PointToLocal(fists);
        return place.z < kOnThroat.z && Length(place) < kLoopReach ? neck : nullptr;
    }
};

Object& AddHidden(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    return object;
}

}  // namespace

Object& AddKnife(const Person& person) {
    return AddHidden(*person.rightGrip, "Knife").Add<Model>(KnifeMesh()).object();
}

std::vector<Ref<Object>> AddWire(const Person& person) {
    const MeshPtr toggle = Rod(kUp * -0.065f, kUp * 0.065f, 0.013f, Palette::kTimber);
    const MeshPtr strand = Rod({}, kForward, kWireRadius, kBright);
    auto& wire = AddHidden(*person.body, "Wire").Add<Wire>();
    wire.left = AddHidden(*person.leftGrip, "Toggle").Add<Model>(toggle).object();
    wire.right = AddHidden(*person.rightGrip, "Toggle").Add<Model>(toggle).object();
    // Three strands fill the gaps between four points; a further child would make the late frame
    // read past the end of the array.
    for (int i = 0; i < 3; ++i) wire.object().AddChild("Strand").Add<Model>(strand);
    return {wire.left, wire.right, wire.object()};
}

}  // namespace bw
