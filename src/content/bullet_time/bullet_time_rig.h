#pragma once

namespace bw {

class HandleShooting;

/// Gives the firearm its slow bullet, and the scene the director, camera, tracks and dollies that film it.
/// The scene also needs a TempGameManager that knows the play camera and the HUD.
void RigBulletTime(HandleShooting& firearm);

}  // namespace bw
