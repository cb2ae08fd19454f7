/*
 * Fades a bullet mark by its alpha, then switches off the holder instead of destroying it, so the
 * pair can be used again.
 */
#include "game/fpskit/fade_out_decals.h"

#include "engine/render/drawable.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void FadeOutDecals::OnCreate() {
    myTransform = object();
    parentObjTransform = object().parent();
    restingScale = object().localScale();
}

void FadeOutDecals::InitializeDecal() {
    startTime = Clock::Now() + markDuration;
    Get<Drawable>()->material.color.a = 1;
    object().SetActive(true);
}

void FadeOutDecals::OnFrame() {
    // Placed at 5 s with a duration of 10, it starts to fade at 15, is half gone at 15.5 and
    // vanishes at 16.
    const float faded = Fraction(startTime, startTime + kFadeSeconds, Clock::Now());
    Get<Drawable>()->material.color.a = 1 - faded;
    if (faded == 1) parentObjTransform->SetActive(false);
}

}  // namespace bw
