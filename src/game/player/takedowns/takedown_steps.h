#pragma once

#include "engine/scene/object.h"

namespace bw {

/// What the two takedowns do alike.
namespace Takedown {

/// The player is alive, and neither diving nor vaulting.
bool PlayerIsAble();
/// Takes him out of cover and from behind his scope, stops him and lifts his trigger finger.
void FreePlayer();
/// Shows or hides the gun in his hand, and the second pistol if that is out.
void ShowWeapons(bool shown);
/// Puts him at `offset` in the victim's axes, at rest.
void PlacePlayer(const Object& victim, Vec3 offset);
/// No takedown from behind is offered on this soldier any more.
void HideStealthTrigger(const Object& victim);

}  // namespace Takedown

}  // namespace bw
