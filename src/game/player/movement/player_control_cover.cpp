/*
 * Finds cover in front of the player, slides him along its curve, and takes him out again by
 * stepping back or vaulting. Entry goes through StateManager::GetInCover, which sets the coverPos
 * that the other methods work on. Both ways out go through ReleaseCover, which clears it. The
 * ignore list links the two: a cover is listed on entry, and the list is emptied a while after a
 * release.
 */
#include "engine/animation/animation_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/player/character_audio_manager.h"
#include "game/player/input_handler.h"
#include "game/player/movement/cover_position_player.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/handle_shooting.h"

namespace bw {
namespace {

constexpr float kSearchHeight = 0.5f;
constexpr float kSearchReach = 2;
constexpr float kStandingGap = 0.1f;
constexpr float kLeaveBelow = -0.5f;
constexpr float kSlideBelow = 0.8f;
constexpr float kVaultFrom = 0.9f;
constexpr float kVaultHoldRate = 3.8f;
constexpr float kSlideBlendRate = 5;
constexpr float kIgnoreSeconds = 1;

}  // namespace

void PlayerControl::SearchForCover() {
    if (Stealth::IsKilling() || MeleeAttack::IsRunning()) return;
    const auto hit =
        Physics::CastRay({object().position() + kUp * kSearchHeight, object().forward()}, kSearchReach);
    const Ref<CoverPositionPlayer> cover = hit ? hit->object->GetUpward<CoverPositionPlayer>() : nullptr;
    if (!cover || State->vaulting || std::ranges::count(ignoreCover, cover) > 0) return;
    // Cover holds him at the height he enters it, so a dive must have come down first.
    if (State->layingdown && !Physics::CastRay({object().position(), -kUp}, kStandingGap)) return;
    State->GetInCover(*cover);
    ignoreCover.push_back(cover);
}

// Leaving comes first: it clears coverPos, so DoVault then sees no cover and resets the hold time.
void PlayerControl::GetOutOfCover() {
    if (vertical < kLeaveBelow && State->coverPos) LeaveCover();
    DoVault();
}

void PlayerControl::LeaveCover() {
    ReleaseCover();
    State->Aimming = false;
    anim->Set("Aimming", false);
    HandleShooting::Instance->EasyPosition();
}

void PlayerControl::DoVault() {
    const bool asked = vertical >= kVaultFrom && !State->vaulting && State->coverPos;
    // At 3.8 per second, t passes 1 after about 0.26 seconds of holding the stick forward. One
    // frame below 0.9 starts the count again.
    t = asked ? t + Clock::FrameTime() * kVaultHoldRate : 0;
    if (t < 1) return;
    t = 0;
    ReleaseCover();
    State->Vault(false);
}

// Needs a coverPos, since it shows that cover's hint before clearing the reference; GetOutOfCover
// and DoVault test for one first.
void PlayerControl::ReleaseCover() {
    State->coverPos->hint().SetActive(true);
    State->coverPos = nullptr;
    State->inCover = State->crouchCover = false;
    if (CharacterAudioManager::Instance) CharacterAudioManager::Instance->RunSoundFoot = true;
    Show(InputHandler::Instance->DisableObjectsDuringCover, true);
    StartRoutine(&PlayerControl::ClearIgnoreList);
}

/// Until then he can walk away from the cover without being drawn back into it.
Routine PlayerControl::ClearIgnoreList() {
    co_await Wait(kIgnoreSeconds);
    ignoreCover.clear();
}

void PlayerControl::HandleCoverMovement() {
    if (!State->coverPos) return;
    const CoverPositionPlayer& cover = *State->coverPos;
    const bool slides = horizontal != 0 && vertical < kSlideBelow;
    if (slides) State->coverDirection = horizontal > 0 ? 1 : -1;
    targetHorizonatal = slides ? 1 : 0;

    object().SetRotation(LookAlong(cover.object().forward()));
    const float metres = horizontal * coverAcceleration * coverMaxSpeed * Clock::FrameTime();
    // Moving right lowers the percentage. A full push covers 0.6 * 2 = 1.2 metres a second, so on
    // a cover 6 metres long it falls by 0.2 per second.
    State->coverPercentage = Saturate(State->coverPercentage - metres / cover.length);
    if (State->coverPercentage < 1) {
        const Vec3 point = cover.curvePath->GetPointAt(State->coverPercentage);
        // The curve supplies only x and z; the height is the one GetInCover recorded.
        object().SetPosition({point.x, State->PlayerYPos, point.z});
    }
    currentHorizontal = Lerp(currentHorizontal, targetHorizonatal, Clock::FrameTime() * kSlideBlendRate);
    anim->Set("Forward", currentHorizontal);
}

}  // namespace bw
