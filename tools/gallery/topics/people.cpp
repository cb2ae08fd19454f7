/*
 * Pictures the human figures: each role standing, each set of arms in its carries, gaits,
 * headings, cover moves and actions, and a line-up of the roles. BuildActor is the common way in,
 * turning a look, arms and a clip into an object; BuildStanding feeds it a standing clip, while
 * AddStrip wraps it in an entry that shows a clip as a strip. The figure for hand-ik starts from
 * BuildActor too, and BallFollower then steers its left hand and eyes on the IK pass.
 */
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/people/bystander.h"
#include "content/people/human_clips.h"
#include "engine/animation/animation_controller.h"
#include "engine/core/strings.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"
#include "gallery/catalogue.h"

namespace bw::gallery {
namespace {

struct Arms {
    const char* name;
    Hold hold;
    // Empty for the unarmed. Twin pistols name their gun once, and BuildActor passes it on as the
    // second gun as well.
    std::optional<Gun> gun;
};

const Arms kRifle{"rifle", Hold::LongGun, Gun::BattleRifle};
const Arms kSubmachineGun{"submachine-gun", Hold::LongGun, Gun::FoldingSubmachineGun};
const Arms kPistol{"pistol", Hold::Pistol, Gun::ServicePistol};
const Arms kTwinPistols{"twin", Hold::TwinPistols, Gun::TogglePistol};
const Arms kLauncher{"launcher", Hold::Launcher, Gun::RocketLauncher};
const Arms kUnarmed{"unarmed", Hold::Unarmed};

const struct Role {
    const char* name;
    Look look;
    Arms arms;
} kRoles[] = {
    {"player", Look::Player, kRifle},
    {"ally", Look::Ally, kRifle},
    {"rifleman", Look::Rifleman, kSubmachineGun},
    {"pistol-soldier", Look::PistolSoldier, kPistol},
    {"officer", Look::Officer, kPistol},
    {"boss", Look::Boss, kSubmachineGun},
    {"scientist", Look::Scientist, kUnarmed},
    {"hostage", Look::Hostage, kUnarmed},
};

// Indexed by the value of Carry, so the names must stay in the enumeration's order.
constexpr std::array kCarryNames{"relaxed", "ready", "aimed", "raised"};

Object& BuildActor(Look look, const Arms& arms, ClipPtr clip) {
    return Bystander{look, std::move(clip), arms.gun,
                     arms.hold == Hold::TwinPistols ? arms.gun : std::nullopt}
        .Build();
}

Object& BuildStanding(const Role& role, Carry carry) {
    return BuildActor(role.look, role.arms, GaitClip(Gait::Stand, role.arms.hold, carry));
}

/// The clip is built only when its entry is asked for.
void AddStrip(Catalogue& catalogue, const std::string& name, const Arms& arms, std::function<ClipPtr()> clip,
              Look look = Look::Player) {
    // Captures by value, since the entry runs after the arguments are gone.
    catalogue.Add(Concat("clip/", arms.name, "/", name), [=](Studio& studio) {
        // A loop ends on the pose it began with, so it is cut at seven eighths: 1.6 seconds become
        // 1.4. Other clips play to their end.
        const float seconds = clip()->length() * (clip()->ending() == Ending::Loop ? 0.875f : 1);
        const Template build = [&]() -> Object& { return BuildActor(look, arms, clip()); };
        return ShootClip(studio, build, {.seconds = seconds, .yaw = 60});
    });
}

void AddClips(Catalogue& catalogue, const Arms& arms) {
    const Hold hold = arms.hold;
    for (int i = 0; i < kGaitCount; ++i) {
        const auto gait = static_cast<Gait>(i);
        const Carry carry = gait == Gait::Walk ? Carry::Relaxed : Carry::Ready;
        AddStrip(catalogue, Concat("gait/", NameOf(gait)), arms, [=] { return GaitClip(gait, hold, carry); });
    }
    // Eight headings from -135 to 180; -180 is left out because it would repeat 180.
    for (int heading = -135; heading <= 180; heading += 45) {
        AddStrip(catalogue, Concat("heading/", heading), arms,
                 [=] { return GaitClip(Gait::Jog, hold, Carry::Aimed, heading); });
    }
    // Packs three choices into i: the quotient by 4 is the move, bit 0 the height and bit 1 the
    // side. So 6 is move 1, standing, on the left, with side -1.
    for (int i = 0; i < kCoverMoveCount * 4; ++i) {
        const auto move = static_cast<CoverMove>(i / 4);
        const bool low = i & 1, left = i & 2;
        AddStrip(catalogue, Concat("cover/", NameOf(move), low ? "-low" : "-high", left ? "-left" : "-right"),
                 arms, [=] {
                     return CoverClip(move, low ? Stature::Crouched : Stature::Standing, left ? -1 : 1, hold);
                 });
    }
    for (int i = 0; i < kActionCount; ++i) {
        const auto action = static_cast<Action>(i);
        AddStrip(catalogue, Concat("action/", NameOf(action)), arms,
                 [=] { return ActionClip(action, hold); });
    }
}

Bitmap ShootLineUp(Studio& studio) {
    Bounds all;
    float x = 0;
    for (const Role& role : kRoles) {
        const Object& person =
            Spawn([&]() -> Object& { return BuildStanding(role, Carry::Relaxed); }, kRight* x);
        // Plays a frame so that the clip can pose the figure before its bounds are measured.
        studio.PlayFrames(1);
        all.Add(DrawnBounds(person));
        x -= 0.95f;
    }
    studio.BuildSet();
    studio.PreferSize({1900, 620});
    studio.Frame(all, 8, 4);
    return studio.Shoot();
}

/// Keeps the left hand and the eyes on a ball that circles before the chest.
class BallFollower final : public Component {
public:
    static constexpr float kSecondsPerTurn = 2;
    // Must be set before the first IK pass, which uses it without a test.
    Ref<Object> ball;

private:
    void OnIkPass(int) override {
        // One turn takes kSecondsPerTurn: at 0.5 seconds the angle is a quarter turn and the ball
        // is at the top of its ellipse, at x -0.2 and y 1.75.
        const float angle = 2 * kPi * Clock::Now() / kSecondsPerTurn;
        // Moved first, as the hand and the gaze below are both worked out from the ball's new
        // place.
        ball->SetPosition({-0.2f + 0.26f * std::cos(angle), 1.45f + 0.3f * std::sin(angle), 0.42f});
        IkGoals& ik = Get<AnimationController>()->ik;
        const Pose hand = Human::HandAtGrip(ball->pose(), -1);
        ik.leftHand = {hand.position, hand.rotation, {-0.6f, 1, 0}, 1, 1, 1};
        ik.look = {.point = ball->position(), .weight = 1, .body = 0.15f};
    }
};

Object& BuildReacher() {
    Object& person = BuildActor(Look::Player, kPistol, GaitClip(Gait::Stand, Hold::Pistol, Carry::Relaxed));
    MeshBuilder mesh;
    mesh.Paint(Palette::kSignalRed).Ellipsoid(kUp * 0.06f, Vec3{0.05f});
    Object& ball = person.AddChild("Ball");
    ball.Add<Model>(mesh.Finish());
    person.Add<BallFollower>().ball = &ball;
    return person;
}

const Topic kPeople([](Catalogue& catalogue) {
    for (const Role& role : kRoles) {
        catalogue.AddModel(Concat("person/", role.name),
                           [&]() -> Object& { return BuildStanding(role, Carry::Relaxed); });
    }
    // The braced list holds temporary copies that end with the loop, so entries made inside it
    // must copy arms and i. The roles above live in a static table and can be held by reference.
    for (const Arms& arms : {kRifle, kSubmachineGun, kPistol, kTwinPistols, kLauncher, kUnarmed}) {
        AddClips(catalogue, arms);
        for (size_t i = 0; i < kCarryNames.size(); ++i) {
            catalogue.AddModel(Concat("carry/", arms.name, "/", kCarryNames[i]), [=]() -> Object& {
                return BuildStanding({"", Look::Player, arms}, static_cast<Carry>(i));
            });
        }
    }
    for (const Gait gait : {Gait::Walk, Gait::Run, Gait::CrouchWalk}) {
        AddStrip(
            catalogue, Concat("greatcoat/", NameOf(gait)), kSubmachineGun,
            [=] { return GaitClip(gait, Hold::LongGun, Carry::Ready); }, Look::Boss);
    }
    catalogue.Add("line-up", ShootLineUp);
    // Stops at 1.75 of the ball's 2 seconds, short of repeating the first pose.
    catalogue.AddClip("clip/hand-ik", BuildReacher,
                      {.seconds = BallFollower::kSecondsPerTurn * 0.875f, .yaw = -25});
});

}  // namespace
}  // namespace bw::gallery
