/*
 * Plays stealth kills and melees from the posting of a soldier to the moment the player has his
 * controls back, and breaks them off in several ways: the victim vanishes, the player dies, the
 * path is blocked or the animation stops. A typical case posts a soldier, taps Stealth or Melee,
 * waits with AwaitCloseUp or AwaitEnd and finishes with ExpectPlayerInControl. The close-up is
 * recognised by the main camera being gone, and the end by neither takedown running.
 */
#include "content/level/practice_yard.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "game/player/animation/animation_control.h"
#include "game/player/player_health.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/noise.h"
#include "support/kill_test.h"

namespace bw {
namespace {

class TakedownsTest : public KillTest {
protected:
    /// With his back to the player, who is in his trigger.
    EnemyAI& PostUnaware(float distance = kWithinStealthZone.z) {
        // With no yaw given he faces along kForward, away from the player behind him, and a sight
        // range of 0.1 m keeps him from noticing anyone.
        EnemyAI& soldier = Post({.position = player().position() + kForward * distance, .sightRange = 0.1f});
        Play(0.2f);
        return soldier;
    }

    /// He holds his fire.
    EnemyAI& PostHarmless(Vec3 position) {
        // The half turn makes him face back along kForward, towards a player who stands on the
        // near side.
        EnemyAI& soldier = Post({.position = position, .yaw = 180, .orders = Orders::Hold});
        Pin(soldier);
        return soldier;
    }

    void AwaitCloseUp() {
        ASSERT_TRUE(PlayUntil([] { return !Camera::Main(); }, 4));
    }
    /// How long it took.
    float AwaitEnd() {
        // With no takedown running this returns at once with about zero, so callers that expect
        // several seconds also prove that one had begun. The check inside is an EXPECT because a
        // fatal assertion cannot be used in a function that returns a value.
        const float start = Clock::Now();
        EXPECT_TRUE(PlayUntil([] { return !Stealth::IsKilling() && !MeleeAttack::IsRunning(); }, 12));
        return Clock::Now() - start;
    }
};

TEST_F(TakedownsTest, KnifeAndWireAlternateAndEachGivesThePlayerBack) {
    // The third entry shows the order going back to the knife after the wire. Only the first
    // element spells out its type, and the others take theirs from it.
    for (const auto& [state, seconds] :
         {std::pair{"Stabbed", 4.45f}, {"Strangled", 9.5f}, {"Stabbed", 4.45f}}) {
        SCOPED_TRACE(state);
        EnemyAI& soldier = PostUnaware();
        Tap("Stealth");
        AwaitCloseUp();
        EXPECT_FALSE(hands.Find("Fire"));
        // Timed from the close-up and not from the tap, so the walk up to the victim is left out.
        EXPECT_NEAR(AwaitEnd(), seconds, 0.12f);
        EXPECT_EQ(soldier.Get<AnimationController>()->StateName(), state);
        EXPECT_FALSE(FindNamed("Knife") || FindNamed("Wire"));
        ExpectPlayerInControl();
    }
}

TEST_F(TakedownsTest, EachButtonIsOfferedOnlyForItsKindOfLivingEnemy) {
    // An ally close by, who must not bring up either button.
    Post({.kind = SoldierKind::Ally, .position = {1, 0, 1}, .follows = player()});
    EnemyAI& unaware = PostUnaware(1.8f);
    EXPECT_TRUE(hands.Find("Stealth"));
    EXPECT_FALSE(hands.Find("Melee"));
    ShootAt(unaware.Head->position());
    // Leaving and entering the dead man's trigger again would bring the button back if the dead
    // were still counted.
    PushStick({0, -1}, 1.2f);
    PushStick({0, 1}, 1.2f);
    EXPECT_FALSE(hands.Find("Stealth")) << "he is dead";

    EnemyAI& engaged = PostHarmless(player().position() + kForward * 6.0f);
    // This turns his back to the player, as with an unaware soldier, so his facing alone must not
    // be enough to offer Stealth.
    engaged.object().SetRotation({});
    Confront(engaged);
    EXPECT_FALSE(hands.Find("Stealth"));
    ShootAt(engaged.Head->position());
    EXPECT_FALSE(hands.Find("Melee")) << "he is dead";
    Confront(PostHarmless(player().position() + kRight * 4.0f));
}

TEST_F(TakedownsTest, ARequestWithNoCandidateIsDropped) {
    // Sets the request directly, with nobody near. If it were still pending after two steps, the
    // soldier posted next would be killed unasked.
    Stealth::Instance->Stealthkill = true;
    Step(2);
    EnemyAI& soldier = PostUnaware();
    EXPECT_FALSE(soldier.charStats->dead);
    ExpectPlayerInControl();
}

TEST_F(TakedownsTest, TheVictimIsHeldWhenThePlayerLeavesHisTriggerOrOthersAlarmHim) {
    EnemyAI& soldier = PostUnaware();
    Tap("Stealth");
    // Pushed 2.5 m aside after the tap, the player is out of the trigger that offered the kill.
    // The kill must still reach its end, and the alarmed victim must not get a shot in.
    player().Move(kRight * 2.5f);
    SendAfter(*soldier.charStats, player().Get<CharacterStats>());
    AwaitEnd();
    EXPECT_EQ(soldier.Get<AnimationController>()->StateName(), "Stabbed");
    EXPECT_EQ(playerHealth(), 1);
    ExpectPlayerInControl();
}

TEST_F(TakedownsTest, ABlockedApproachIsGivenUpAndTheSoldierGoesFree) {
    // He stands beyond the half cover and the player stops on the near side, so the wall lies
    // between them when Stealth is tapped.
    EnemyAI& soldier = Post({.position = Yard::kHalfCover + kForward * 2.2f, .sightRange = 0.1f});
    WalkTo(Yard::kHalfCover - kForward * 4.0f);
    WalkTo(Yard::kHalfCover);
    ASSERT_TRUE(StateManager::Instance->inCover);
    Tap("Stealth");
    // More than 4 s shows that the approach was tried and then abandoned, not refused at the
    // start.
    EXPECT_GT(AwaitEnd(), 4);
    EXPECT_FALSE(soldier.charStats->dead);
    // Both the soldier and his path agent have to be running again, or he would stay frozen after
    // the failed attempt.
    EXPECT_TRUE(soldier.live() && soldier.Get<PathAgent>()->live());
    ExpectPlayerInControl();
}

TEST_F(TakedownsTest, AVictimWhoVanishesEndsEitherTakedown) {
    for (const float seconds : {0.2f, 1.6f, 5.5f}) {
        SCOPED_TRACE(seconds);
        Object& soldier = PostUnaware().object();
        // The wire runs 9.5 s from the close-up, so even 5.5 s after the tap the kill is still
        // going on. The knife, at 4.45 s, might already be over.
        ChooseWire();
        Tap("Stealth");
        Play(seconds);
        Destroy(soldier);
        EXPECT_LT(AwaitEnd(), 0.2f);
        ExpectPlayerInControl();
    }
    EnemyAI& soldier = PostHarmless(player().position() + kForward * 5.0f);
    Confront(soldier);
    Tap("Melee");
    Destroy(soldier.object());
    AwaitEnd();
    ExpectPlayerInControl();
}

TEST_F(TakedownsTest, DyingBeforeTheKillSparesTheVictimAndShowsTheDeath) {
    EnemyAI& soldier = PostUnaware();
    ChooseWire();
    Tap("Stealth");
    AwaitCloseUp();
    // He dies after the close-up has begun but before the wire has killed, so the main camera must
    // come back to show his death and the soldier must stay alive, solid and registered.
    player().Get<PlayerHealth>()->Died();
    Play(5);
    EXPECT_TRUE(Camera::Main());
    EXPECT_EQ(PlayerAnimation().StateName(), "Death");
    EXPECT_FALSE(hands.Find("Fire"));
    EXPECT_FALSE(soldier.charStats->dead);
    EXPECT_TRUE(soldier.Get<CapsuleShape>()->live());
    EXPECT_EQ(registry().AllEnemies.size(), 1U);
}

TEST_F(TakedownsTest, AMeleeKeepsItsVictimAndIsNotEndedByTheOneBefore) {
    EnemyAI& first = PostHarmless({0, 0, 5});
    Confront(first);
    Tap("Melee");
    // A second enemy comes close during the melee and is moved away again. His leaving must not
    // end it or draw the player off the first victim.
    EnemyAI& passer = PostHarmless(first.object().position() + Vec3{1, 0, -1});
    SendAfter(*passer.charStats, player().Get<CharacterStats>());
    Play(0.3f);
    passer.Get<PathAgent>()->SetEnabled(false);
    passer.object().Move(kRight * 6.0f);
    Play(1.5f);
    // The kick place is given in the victim's own space, so this holds only if the player is still
    // lined up with the first soldier.
    EXPECT_TRUE(Near(player().position(), first.object().PointToWorld(MeleeAttack::kKickPlace), 0.08f));
    AwaitEnd();

    passer.object().SetPosition(player().position() - kForward * 1.5f);
    Step(3);
    Tap("Melee");
    // The second melee follows straight on the first; anything left over from the first that still
    // ended a melee would cut this one short of 3 s.
    EXPECT_GT(AwaitEnd(), 3);
    ExpectPlayerInControl();
}

TEST_F(TakedownsTest, AMeleeFromCoverInSlowMotionWhoseAnimationNeverEndsIsEndedByTheClock) {
    WalkTo(Yard::kHalfCover - kForward * 4.0f);
    WalkTo(Yard::kHalfCover);
    ASSERT_TRUE(StateManager::Instance->inCover);
    Tap("SlowMotion");
    EnemyAI& soldier = PostHarmless(player().position() - kForward * 5.0f);
    SendAfter(*soldier.charStats, player().Get<CharacterStats>());
    soldier.Get<PathAgent>()->SetEnabled(false);
    // The path agent is off, so he stays 2.2 m behind the player, and the zero rotation turns him
    // towards the player's back.
    soldier.object().Place(player().position() - kForward * 2.2f, {});
    Play(0.4f);
    Tap("Melee");
    // A disabled animator never reaches the end of its state, which leaves only the time limit of
    // about 4 s to finish the melee.
    PlayerAnimation().SetEnabled(false);
    EXPECT_NEAR(AwaitEnd(), 4, 0.15f);
    PlayerAnimation().SetEnabled(true);
    ExpectPlayerInControl();
}

TEST_F(TakedownsTest, TheCloseUpTakesTheSideThatHasNoWall) {
    const float besideWall = Yard::kReach.x - 1;
    // One metre from the wall on the positive x side, so there is room for the camera on the other
    // side only.
    player().SetPosition({besideWall, 0.05f, -30});
    PostUnaware();
    Tap("Stealth");
    AwaitCloseUp();
    Play(0.3f);
    EXPECT_LT(Stealth::Instance->StealthCam->position().x, besideWall - 1);
}

TEST_F(TakedownsTest, TheMeleeIsOfferedOnlyWithinAPersonsReach) {
    EnemyAI& soldier = PostHarmless(player().position() + kForward * 12.0f);
    SendAfter(*soldier.charStats, player().Get<CharacterStats>());
    soldier.Get<PathAgent>()->SetEnabled(false);
    struct Case {
        float metres;
        bool offered;
    };
    // He is moved out to 12 m after each distance, so every case starts with no button shown. The
    // limit lies between 2.3 m and 3 m.
    for (const auto& [metres, offered] : {Case{10.0f, false}, {3.0f, false}, {2.3f, true}, {1.2f, true}}) {
        SCOPED_TRACE(metres);
        soldier.object().SetPosition(player().position() + kForward * metres);
        Play(0.3f);
        EXPECT_EQ(static_cast<bool>(hands.Find("Melee")), offered);
        soldier.object().SetPosition(player().position() + kForward * 12.0f);
        Play(0.3f);
        EXPECT_FALSE(hands.Find("Melee"));
    }
}

TEST_F(TakedownsTest, ThePlayerWalkingIntoASoldierStopsAtHisBody) {
    EnemyAI& soldier = PostHarmless(player().position() + kForward * 4.0f);
    soldier.Get<PathAgent>()->SetEnabled(false);
    float nearest = kInfinity;
    // The condition always answers false, so the full 4 s are played and the lambda serves as a
    // step callback: it steers at the soldier and keeps the smallest distance seen.
    PlayUntil(
        [&] {
            OnFoot::SteerToward(hands, soldier.object().position());
            nearest =
                std::min(nearest, Distance(Flat(player().position()), Flat(soldier.object().position())));
            return false;
        },
        4);
    hands.Rest();
    // Two bodies of about 0.3 m each.
    EXPECT_GT(nearest, 0.5f);
}

}  // namespace
}  // namespace bw
