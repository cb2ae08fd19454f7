/*
 * Plays the human animation clips on a real skinned body and measures the bones frame by frame for
 * faults that an eye would catch: sliding feet, hands off the gun, joints that snap, bodies that
 * do not lie flat. Watch spawns the body, steps the world and calls the check after each step;
 * bone and Grip then read the pose of the body spawned last. The checks mostly gather a worst
 * value over the clip, which is compared with a limit once the clip has been played.
 */
#include "content/people/human_clips.h"

#include "content/people/bystander.h"
#include "engine/core/strings.h"
#include "engine/render/skinned_model.h"
#include "support/world_test.h"

namespace bw {
namespace {

constexpr std::array kHolds{Hold::Unarmed, Hold::LongGun, Hold::Pistol, Hold::TwinPistols, Hold::Launcher};

class HumanClips : public WorldTest {
protected:
    /// Plays the clip on a real body for `passes` of its length, and calls `check` after each frame.
    void Watch(const ClipPtr& clip, float passes, const std::function<void()>& check) {
        // Sixty frames a second, so a clip of one second played for 1.2 passes takes about 72
        // steps. The limits per frame in the tests below depend on this rate.
        frameTime = 1 / 60.0f;
        Object& person = Spawn([&]() -> Object& { return Bystander{Look::Rifleman, clip}.Build(); });
        model_ = person.GetInTree<SkinnedModel>();
        for (float time = 0; time < clip->length() * passes; time += frameTime) {
            Step();
            check();
        }
        // Takes the body out of the scene before the next is spawned. Its bones can still be read,
        // and the test of the dead does so after Watch returns.
        person.SetActive(false);
    }

    // Valid only once Watch has set the model.
    const Object& bone(int index) const { return *model_->bones[index]; }
    // The pose of the hand's first child, where a gun is held: 1 is the right hand, -1 the left.
    Pose Grip(float side) const { return bone(Human::Sided(Human::RightHand, side)).child(0).pose(); }

    static std::vector<ClipPtr> AllClips(Hold hold) {
        std::vector<ClipPtr> clips;
        for (int i = 0; i < kGaitCount; ++i)
            clips.push_back(GaitClip(static_cast<Gait>(i), hold, Carry::Ready));
        for (int i = 0; i < kActionCount; ++i) clips.push_back(ActionClip(static_cast<Action>(i), hold));
        // Each cover move takes four values of i: bit 0 gives the stature and bit 1 the side. So 6
        // is move 1, stature 0, side -1.
        for (int i = 0; i < kCoverMoveCount * 4; ++i) {
            clips.push_back(
                CoverClip(static_cast<CoverMove>(i / 4), static_cast<Stature>(i & 1), i & 2 ? -1 : 1, hold));
        }
        return clips;
    }

private:
    Ref<SkinnedModel> model_;
};

TEST_F(HumanClips, PlantedFeetKeepTheirPlaceOnTheGroundInEveryDirection) {
    constexpr float kTouching = 0.002f;
    for (int index = static_cast<int>(Gait::Walk); index < kGaitCount; ++index) {
        // Eight directions; -180 is left out because it is the same as 180.
        for (int heading = -135; heading <= 180; heading += 45) {
            const auto gait = static_cast<Gait>(index);
            SCOPED_TRACE(Concat(NameOf(gait), " toward ", heading));
            const Vec3 velocity = FromEuler(0, heading, 0) * kForward * GaitSpeed(gait);
            std::optional<Vec3> before;
            int plantedFrames = 0;
            float skid = 0;
            Watch(GaitClip(gait, Hold::LongGun, Carry::Aimed, heading), 1, [&] {
                const Vec3 ball = bone(Human::LeftToes).position();
                EXPECT_GT(ball.y, -0.005f);
                // Counts a frame only if the ball of the foot was on the ground at both its ends,
                // so landing and lifting are not taken for skidding.
                if (before && before->y < kTouching && ball.y < kTouching) {
                    ++plantedFrames;
                    // The body is animated on the spot, so a planted foot has to travel backwards
                    // as fast as the gait goes forwards. At 1.5 m/s that is 25 mm a frame, and the
                    // sum is then zero.
                    skid += Length(Flat(ball - *before) + velocity * frameTime);
                }
                before = ball;
            });
            // Without this, a foot that never touched the ground would pass with no skid at all.
            EXPECT_GE(plantedFrames, 3);
            EXPECT_LT(skid, 0.02f);
        }
    }
}

TEST_F(HumanClips, TheLeftHandStaysOnATwoHandedGunAndAnAimedOnePointsAhead) {
    for (const Hold hold : {Hold::LongGun, Hold::Launcher}) {
        for (const Gait gait : {Gait::Stand, Gait::Crouch, Gait::CrouchWalk, Gait::Jog, Gait::Sprint}) {
            for (const Carry carry : {Carry::Relaxed, Carry::Ready, Carry::Aimed, Carry::Raised}) {
                for (const int heading : {-90, 0, 135}) {
                    SCOPED_TRACE(
                        Concat(NameOf(gait), " toward ", heading, ", carry ", static_cast<int>(carry)));
                    float gap = 0, stray = 0;
                    Watch(GaitClip(gait, hold, carry, heading), 1, [&] {
                        // The left grip is defined relative to the right hand, so it is carried
                        // into the world through that hand's pose before the two are compared.
                        gap = std::max(gap,
                                       Distance(Grip(-1).position, Grip(1).Apply(LeftGripOf(hold).position)));
                        stray = std::max(stray, Angle(Grip(1).rotation * kForward, kForward));
                    });
                    EXPECT_LT(gap, 0.01f);
                    // The gun's direction is tested for the aimed carry alone; the others may
                    // point anywhere.
                    EXPECT_TRUE(carry != Carry::Aimed || stray < 0.5f) << stray;
                }
            }
        }
    }
}

TEST_F(HumanClips, NoJointSinksOrSnapsAndLoopsClose) {
    for (const Hold hold : kHolds) {
        for (const ClipPtr& clip : AllClips(hold)) {
            SCOPED_TRACE(Concat(clip->name(), ", hold ", static_cast<int>(hold)));
            std::vector<Quat> before;
            float lowest = 0, sharpest = 0;
            std::string snapping;
            // The extra fifth of a pass crosses the seam where a loop starts again, so a jump
            // between its last and first pose shows up.
            Watch(clip, 1.2f, [&] {
                std::vector<Quat> now;
                for (int i = 0; i < Human::kBoneCount; ++i) {
                    lowest = std::min(lowest, bone(i).position().y);
                    now.push_back(bone(i).localRotation());
                    // The empty check comes first: on the first frame there is no earlier rotation
                    // to index.
                    if (before.empty() || Angle(before[i], now[i]) <= sharpest) continue;
                    sharpest = Angle(before[i], now[i]);
                    snapping = Concat(bone(i).name(), " at ", Clock::Now());
                }
                before = now;
            });
            EXPECT_GT(lowest, -0.025f);
            EXPECT_LT(sharpest, 45) << snapping;
        }
    }
}

TEST_F(HumanClips, TheDeadEndLyingFlat) {
    for (const Action death : {Action::DeathOnFace, Action::DeathOnBack, Action::DeathToKnees,
                               Action::DeathCrouched, Action::DeathLying}) {
        // Runs a little past the end, so that the pose left for the checks below is the final one.
        Watch(ActionClip(death, Hold::LongGun), 1.1f, [] {});
        for (int i = 0; i < Human::kBoneCount; ++i) {
            EXPECT_LT(bone(i).position().y, 0.35f) << NameOf(death) << ", " << bone(i).name();
        }
        // A point 0.8 m along the gun must be near the ground too, or the weapon would stick up
        // from the body.
        EXPECT_LT(Grip(1).Apply(kForward * 0.8f).y, 0.1f) << NameOf(death);
    }
}

}  // namespace
}  // namespace bw
