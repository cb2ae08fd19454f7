#pragma once

namespace bw {

class HandleShooting;
class Object;

/// Gives the firearm its slow bullet, and the scene the director, camera, tracks and dollies that film it.
/// The scene also needs a TempGameManager that knows the play camera and the HUD.
void RigBulletTime(HandleShooting& firearm);

/// Keeps the point that the victim's camera looks at on his chest, also as he falls.
void KeepLookPointOn(Object& lookPoint, Object& chest);

}  // namespace bw
