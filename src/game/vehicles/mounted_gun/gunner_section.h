#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Switches a level from the player on foot to the mounted gun, when it is created. There is no way back.
class DeactiveObjWhenMountedMachineGun final : public Component {
public:
    std::vector<Ref<Object>> DeactiveObjs;  ///< Entries may be empty.
    std::vector<Ref<Object>> ActiveObjs;

private:
    void OnCreate() override;
};

/// Beside the gunner's controller. Its layer 1 shuffles his feet while he lags behind the view.
class MachineGunCharacterAnimationHandling final : public Component {
public:
    static inline float angle = 0;  ///< Between his facing and the view's.

    Vec3 directionPos;

private:
    void OnStart() override { angle = 0; }
    void OnFrame() override;
};

}  // namespace bw
