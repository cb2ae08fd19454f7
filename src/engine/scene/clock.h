#pragma once

#include <cstdint>

/// The current world's time, in seconds. Scale, step length and target rate outlive a scene.
namespace bw::Clock {

/// Scaled length of this frame; inside a physics step, the step.
float FrameTime();
/// The scaled length of a frame, evened out over the last few; 0 while time stands still.
float SmoothedFrameTime();
/// Length of this frame, whatever the time scale.
float RealFrameTime();
/// Scaled time since the world began; inside a physics step, that step's time.
float Now();
/// Now() at full precision, for sums that must stay exact over hours.
double PreciseNow();
/// Time since the world began, whatever the time scale.
double RealNow();
/// Scaled time since the current scene was loaded.
float SceneTime();
/// 1 in the first frame.
std::int64_t FrameNumber();

float Scale();
/// 0 pauses; takes effect from the next frame.
void SetScale(float scale);

/// Length of a physics step in scaled time; 0.02 unless set.
float PhysicsStep();
void SetPhysicsStep(float seconds);
bool InPhysicsStep();
/// How far this frame lies past the last physics step, as a share 0..1 of a step.
float StepFraction();

/// Frames a second that the program's loop keeps to; 60 unless set.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// While suspended (the window lost focus) frames last no time at all, scaled or real.
void SetSuspended(bool suspended);

}  // namespace bw::Clock
