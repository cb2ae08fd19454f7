#pragma once

namespace bw::NewcomerLimits {

// What a person can see on a screen of 1280 by 720.
inline constexpr float kScreenWidth = 1280;
inline constexpr float kScreenHeight = 720;
/// Shorter than this on the screen, in pixels, a man is not made out.
inline constexpr float kSmallestPixels = 12;
/// Fog that hides this much of a thing, or more, hides it.
inline constexpr float kMostFog = 0.6f;

// How fast a person answers and how well he aims.
/// Seconds from first sight of a threat to the first thing done about it.
inline constexpr float kReactionSeconds = 0.4f;
/// Degrees a second that the look pad turns the view, at most.
inline constexpr float kFastestTurn = 200;
/// Degrees by which the aim misses a mark that stands still, at least.
inline constexpr float kLeastAimError = 1;
/// Seconds by which the aim trails a moving mark; it leads none.
inline constexpr float kAimTrailSeconds = 0.15f;
/// Seconds for which one miss holds before the hand settles somewhere else.
inline constexpr float kAimSettleSeconds = 0.6f;

// How a person plays.
/// The longest burst, in seconds, and the pause after it.
inline constexpr float kLongestBurst = 1;
inline constexpr float kBurstPause = 0.35f;
/// He takes cover when he is hit and cover lies this near, in metres.
inline constexpr float kCoverWithin = 8;
/// Seconds for which he remembers where he last saw a threat.
inline constexpr float kMemorySeconds = 4;
/// Tries at a level, the first among them.
inline constexpr int kTries = 3;

}  // namespace bw::NewcomerLimits
