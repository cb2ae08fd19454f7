/*
 * Performs what a point asks of the player and gives him back his freedom. BeginAction picks one
 * action, or reveals the next point at once if there is none. Each action stops the player, keeps
 * the actor in `ForRef` and schedules its own end, which must undo what the start set. The lever
 * and the laptop also turn the player repeatedly until that end cancels it.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/level/objectives/point_collision.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/character_audio_manager.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/soldiers/sentries/survalance_camera.h"

namespace bw {

// The one who acts may be a destroyed model rather than the player, and the level may have no player on
// foot: each step skips what is not there.
namespace {

constexpr float kPlantingSeconds = 1.5f;
constexpr float kBombAppearsAfter = 1.8f;
constexpr float kLeverSeconds = 2.5f;
constexpr float kHackSeconds = 5;
constexpr float kEveryFrame = 0.001f;
constexpr float kTurnRate = 5;
constexpr float kSecurityRange = 100;
const Vec3 kBombFromHand{-0.2f, 0, 0.5f};

void PlayState(const Object& actor, const char* state) {
    if (const Ref<AnimationController> anim = actor.Get<AnimationController>()) anim->Play(state);
}

void SetFootsteps(Ref<Object> actor, bool heard) {
    const Ref<CharacterAudioManager> audio = actor ? actor->Get<CharacterAudioManager>() : nullptr;
    if (audio) audio->RunSoundFoot = heard;
}

void SetKinematic(Ref<Object> actor, bool kinematic) {
    const Ref<PlayerControl> player = actor ? actor->Get<PlayerControl>() : nullptr;
    if (player && player->rigidBody) player->rigidBody->SetKinematic(kinematic);
}

// A StateManager is taken to mean that the IK handler exists too, since that one is used without a
// test.
void SetHacking(bool hacking) {
    if (!StateManager::Instance) return;
    IK_Handler_Player::Instance->ActiveIK = !hacking;
    StateManager::Instance->ComputerHack = hacking;
    PlayerAnimation().SetWeight(PlayerLayer::Action, hacking ? 1 : 0);
}

}  // namespace

void PointCollision::BeginAction(Object& col) {
    // A bomb takes precedence over a lever, and a lever over a hack. `DisableSecurtiySystem` alone
    // also leads to the hack.
    if (!Bomb && !TurnOffPower && !HackComputer && !DisableSecurtiySystem) {
        OpenNextPoint();
        return SoundEffectsHelper::Instance->HealthPickupSoundEffect();
    }
    HoldPlayer(col);
    if (Bomb) {
        if (HandleShooting::Instance) {
            HandleShooting::Instance->FireEnabled = false;
            HandleShooting::Instance->EasyPosition();
        }
        Schedule(&PointCollision::ActiveBomb, kBombAppearsAfter);
        PickUpAnimation(col);
    } else {
        TurnOffPower ? PullPowerLever(col) : HackComputerAnimation(col);
    }
}

// Saves the speed while setting it to 0. Each hold needs its release before the next one on the
// same point, or the saved speed would be overwritten with 0.
void PointCollision::HoldPlayer(Object& col) {
    if (PlayerControl::Instance) TempRunSpeed = std::exchange(PlayerControl::Instance->speed, 0.0f);
    SetFootsteps(col, false);
}

// `ForRef` must be set by now, or the footsteps stay silent; each action sets it when it starts.
void PointCollision::ReleasePlayer() {
    if (PlayerControl::Instance) PlayerControl::Instance->speed = TempRunSpeed;
    SetFootsteps(ForRef, true);
}

void PointCollision::PickUpAnimation(Object& col) {
    ForRef = col;
    PlayState(col, "PlantBomb");
    Schedule(&PointCollision::ReturnToPreviousAnimation, kPlantingSeconds);
}

void PointCollision::ReturnToPreviousAnimation() {
    ReleasePlayer();
}

void PointCollision::ActiveBomb() {
    if (HandleShooting::Instance) HandleShooting::Instance->FireEnabled = true;
    // Detached before it is placed and shown, so that an inactive parent cannot keep it hidden.
    Bomb->SetParent(nullptr);
    if (const Ref<PlayerControl> player = PlayerControl::Instance; player && player->RightHandPos) {
        // Takes the place on the map from the hand and the height from the bomb. With the hand at
        // (4, 1.3, 7) and the bomb at height 0.2 this is (4, 0.2, 7); an unrotated player then
        // puts it at (3.8, 0.2, 7.5).
        const Vec3 belowHand = Flat(player->RightHandPos->position()) + kUp * Bomb->position().y;
        Bomb->SetPosition(belowHand + player->object().DirectionToWorld(kBombFromHand));
    }
    Bomb->SetActive(true);
}

void PointCollision::PullPowerLever(Object& col) {
    ForRef = col;
    // Kinematic, so that forces do not push him about while he is being turned; the end of the
    // pull sets it back.
    SetKinematic(col, true);
    PlayState(col, "Pulling Lever");
    ScheduleRepeating(&PointCollision::TurnTowardsLever, 0, kEveryFrame);
    Schedule(&PointCollision::ReturnToPreviousAnimation2, kLeverSeconds);
}

void PointCollision::ReturnToPreviousAnimation2() {
    // Without this the repeating turn would go on fighting the player's own steering after the
    // pull.
    Cancel(&PointCollision::TurnTowardsLever);
    SetKinematic(ForRef, false);
    FinishAction();
}

void PointCollision::HackComputerAnimation(Object& col) {
    ForRef = col;
    SetHacking(true);
    PlayState(col, "ComputerIdle");
    PlayState(col, "Typing");
    ScheduleRepeating(&PointCollision::TurnTowardsLaptop, 0, kEveryFrame);
    Schedule(&PointCollision::ReturnToNormalAfterHackingComputer, kHackSeconds);
}

void PointCollision::ReturnToNormalAfterHackingComputer() {
    FinishAction();
    Cancel(&PointCollision::TurnTowardsLaptop);
    Show(OffComputer, false);
    SetHacking(false);
    if (!DisableSecurtiySystem) return;
    // The range is measured from the point, not from the player or the computer.
    for (const Ref<Collider>& collider : Physics::InSphere(object().position(), kSecurityRange)) {
        if (const Ref<SurvalanceCamera> camera = collider->Get<SurvalanceCamera>()) camera->DisableCameras();
    }
}

void PointCollision::TurnTowardsLever() {
    InstantlyTurn(object().parent()->child(1).position());
}

void PointCollision::TurnTowardsLaptop() {
    InstantlyTurn(object().parent()->child(0).position());
}

// Turns the player, even when a destroyed model is the one who acts. Despite the name one call
// covers only part of the way: at a frame time of 0.02 the fraction is 0.1, so 9 of 90 degrees.
void PointCollision::InstantlyTurn(Vec3 destination) {
    if (!PlayerControl::Instance) return;
    Object& player = PlayerControl::Instance->object();
    const Vec3 way = destination - player.position();
    // So short a way gives no dependable direction to look along.
    if (Length(way) < 0.1f) return;
    const Quat turned = Slerp(player.rotation(), LookAlong(way), Clock::FrameTime() * kTurnRate);
    // Keeps only the turn about the vertical axis, so a target above or below does not tilt him.
    player.SetRotation({turned.w, 0, turned.y, 0});
}

}  // namespace bw
