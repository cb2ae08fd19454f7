/*
 * Computes the dog's clips from formulas and a few key poses instead of stored animation. A
 * function for each clip maps a share of its length, from 0 to 1, to a Stance, which says where
 * the pelvis and soles are and how the trunk, head and tail turn. Bake samples that function at
 * even steps, and Solve converts each stance to rotations against the parent bone, bending the
 * legs to reach their soles. The results go into tracks named after the bones of Bones(), so a
 * stance and the skeleton must keep the same order of bones and legs.
 */
#include "content/kit/limb.h"
#include "content/missions/companions/dog_body.h"

namespace bw::DogBody {
namespace {

constexpr float kFramesPerSecond = 40;
constexpr float kBiteSeconds = 2.1f;
constexpr float kLeapSeconds = 0.75f;
/// The rules move him back by this between the bite and the leap.
constexpr float kStepBack = 0.4f;

/// One moment of the dog. Turns are (pitch, yaw, roll), each against the part that carries it.
struct Stance {
    // The usual stance holds the pelvis 2 cm below the bone's rest height of 0.55.
    Vec3 pelvis{0, 0.53f, -0.26f};
    Vec3 body{-2, 0, 0};
    Vec3 chest, neck, head, tail;
    float jaw = 4;
    /// Where the soles are, in the figure's axes.
    std::array<Vec3, kLegCount> paws{
        {{0.08f, 0, 0.25f}, {-0.08f, 0, 0.22f}, {0.09f, 0, -0.42f}, {-0.09f, 0, -0.34f}}};
    /// How far each paw trails, in degrees.
    std::array<float, kLegCount> curl{};

    Pose trunk() const { return {pelvis, FromEuler(body)}; }
    /// Puts a pair of paws, the fore or the hind, at a place in the pelvis's axes.
    void Carry(int firstLeg, Vec3 place, float trail) {
        for (const int leg : {firstLeg, firstLeg + 1}) {
            const float side = Sign(kLegs.at(leg).joint.x);
            // `place` is given for the +x side and mirrored for the other, with the pair staggered
            // by 2.5 cm forward and back. The result is fixed in the figure's axes, so set
            // `pelvis` and `body` before calling Carry: the paws do not follow later changes.
            paws.at(leg) = trunk().Apply(place * Vec3{side, 1, 1} + kForward * 0.025f * side);
            curl.at(leg) = trail;
        }
    }
};
constexpr int kFore = 0, kHind = 2;

Stance Blend(Stance from, const Stance& to, float share) {
    for (Vec3 Stance::*part :
         {&Stance::pelvis, &Stance::body, &Stance::chest, &Stance::neck, &Stance::head, &Stance::tail}) {
        from.*part = Lerp(from.*part, to.*part, share);
    }
    from.jaw = Lerp(from.jaw, to.jaw, share);
    for (int leg = 0; leg < kLegCount; ++leg) {
        from.paws.at(leg) = Lerp(from.paws.at(leg), to.paws.at(leg), share);
        from.curl.at(leg) = Lerp(from.curl.at(leg), to.curl.at(leg), share);
    }
    return from;
}

Stance Through(const std::vector<std::pair<float, Stance>>& keys, float seconds) {
    Stance stance = keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Keys must be in rising order of time, and at least one is needed. A key already passed
        // has a share of 1 and replaces all before it, while a later one has 0 and changes
        // nothing. With keys at 0, 0.2 and 0.42, a time of 0.31 takes the second pose whole and
        // blends halfway to the third.
        stance = Blend(stance, keys[i].second, Smooth(Fraction(keys[i - 1].first, keys[i].first, seconds)));
    }
    return stance;
}

/// Every bone's rotation against its parent.
std::vector<Quat> Solve(const Stance& stance) {
    // This list follows BoneIndex, with the tail's tip turning half as far as the tail; the legs'
    // turns are appended behind it in the order of UpperBoneOf.
    std::vector<Quat> turns{FromEuler(stance.body),       FromEuler(stance.chest),     FromEuler(stance.neck),
                            FromEuler(stance.head),       FromEuler(stance.jaw, 0, 0), FromEuler(stance.tail),
                            FromEuler(stance.tail * 0.5f)};
    const Pose pelvis = stance.trunk();
    // The forelegs hang from the chest, so its pose has to be worked out first, from the pelvis
    // and the chest's own turn.
    const Pose chest{pelvis.Apply(Bones().bones[Chest].rest.position), pelvis.rotation * turns[Chest]};
    for (int index = 0; index < kLegCount; ++index) {
        const Leg& leg = kLegs.at(index);
        const Pose& parent = leg.hind() ? pelvis : chest;
        // A paw takes on the body's roll but not its pitch or yaw, so the soles stay level while
        // the trunk rears, yet turn over with a dog who falls on his side.
        const Quat paw = FromEuler(0, 0, stance.body.z) * FromEuler(stance.curl.at(index), 0, 0);
        const Limb limb{leg.upper, leg.lower, leg.hind() ? Limb::Joint::Knee : Limb::Joint::Elbow};
        // The limb has to reach the ankle, not the sole: with no curl or roll, a fore ankle is 0.1
        // above its sole. The last argument sends hind knees forward and elbows backward.
        const Limb::Bent bent = limb.Reach(parent.Apply(Bones().bones[UpperBoneOf(index)].rest.position),
                                           stance.paws.at(index) + paw * kUp * leg.paw,
                                           parent.rotation * Vec3{0, -0.3f, leg.hind() ? 1 : -1});
        // The limb's answers are in the figure's axes, while a clip wants each bone against its
        // parent, so the parent's turn is taken out step by step.
        turns.insert(turns.end(), {Inverse(parent.rotation) * bent.upper, Inverse(bent.upper) * bent.lower,
                                   Inverse(bent.lower) * paw});
    }
    return turns;
}

ClipPtr Bake(std::string name, float length, Ending ending, Stance (*at)(float share)) {
    const int frames = Round(length * kFramesPerSecond);
    Keys<Vec3> path;
    std::vector<Keys<Quat>> turns(Bones().bones.size());
    // A loop leaves out the sample at share 1, which would repeat the one at 0. A clip that holds
    // needs it as its final pose: 2.1 seconds make 84 steps and 85 samples.
    for (int frame = 0; frame < frames + (ending == Ending::Loop ? 0 : 1); ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        const Stance stance = at(share);
        const std::vector<Quat> solved = Solve(stance);
        path.push_back({share * length, stance.pelvis});
        for (size_t bone = 0; bone < turns.size(); ++bone)
            turns[bone].push_back({share * length, solved[bone]});
    }
    Clip clip(std::move(name), length, ending);
    // Only the pelvis gets a path; the other bones keep their rest offsets and just turn.
    clip.Move(Bones().bones[Pelvis].name, path, Flow::Straight);
    for (size_t bone = 0; bone < turns.size(); ++bone)
        clip.Rotate(Bones().bones[bone].name, turns[bone], Flow::Straight);
    return clip.Share();
}

float Wave(float cycles) {
    return std::sin(cycles * 2 * kPi);
}

Stance Idle(float share) {
    Stance stance;
    // Each wave here runs a whole number of cycles over the clip, so its end meets its start.
    // Eight cycles in four seconds make two breaths a second, in time with the jaw.
    stance.pelvis.y += 0.004f * Wave(share * 8);
    stance.neck = {-4, 14 * Wave(share), 0};
    stance.head = {4, 16 * Wave(share), 6 * Wave(share * 2)};
    stance.jaw = 16 + 4 * Wave(share * 8);
    stance.tail = {10, 22 * Wave(share * 5), 0};
    return stance;
}

struct Gait {
    float seconds;
    float speed;
    float grounded;  ///< The share of a stride for which a paw is down.
    float lift;
    std::array<float, kLegCount> phases;
};
// Right fore and left hind share a phase, as do the other two, so the paws land in diagonal pairs.
// Each is down for 0.46 of a stride, which leaves a brief moment between pairs with none on the
// ground.
constexpr Gait kTrot{0.5f, kWalkSpeed, 0.46f, 0.09f, {0, 0.5f, 0.5f, 0}};
// The hind paws land first, at 0 and 0.1, then the fore ones at 0.5 and 0.6. With 0.26 on the
// ground, he is in the air from 0.36 to 0.5 and again from 0.86 to 1.
constexpr Gait kGallop{0.42f, kRunSpeed, 0.26f, 0.2f, {0.5f, 0.6f, 0, 0.1f}};

Stance Striding(const Gait& gait, float share) {
    Stance stance;
    // This is how far the body travels while a paw is down: 1.7 * 0.5 * 0.46 = 0.391 m for the
    // trot. A grounded paw moves back by just that much at an even rate, so it does not slide at
    // the gait's speed.
    const float stride = gait.speed * gait.seconds * gait.grounded;
    for (int leg = 0; leg < kLegCount; ++leg) {
        const float phase = Wrap(share - gait.phases.at(leg), 1);
        const float swing = Fraction(gait.grounded, 1, phase);
        // On the ground this falls evenly from 0.5 to -0.5. In the air it returns, and the wave
        // first lets the paw trail farther back, then overreach before landing; it is zero at both
        // ends, so the two halves join.
        const float ahead =
            phase < gait.grounded ? 0.5f - phase / gait.grounded : Smooth(swing) - 0.5f - 0.2f * Wave(swing);
        const Leg& limb = kLegs.at(leg);
        stance.paws.at(leg) = {limb.joint.x * 0.85f, gait.lift * Wave(swing / 2),
                               limb.joint.z + stride * ahead - (limb.hind() ? 0.04f : 0)};
        // The root puts the strongest curl early, a quarter into the swing. On the ground only the
        // last term is left, rolling the paw from -17.5 to 17.5 degrees.
        stance.curl.at(leg) = (limb.hind() ? 35 : 80) * Wave(std::sqrt(swing) / 2) - 35 * ahead;
    }
    stance.jaw = 18;
    return stance;
}

Stance Trot(float share) {
    Stance stance = Striding(kTrot, share);
    stance.pelvis.y = 0.495f + 0.012f * Wave(share * 2 + 0.3f);
    stance.neck.x = 20 + 3 * Wave(share * 2);
    stance.head.x = -12;
    stance.tail = {22, 12 * Wave(share), 0};
    return stance;
}

Stance Gallop(float share) {
    Stance stance = Striding(kGallop, share);
    stance.pelvis.y = 0.49f - 0.035f * Wave(share + 0.05f);
    stance.body.x = -9 * Wave(share);
    stance.chest.x = 9 * Wave(share + 0.35f);
    // Neck and head take back the pitch of body and chest. The four add up to 32 - 26 = 6 degrees
    // at every moment, which keeps his gaze steady while the spine flexes.
    stance.neck.x = 32 - stance.body.x;
    stance.head.x = -26 - stance.chest.x;
    stance.tail.x = 38 + 12 * Wave(share + 0.2f);
    return stance;
}

/// Gathered for a spring, `ahead` of his usual place.
Stance Crouching(float ahead) {
    Stance stance{.pelvis = {0, 0.36f, ahead - 0.3f},
                  .body = {-4, 0, 0},
                  .neck = {30, 0, 0},
                  .head = {-38, 0, 0},
                  .tail = {30, 0, 0},
                  .jaw = 30};
    // The paws draw in by 15 percent before they are moved: a fore paw at 0.25 comes to 0.2125
    // plus `ahead`.
    for (Vec3& paw : stance.paws) paw.z = paw.z * 0.85f + ahead;
    return stance;
}

/// On his hind legs, with his teeth in the man's forearm.
Stance Hanging(float ahead, float shake) {
    Stance stance{.pelvis = {0.03f * shake, 0.52f, ahead + 0.48f - 0.04f * shake},
                  .body = {-54, -5 * shake, 0},
                  .neck = {42, 10 * shake, 0},
                  .head = {14, 0, 26 * shake},
                  .tail = {70, 25 * shake, 0},
                  .jaw = 15};
    stance.Carry(kFore, {0.1f, -0.36f, 0.52f + 0.04f * shake}, -30);
    // The hind paws do not depend on `shake`, so they stay planted while the rest of him tugs.
    stance.paws[kHind] = {0.13f, 0, ahead + 0.52f};
    stance.paws[kHind + 1] = {-0.13f, 0, ahead + 0.36f};
    return stance;
}

Stance Flying(Vec3 pelvis, float pitch) {
    Stance stance{.pelvis = pelvis,
                  .body = {pitch, 0, 0},
                  .neck = {35, 0, 0},
                  .head = {-8, 0, 0},
                  .tail = {45, 0, 0},
                  .jaw = 42};
    stance.Carry(kFore, {0.09f, -0.27f, 0.8f}, -70);
    stance.Carry(kHind, {0.09f, -0.42f, -0.36f}, 30);
    return stance;
}

Stance Bite(float share) {
    const float seconds = share * kBiteSeconds;
    // The second factor is 1 until 1.9 seconds and falls to 0 at 2.1, so the clip ends in a still
    // pose. The last key below is built anew for every sample, which is why he goes on shaking
    // after 0.58, when it has fully taken over.
    const float shake = Wave(seconds * 3.2f) * Fraction(kBiteSeconds, kBiteSeconds - 0.2f, seconds);
    return Through(
        {{0, {}}, {0.2f, Crouching(0)}, {0.42f, Flying({0, 0.64f, 0.25f}, -38)}, {0.58f, Hanging(0, shake)}},
        seconds);
}

Stance Leap(float share) {
    // This begins in the pose in which the bite ends, only 0.4 farther ahead. Since he has been
    // moved back by as much, he does not appear to jump.
    return Through({{0, Hanging(kStepBack, 0)},
                    {0.24f, Crouching(0.3f)},
                    {0.55f, Flying({0, 0.9f, 0.6f}, -42)},
                    {kLeapSeconds, Flying({0, 0.72f, 0.42f}, -30)}},
                   share * kLeapSeconds);
}

Stance Death(float share) {
    Stance struck{.body = {-12, 0, 6}, .neck = {-20, 0, 0}, .head = {-20, 0, 0}, .jaw = 35};
    Stance sinking = Crouching(0);
    sinking.body = {10, 0, 22};
    Stance down{.pelvis = {-0.2f, 0.115f, -0.26f},
                .body = {0, 0, 86},
                .neck = {38, -6, 0},
                .head = {-14, -8, 0},
                .tail = {0, 12, 0},
                .jaw = 14};
    down.paws = {
        {{0.24f, 0.1f, 0.34f}, {0.26f, 0.035f, 0.18f}, {0.27f, 0.1f, -0.26f}, {0.27f, 0.035f, -0.46f}}};
    // These times are shares of the clip, not seconds: at a length of 1.2 seconds he is down after
    // 1.02.
    return Through({{0, {}}, {0.14f, struck}, {0.5f, sinking}, {0.85f, down}}, share);
}

}  // namespace

const std::vector<ClipPtr>& Clips() {
    using enum Ending;
    // Bite and Leap turn their share back into seconds with the same constants that are passed
    // here as lengths, so the two uses must stay together. One pass of a gait's clip is one
    // stride.
    static const std::vector clips{Bake("Idled", 4, Loop, Idle),
                                   Bake("Walk", kTrot.seconds, Loop, Trot),
                                   Bake("Run", kGallop.seconds, Loop, Gallop),
                                   Bake("Attack", kBiteSeconds, Hold, Bite),
                                   Bake("Attack Jump", kLeapSeconds, Hold, Leap),
                                   Bake("Death01", 1.2f, Hold, Death)};
    return clips;
}

}  // namespace bw::DogBody
