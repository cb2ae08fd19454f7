#pragma once

namespace bw {

class Object;
class WeaponEffects;

/// Gives the effects service what the first-person kit's water shows: the splash of whatever falls in, the
/// rings round a man who stands in it, the spray that he leaves as he wades, and bubbles below, round him
/// and along a shot.
void AddWaterEffects(WeaponEffects& effects, Object& parent);

}  // namespace bw
