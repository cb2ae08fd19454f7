/*
 * Declares the motions behind the actions, all with one signature so that the table in
 * human_clips.cpp can point to them and ActionClip can bake whichever it needs.
 */
#pragma once

#include "content/people/motion/performance.h"

// One function for each Action; human_clips.h says what they show.
namespace bw::Perform {

Performance Fire(Hold hold);
Performance Reload(Hold hold);
Performance ChangeWeapon(Hold hold);
// The motion is the same for every hold, but ActionClip still keeps a clip for each hold asked
// for.
Performance DrawSecondPistol(Hold hold);
Performance StowSecondPistol(Hold hold);

Performance Flinch(Hold hold);
Performance Typing(Hold hold);
Performance Search(Hold hold);
Performance Signal(Hold hold);
Performance Talk(Hold hold);
Performance WipeBrow(Hold hold);
Performance Stretch(Hold hold);
Performance Startle(Hold hold);

Performance Fall(Hold hold);
Performance Vault(Hold hold);
Performance Climb(Hold hold);
Performance DiveTakeOff(Hold hold);
Performance DiveFlight(Hold hold);
Performance Lying(Hold hold);
Performance GetUp(Hold hold);
Performance DiveLanding(Hold hold);

Performance DeathOnFace(Hold hold);
Performance DeathOnBack(Hold hold);
Performance DeathToKnees(Hold hold);
Performance DeathCrouched(Hold hold);
Performance DeathLying(Hold hold);

}  // namespace bw::Perform
