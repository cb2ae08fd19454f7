/*
 * Makes a spray from two emitters, chips narrowed to a cone and puffs for the mist, which hangs
 * below the drops' object; only the drops are returned.
 */
#include "content/effects/blood.h"

#include "content/effects/emitters.h"

namespace bw {

ParticleEmitter& AddBloodSpray(Object& parent) {
    constexpr Color kBlood = Color::Hex(0x9c1410);
    ParticleEmitter& drops = AddChips(parent, "BloodSpray", 46, kBlood, 0.035f, 2.6f);
    drops.shape = ParticleEmitter::Shape::Cone;
    drops.coneAngle = 35;
    drops.streakSeconds = 0.025f;
    AddPuffs(drops.object(), "Mist", 7, kBlood.WithAlpha(0.6f), 0.24f, 0.55f);
    return drops;
}

}  // namespace bw
