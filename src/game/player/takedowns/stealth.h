#pragma once

#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/object.h"

namespace bw {

class CharacterStats;
class InputHandler;
class ParticleEmitter;

/// The takedown from behind, on a child of the player: he sneaks up by himself, and kills with the knife or
/// the wire under a close-up camera. The melee shares that camera and the list of buttons.
class Stealth final : public Component {
public:
    /// How a kill is staged. Seconds count from the moment he is put behind the victim.
    struct Staging {
        Vec3 offset;  ///< Where he stands, in the victim's axes.
        float killAt;
        float afterKill;  ///< From the kill to the end.
        const char* cameraMove;
        float playerAnimNum;
        float victimAnimNum;
    };
    static inline const Staging kKnife{{-0.07f, 0, -1.4f}, 0.45f, 4, "KnifeAnim2", 0, 0};
    static inline const Staging kStrangling{{0, 0, -1.1f}, 3.5f, 6, "StranglingAnim", 2, 0.6f};
    static constexpr float kBloodAfterKill = 0.8f;

    static inline Ref<Stealth> Instance;

    Ref<Object> EnemyPosition;   ///< The soldier on offer, and then the victim.
    bool Stealthkill = false;    ///< A takedown is asked for or running.
    bool BeforeStealth = false;  ///< He is sneaking up.

    std::vector<Ref<Object>> DisableButtonsDuringStealthKill;
    std::vector<Ref<Object>> EnableWireGrip;
    Ref<Object> Knife2;
    Ref<Object> DefaultCam;  ///< The play camera's object.
    Ref<Object> StealthCam;  ///< The close-up camera's; hidden until it is needed.
    std::vector<Ref<ParticleEmitter>> BloodParticle2;

    static bool IsKilling() { return Instance && Instance->Stealthkill; }
    /// The request has been taken up, and the victim is held.
    bool begun() const { return !OnlyOnce; }

    void StealthAnimationStart();
    void StealthAnimationEnd();
    /// Ends the takedown at any stage. A victim who has not been killed yet goes free.
    void DeactiveStealth();
    /// The dog and the ally forget this soldier.
    void RemoveFromDogSigth(const Object& obj);

private:
    enum class Stage { Approach, WindUp, Killed };

    void OnStart() override;
    void OnFrame() override;

    void WatchOffer();
    void Begin();
    void HoldVictim(bool held);
    void Approach();
    void StandStill();
    void PlayerAnimationEffect();
    void EnemyAnimation();
    void EnemyStabedAnimation2();
    void Kill(const Staging& staging);
    void BloodParticlesEffect2();
    void DisableEnemyGun();
    void DieSoundEffect();
    void EnableStealthSound() { StealthSoundOnce = true; }
    void ActiveWeapon();
    void ShowButtons();
    void DeactiveKnife2() { Knife2->SetActive(false); }

    Ref<InputHandler> inputHandler;
    bool OnlyOnce = true;  ///< No takedown has begun.
    bool StealthSoundOnce = true;
    Stage stage_ = Stage::Approach;
    Ref<Object> held_;
    bool strangles_ = false;
    bool animatedInRealTime_ = false;  ///< The player's animation, before the takedown.
};

/// Marks the player's states of a takedown from behind.
class StealthAnimationStartingAndEndingBehaviour final : public StateBehaviour {};

}  // namespace bw
