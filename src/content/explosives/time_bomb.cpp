/*
 * Models the bomb as a single mesh, sticks below and clock above, and builds the object that shows
 * it. The blinking lamp, the ticking and the Bomb component all wait on that object while it is
 * inactive, so showing it starts them together. The mesh is built once and shared.
 */
#include "content/explosives/time_bomb.h"

#include "content/effects/emitters.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/sound/sound_bank.h"
#include "engine/audio/sound_source.h"
#include "engine/render/model.h"
#include "game/player/explosives/bomb.h"

namespace bw {
namespace {

constexpr float kStickRadius = 0.032f;
constexpr float kStickReach = 0.19f;
const Vec3 kDial{-0.03f, 0.145f, 0};
const Vec3 kLamp{0.12f, 0.135f, 0};

// Four sticks lie below and three in the hollows between them. In radii, the lower centres are at
// z -3, -1, 1 and 3 and the upper at -2, 0 and 2; 1.73, about the root of three, is the rise at
// which they touch. The lower row's centres are one radius up, so the bundle rests on y = 0.
void AddSticks(MeshBuilder& mesh) {
    for (const int row : {0, 1}) {
        const int count = 4 - row;
        for (int i = 0; i < count; ++i) {
            const Vec3 middle = Vec3{0, 1 + 1.73f * row, 2 * i - (count - 1)} * kStickRadius;
            mesh.Paint(Palette::kSignalRed.Shaded(i % 2 ? 0.88f : 1))
                .Cylinder(middle - kRight * kStickReach, middle + kRight * kStickReach, kStickRadius);
        }
    }
    mesh.Paint(Palette::kRubber).Mirrored([&](float) {
        mesh.TaperedBox({0.12f, 0, 0}, {0.035f, 0.29f}, {0.12f, 0.124f, 0}, {0.035f, 0.18f});
    });
}

void AddClock(MeshBuilder& mesh) {
    // The case reaches down to 0.11, a little below the top of the sticks at 0.119, so no gap
    // shows.
    mesh.Paint(Palette::kBrass).Cylinder(kDial - kUp * 0.035f, kDial, 0.068f, 12);
    mesh.Paint(Palette::kLinen).Cylinder(kDial, kDial + kUp * 0.003f, 0.057f, 12);
    // The hands are 0.003 thick and centred 0.005 up, which keeps them clear of the face, whose
    // top is at 0.003.
    const Vec3 pin = kDial + kUp * 0.005f;
    mesh.Paint(Palette::kSoot).Beam(pin, pin + kForward * 0.05f, {0.007f, 0.003f});
    mesh.Beam(pin, pin + Vec3{0.028f, 0, -0.018f}, {0.009f, 0.003f});
    mesh.Paint(Palette::kSignalRed).Ellipsoid(kLamp, Vec3{0.016f}, 6, 4);
    // Each wire leaves the clock, bows out past the sticks' ends to -0.235 and comes back to enter
    // them at -0.19.
    for (const auto& [color, z] : {std::pair{Palette::kSignalYellow, 0.03f}, {Palette::kGlass, -0.06f}}) {
        mesh.Paint(color).Tube(
            {{-0.09f, 0.13f, z / 2}, {-0.17f, 0.165f, z}, {-0.235f, 0.12f, z}, {-kStickReach, 0.085f, z}},
            0.005f);
    }
}

void AddBlinkingLamp(Object& bomb) {
    ParticleEmitter& blink = AddFlash(bomb, "Lamp", 1, 0.3f, 0.35f);
    blink.object().SetLocalPosition(kLamp + kUp * 0.03f);
    blink.color = Color::Hex(0xff3018);
    blink.otherColor.reset();
    // No steady stream: the flash comes back with each loop of one second.
    blink.rate = 0;
    blink.duration = 1;
    blink.loops = blink.playsWhenEnabled = true;
}

}  // namespace

MeshPtr BombMesh() {
    // Built on the first call. Every caller gets the same mesh, so do not alter it for one bomb.
    static const MeshPtr shared = [] {
        MeshBuilder mesh;
        AddSticks(mesh);
        AddClock(mesh);
        return mesh.Finish();
    }();
    return shared;
}

Object& BuildBomb() {
    Object& bomb = Object::Make("Bomb");
    // Hidden before anything is added, so that what starts on being enabled does not start during
    // assembly.
    bomb.SetActive(false);
    bomb.Add<Model>(BombMesh());
    bomb.Add<Bomb>();
    AddBlinkingLamp(bomb);

    auto& ticking = bomb.Add<SoundSource>();
    ticking.clip = Sounds::Get(Sfx::BombTicking);
    ticking.loops = ticking.playOnEnable = true;
    ticking.positional = 1;
    ticking.nearDistance = 4;
    ticking.farDistance = 30;
    return bomb;
}

}  // namespace bw
