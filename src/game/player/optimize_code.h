#pragma once

#include "engine/scene/object.h"

namespace bw {

class AnimationControl;
class CharacterAudioManager;
class CharacterStats;
class DogScript;
class DogSigth;
class HandleShooting;
class IK_Handler_Player;
class InputHandler;
class PlayerControl;
class SlopeDetector;
class StateManager;
class WeaponManager;

/// The player's hub: starts and steps the components of the player object, and the dog, in a fixed order.
/// Whatever is missing is skipped.
class OptimizeCode final : public Component {
public:
    Ref<Object> DogSigthObj;
    Ref<Object> DogScriptObj;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<PlayerControl> playerControl;
    Ref<AnimationControl> animationControl;
    Ref<IK_Handler_Player> ikHandlePlayer;
    Ref<WeaponManager> weaponManager;
    Ref<HandleShooting> handleShooting;
    Ref<CharacterAudioManager> characterAudioManager;
    Ref<StateManager> stateManager;
    Ref<InputHandler> inputHandler;
    Ref<SlopeDetector> slopeDetector;
    Ref<DogScript> dogScript;
    Ref<DogSigth> dogSigth;
};

/// Starts the player's combat record, as a soldier's brain starts his.
class PlayerStart final : public Component {
    void OnStart() override;

    Ref<CharacterStats> cStats;
};

}  // namespace bw
