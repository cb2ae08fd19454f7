#pragma once

#include "content/weapons/gun_models.h"
#include "engine/animation/clip.h"

// Every clip of the human skeleton. Each exists for each Hold, is built on first use (a millisecond or so)
// and is shared after that. All move the whole body and none moves the root; on a layer masked by
// Human::UpperBodyMask() any of them plays over other legs. To add a cue or change the name, copy one:
//
//     Clip(*ActionClip(Action::DiveTakeOff, hold)).At(kDiveLiftOffTime, &Diver::LiftOff).Share()
namespace bw {

/// How the gun is held.
enum class Carry {
    Relaxed,  ///< Hanging, or across the belly.
    Ready,    ///< Low, a moment from firing; a long gun shows past the right arm from behind.
    Aimed,    ///< Level along +z. A pistol is aimed with one hand.
    Raised,   ///< Muzzle up, close to the body.
};

/// Loops. All that step have the right foot under the body at their start, so they blend in step.
enum class Gait {
    Stand,
    Crouch,
    Pivot,        ///< Stepping on the spot, for turning.
    Walk,         ///< 1 m/s
    CrouchWalk,   ///< 0.8 m/s
    Sidle,        ///< 1.2 m/s, stooped; also for sneaking.
    CrouchSidle,  ///< 1.2 m/s
    Trot,         ///< 2 m/s
    Jog,          ///< 3 m/s
    Run,          ///< 4 m/s
    Sprint,       ///< 6.5 m/s
};
inline constexpr int kGaitCount = static_cast<int>(Gait::Sprint) + 1;

/// The speed at which the gait's planted feet stand still on the ground.
float GaitSpeed(Gait gait);
/// The figure faces +z and travels toward `heading`: degrees to the right of that, in -180..180.
/// For a blend, use headings 45 degrees apart; past 90 the figure backs.
ClipPtr GaitClip(Gait gait, Hold hold, Carry carry, int heading = 0);

/// The root faces the cover, about 0.45 m from it.
enum class CoverMove {
    Idle,       ///< Loops, side-on to the cover.
    Slide,      ///< Loops, along the cover at 1.2 m/s.
    LeanOut,    ///< Loops, aiming along +z with the gun about 0.6 m to the side.
    RiseToAim,  ///< From Idle to standing and aiming, in 0.35 s.
};
inline constexpr int kCoverMoveCount = static_cast<int>(CoverMove::RiseToAim) + 1;
enum class Stature { Standing, Crouched };

/// `side` is 1 for facing, sliding or leaning to the right, -1 for the left.
ClipPtr CoverClip(CoverMove move, Stature stature, int side, Hold hold);

/// These hold their last pose, unless they are said to loop.
enum class Action {
    // Meant for the upper body.
    Fire,              ///< The recoil of one shot, from and to Carry::Aimed.
    Reload,            ///< From and to Carry::Ready, like the next four.
    ChangeWeapon,      ///< Fetches the gun from the back or the hip.
    DrawSecondPistol,  ///< The same clip for every hold, like the next.
    StowSecondPistol,
    Flinch,
    Typing,  ///< Loops, at a desk 1.05 m high and 0.45 m ahead.

    // A sentry's gestures, from and to Carry::Relaxed.
    Search,
    Signal,
    Talk,
    WipeBrow,
    Stretch,
    Startle,  ///< Ends in Carry::Ready.

    Fall,         ///< Loops.
    Vault,        ///< For a root that rises about 0.5 m over cover 1.1 m high and lands after 0.55 s.
    Climb,        ///< For a root that is carried up a ledge in about 0.9 s.
    DiveTakeOff,  ///< Head first along +z; see kDiveLiftOffTime.
    DiveFlight,   ///< Loops, stretched out and aiming.
    Lying,        ///< Loops, prone and aiming.
    GetUp,        ///< From Lying to standing.
    DiveLanding,  ///< From DiveFlight down on the chest, sliding, and up to standing, for a body that lands
                  ///< moving.

    // Each ends lying on the ground.
    DeathOnFace,    ///< Shot in the head from behind.
    DeathOnBack,    ///< Shot in the head from the front.
    DeathToKnees,   ///< Shot in the back: arches, kneels and topples.
    DeathCrouched,  ///< From Gait::Crouch.
    DeathLying,     ///< From Lying.
};
inline constexpr int kActionCount = static_cast<int>(Action::DeathLying) + 1;

/// When the feet leave the ground in Action::DiveTakeOff, in seconds.
inline constexpr float kDiveLiftOffTime = 0.2f;

ClipPtr ActionClip(Action action, Hold hold);

// The names of the clips, spelt like the entries.
std::string_view NameOf(Gait gait);
std::string_view NameOf(CoverMove move);
std::string_view NameOf(Action action);

/// Where a carry has the arms of a figure that stands at the origin, for setting up IK goals.
struct CarryPose {
    struct Arm {
        Vec3 shoulder;  ///< The upper arm's joint.
        Vec3 elbow;
        Pose hand;  ///< The hand bone.
    };
    Arm right;
    Arm left;
};
CarryPose CarryPoseOf(Hold hold, Carry carry);

}  // namespace bw
