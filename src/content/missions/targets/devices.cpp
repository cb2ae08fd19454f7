/*
 * Builds the two devices a player works: a switchboard with a lever, and a computer. Each builder
 * returns the root together with the one object whose visibility is the device's state. For the
 * lever that object holds a LeverPull, which swings the arm along the same grip positions and
 * times as the player's hand, then sounds the switch and turns the lamp red. For the computer it
 * is the lit screen, with its glow as a child.
 */
#include "content/missions/targets/devices.h"

#include "content/explosives/chores.h"
#include "content/kit/lettering.h"
#include "content/missions/props.h"
#include "content/sound/sound_bank.h"
#include "engine/audio/sound_source.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr float kPanelFront = 0.15f;
constexpr float kDeskHeight = 1.05f;
constexpr Color kPhosphor = Color::Hex(0x7dff9a);
const Vec3 kScreen{0, 1.5f, 0.06f};

/// From the axes of the player at the lever to the lever's.
Vec3 OnLever(Vec3 fromPlayer) {
    // The player faces the device from 0.8 away, so the two frames are half a turn apart and both
    // x and z flip. A hand at {0.2, 1.2, 0.5} before him is at {-0.2, 1.2, 0.3} from the lever's
    // origin.
    return {-fromPlayer.x, fromPlayer.y, kOperatorDistance - fromPlayer.z};
}

// Halfway between the two grips but on the panel's face, so that the arm swings as far down as it
// started up. The backing plate, the arm and its rotation all use this point and stay together.
Vec3 LeverPivot() {
    const Vec3 middle = OnLever((kLeverUp + kLeverDown) / 2.0f);
    return {middle.x, middle.y, kPanelFront};
}

// Sits on the hidden object, so its time starts when that object is shown. The arm and lamp belong
// to the root instead and can be seen before the pull.
class LeverPull final : public Component {
public:
    Ref<Object> arm;
    Ref<Model> lamp;

private:
    // The power goes at the moment the hand's movement ends, so the sound and lamp match the
    // bottom of the stroke.
    void OnStart() override { Schedule(&LeverPull::CutPower, kLeverPullEnds); }
    void OnFrame() override {
        seconds_ += Clock::FrameTime();
        const Vec3 grip =
            Lerp(kLeverUp, kLeverDown, Smooth(Fraction(kLeverPullBegins, kLeverPullEnds, seconds_)));
        // Aims the arm's +z, along which LeverArm is drawn, at the hand. Its length stays fixed,
        // so just the direction follows the grip.
        arm->SetLocalRotation(LookAlong(OnLever(grip) - LeverPivot()));
    }
    void CutPower() {
        Get<SoundSource>()->Play();
        lamp->material.color = Palette::kSignalRed;
    }

    float seconds_ = 0;
};

// Rim, face and needle each reach a little further forward than the one before, so none hides the
// next. The needle is about 0.67 of the radius long and stays on the face, which has 0.8.
void AddDial(PieceBuilder& piece, Vec3 center, float radius) {
    piece.Use(Pattern::Plain, Palette::kGunmetal).Cylinder(center, center + kForward * 0.025f, radius, 10);
    piece.Use(Pattern::Plain, Palette::kLinen, Role::Detail)
        .Cylinder(center, center + kForward * 0.03f, radius * 0.8f, 10);
    piece.Paint(Palette::kSoot)
        .Beam(center + kForward * 0.03f, center + Vec3{radius * 0.45f, radius * 0.5f, 0.03f}, Vec2{0.01f},
              kForward);
}

void Switchboard(PieceBuilder& piece) {
    piece.ShadeGround({0, 0, -0.15f}, {1.3f, 0.6f}, 0.5f);
    piece.Use(Pattern::Concrete, Palette::kConcrete).Box({0, 0.1f, -0.15f}, {1.45f, 0.2f, 0.75f}, 0.02f);
    piece.Use(Pattern::Metal, kEnemyPaint).Box({0, 1.15f, -0.15f}, {1.25f, 1.95f, 0.6f}, 0.03f);
    piece.Box({0, 2.15f, -0.1f}, {1.4f, 0.06f, 0.8f});
    piece.Collide(Substance::Metal, {0, 1.1f, -0.15f}, {1.3f, 2.2f, 0.6f});
    piece.Use(Pattern::Plain, Palette::kGunmetal).Box(LeverPivot(), {0.3f, 0.72f, 0.04f}, 0.01f);
    piece.Use(Pattern::Corrugated, kEnemyPaint.Shaded(0.6f))
        .Box({0, 0.55f, kPanelFront}, {0.9f, 0.35f, 0.02f});
    piece.Use(Pattern::Plain, Palette::kSignalYellow).Box({0, 1.93f, kPanelFront}, {0.95f, 0.24f, 0.02f});
    piece.Use(Pattern::Plain, Palette::kSoot, Role::Detail);
    AddLettering(piece, "POWER", {0, 1.93f, kPanelFront + 0.015f}, 0.15f);
    for (const float y : {1.55f, 1.2f}) AddDial(piece, {-0.32f, y, kPanelFront}, 0.13f);
    for (const float x : {-0.4f, 0.0f, 0.4f}) {
        const auto insulator = piece.Moved({x, 2.18f, -0.2f});
        piece.Use(Pattern::Plain, Palette::kLinen)
            .Lathe({{0.05f, 0}, {0.1f, 0.06f}, {0.04f, 0.1f}, {0.09f, 0.16f}, {0.03f, 0.24f}}, 8);
        // These points are relative to the insulator at {x, 2.18, -0.2}. The last one is therefore
        // on the ground at z -0.56, behind both the cabinet's back at -0.45 and the slab's at
        // -0.525.
        piece.Use(Pattern::Plain, Palette::kRubber)
            .Tube({kUp * 0.22f, {0, 0.34f, -0.2f}, {0, 0.1f, -0.4f}, {0, -2.18f, -0.36f}}, 0.025f, 5);
    }
}

void LeverArm(MeshBuilder& mesh) {
    constexpr float kLength = 0.3f;
    mesh.Paint(Palette::kSteel).Cylinder(kRight * -0.1f, kRight * 0.1f, 0.04f);
    mesh.Mirrored([&](float) { mesh.Beam(kRight * 0.08f, {0.08f, 0, kLength}, {0.015f, 0.04f}); });
    mesh.Paint(Palette::kSignalRed).Cylinder({-0.12f, 0, kLength}, {0.12f, 0, kLength}, 0.03f);
}

void PilotLamp(MeshBuilder& mesh) {
    // No paint is set, as the colour comes from the model's material, which CutPower changes.
    mesh.Vary(0).Ellipsoid({}, Vec3{0.055f});
}

void Console(PieceBuilder& piece) {
    piece.ShadeGround({}, {1.9f, 0.8f}, 0.5f);
    piece.Collide(Substance::Metal, {0, 1, -0.2f}, {1.9f, 2, 0.5f});
    piece.Collide(Substance::Metal, {0, kDeskHeight / 2, 0.2f}, {1.2f, kDeskHeight, 0.4f});
    piece.Use(Pattern::Metal, Palette::kFieldGrey).Box({0, 1, -0.2f}, {1.9f, 2, 0.5f}, 0.03f);
    piece.Use(Pattern::Metal, Palette::kFieldGrey.Shaded(0.8f))
        .TaperedBox({0, 0, 0.1f}, {1.1f, 0.25f}, {0, kDeskHeight - 0.04f, 0.22f}, {1.2f, 0.42f});
    piece.Use(Pattern::Plain, Palette::kSoot)
        .Box({0, kDeskHeight - 0.02f, 0.3f}, {0.62f, 0.06f, 0.24f}, 0.01f);
    // The front of this frame is exactly at the depth of kScreen, so the lit panel, centred there
    // and 0.01 thick, stands out by 0.005.
    piece.Box(kScreen - kForward * 0.02f, {0.72f, 0.54f, 0.04f}, 0.015f);
    piece.Use(Pattern::Plain, Palette::kLinen, Role::Detail);
    // Three rows of ten, by remainder and whole division: key 27 is column 7 of row 2, at x 0.135
    // and z 0.37.
    for (int key = 0; key < 30; ++key)
        piece.Box(
            Vec3{-0.25f, kDeskHeight + 0.015f, 0.23f} + Vec3(key % 10, 0, key / 10) * Vec3{0.055f, 0, 0.07f},
            {0.035f, 0.02f, 0.04f});
    piece.Mirrored([&](float) {
        for (const float y : {1.7f, 1.32f}) {
            piece.Use(Pattern::Plain, Palette::kSteel.Shaded(1.3f))
                .Cylinder({0.68f, y, 0.05f}, {0.68f, y, 0.08f}, 0.16f, 12);
            piece.Paint(Palette::kWalnut).Cylinder({0.68f, y, 0.05f}, {0.68f, y, 0.085f}, 0.1f, 12);
            piece.Paint(Palette::kSoot).Cylinder({0.68f, y, 0.05f}, {0.68f, y, 0.1f}, 0.03f);
        }
        AddDial(piece, {0.76f, 0.9f, 0.05f}, 0.09f);
    });
    piece.Use(Pattern::Plain, Palette::kGunmetal)
        .Cylinder({0.75f, 2, -0.3f}, {0.75f, 3.2f, -0.3f}, 0.012f, 4);
}

void LitScreen(MeshBuilder& mesh) {
    // The fixed seed gives each computer the same lines of text.
    Rng rng(4);
    mesh.Vary(0).Paint(kPhosphor.Shaded(0.25f)).Box(kScreen, {0.62f, 0.44f, 0.01f});
    mesh.Paint(kPhosphor);
    for (int line = 0; line < 6; ++line) {
        const float length = rng.Float(0.15f, 0.52f);
        // The lines share their edge at x 0.27, which is the left for someone facing the screen,
        // and end raggedly like text. The longest, 0.52, stops at -0.25, inside the panel's 0.31.
        mesh.Box(kScreen + Vec3{0.27f - length / 2, 0.16f - 0.064f * static_cast<float>(line), 0.005f},
                 {length, 0.024f, 0.01f});
    }
    for (int lamp = -3; lamp <= 3; ++lamp) {
        // Testing against 0 also works for the negative lamps, where an odd remainder is -1.
        mesh.Paint(lamp % 2 == 0 ? Theme::kGold : Theme::kHostile)
            .Ellipsoid({0.1f * static_cast<float>(lamp), 1.87f, 0.05f}, Vec3{0.028f}, 6, 3);
    }
}

}  // namespace

Device BuildLever() {
    Object& root = Object::Make("Lever");
    AddFixedPart(root, "Switchboard", Switchboard);
    Object& pulling = root.AddChild("Pulling");
    // Hidden before it gets its components, so that the pull waits until the object is shown.
    pulling.SetActive(false);
    pulling.Add<SoundSource>().clip = Sounds::Get(Sfx::Lever);
    auto& pull = pulling.Add<LeverPull>();
    pull.arm = AddMovingPart(root, "Arm", LeverArm, LeverPivot());
    // The same formula as in OnFrame, at the raised grip, so the arm does not jump when the pull
    // begins.
    pull.arm->SetLocalRotation(LookAlong(OnLever(kLeverUp) - LeverPivot()));
    pull.lamp = AddMovingPart(root, "Lamp", PilotLamp, {0.45f, 1.6f, kPanelFront}).Get<Model>();
    pull.lamp->material = {.color = kPhosphor, .lit = false};
    return {root, pulling};
}

Device BuildComputer() {
    Object& root = Object::Make("Computer");
    AddFixedPart(root, "Console", Console);
    Object& screen = AddMovingPart(root, "Screen", LitScreen);
    screen.Get<Model>()->material.lit = false;
    // A child of the screen, so hiding the screen puts out the light too.
    auto& glow = screen.AddChild("Glow", kScreen + kForward * 0.4f).Add<Light>();
    glow.color = kPhosphor;
    glow.intensity = 0.4f;
    glow.range = 2.5f;
    return {root, screen};
}

}  // namespace bw
