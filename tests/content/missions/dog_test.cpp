/*
 * Plays missions with a dog at the player's side and checks how it follows, when it may be sent,
 * and how an attack runs or is broken off. The tests reach the dog and its target through the
 * singletons DogScript and DogSigth, which a new mission replaces, so a reference into the world
 * is good for one Begin at most. Times are in played seconds and bracket the moments at which the
 * animations change.
 */
#include "engine/animation/animation_controller.h"
#include "engine/animation/clip_player.h"
#include "game/level/objectives/objective_counters.h"
#include "game/soldiers/companions/dog_script.h"
#include "game/soldiers/companions/dog_sigth.h"
#include "support/mission_test.h"

namespace bw {
namespace {

class Dog : public MissionTest {
protected:
    /// Two soldiers ahead of the player, who look away and keep still.
    void BeginWithPrey() {
        // Holding still and nearly blind, the two stay where they were put and leave the player
        // alone until the dog is sent.
        Begin(
            "dog = true\nobjective = [{ kind = 'kill', TEXT }]\n"
            "squad = [{ orders = 'hold', sight = 0.1, soldiers = [{ at = [-2, -40] }, { at = [3, -36] }] }]");
        Play(0.5f);
    }

    // A target must already be offered. It is picked before the tap, because the sight may choose
    // another once the attack runs. The result refers to the soldier and holds as long as he
    // exists.
    CharacterStats& SendAndAwaitBite() {
        CharacterStats& victim = *DogSigth::Instance->DogTarget->Get<CharacterStats>();
        Tap("Dog");
        EXPECT_TRUE(PlayUntil([&] { return victim.DogAttacking; }, 8));
        return victim;
    }

    static Object& dog() { return DogScript::Instance->object(); }
    static bool Plays(const char* clip) { return dog().Get<ClipPlayer>()->IsPlaying(clip); }
};

TEST_F(Dog, CatchesUpSettlesBehindThePlayerAndDiesWithHim) {
    Begin("dog = true");
    PutPlayer(0, -55);  // Which leaves it in front of him.
    Play(6);
    // A negative z in the player's own space is behind him, whichever way he faces.
    EXPECT_LT(Player().PointToLocal(dog().position()).z, 0);
    PutPlayer(20, -20);
    // Soon after a long move the dog must be running; ten seconds later it must have arrived and
    // come to rest.
    Play(0.6f);
    EXPECT_TRUE(Plays("Run"));
    Play(10);
    EXPECT_LT(Distance(dog().position(), Player().position()), 2.5f);
    EXPECT_TRUE(Plays("Idled") && !Plays("Run") && !Plays("Walk"));

    HealthBar().SetFill(0);
    Player().Get<PlayerHealth>()->Died();
    Play(0.2f);
    EXPECT_TRUE(Plays("Death01"));
    Play(1.5f);
    // Its clip player and stats go once the death has played, so nothing can animate or hurt it
    // further. The low skull shows that it lies on the ground and did not freeze upright.
    EXPECT_FALSE(dog().Get<ClipPlayer>() || dog().Get<CharacterStats>());
    EXPECT_LT(dog().FindDescendant("Skull")->position().y - kOrigin.y, 0.3f);
}

TEST_F(Dog, KeepsItsNoseOutOfThePlayerAndHisGunWhereverItComesFrom) {
    Begin("dog = true");
    // His body, and his gun and hands held out before it.
    constexpr float kReach = 0.75f;
    // The smallest distance over 360 frames after each of four moves, so that a brief touch on the
    // way counts as much as where it settles.
    float nearest = kInfinity;
    for (const Vec2& place : {Vec2{0, -55}, Vec2{20, -20}, Vec2{-15, -30}, Vec2{5, -45}}) {
        PutPlayer(place.x, place.y);
        for (int frame = 0; frame < 12 * 30; ++frame) {
            Step();
            const Vec3 nose = dog().FindDescendant("Jaw")->position();
            nearest = std::min(nearest, Length(Flat(nose - Player().position())));
        }
    }
    EXPECT_GT(nearest, kReach);
}

TEST_F(Dog, IsOfferedOnlyLivingEnemiesInFront) {
    // An ally and a turret are ahead, and the one enemy stands off to the side, so there should be
    // no button yet. Moved to [14, -58], the player has that enemy 6 ahead of him.
    Begin(
        "dog = true\nally = { at = [0, -46] }\nturrets = [{ at = [3, -42] }]\n"
        "squad = [{ orders = 'hold', sight = 0.1, soldiers = [{ at = [14, -52], face = 'east' }] }]");
    Play(1);
    EXPECT_FALSE(hands.Find("Dog"));
    PutPlayer(14, -58);
    Play(0.3f);
    ASSERT_TRUE(hands.Find("Dog"));
    Slay(*DogSigth::Instance->DogTarget);
    Play(0.3f);
    EXPECT_FALSE(hands.Find("Dog"));
}

TEST_F(Dog, LetsGoWhenAnotherKillsItsManAndThenAttacksAfresh) {
    // Once during the bite, and once during the leap.
    for (const float killedAfter : {0.5f, 2.4f}) {
        BeginWithPrey();
        CharacterStats& first = SendAndAwaitBite();
        Play(killedAfter);
        EXPECT_EQ(first.Get<AnimationController>()->StateName(), "DogBite");
        Slay(first.object());
        // Long enough for the bite to have run its course, had the death not broken it off.
        Play(3);
        EXPECT_FALSE(DogScript::Instance->AttackMode);
        EXPECT_GT(Player().Get<CharacterStats>()->health, 0);
        EXPECT_EQ(EnemyCount::Instance->Counter, 1);

        // A full bar keeps earlier wounds from ending the mission during the second attack.
        HealthBar().SetFill(1);
        const CharacterStats& second = SendAndAwaitBite();
        // The kill falls between 2.5 and 3.1 seconds after the bite starts, so the 2.4 above is
        // just before it.
        Play(2.5f);
        EXPECT_GT(second.health, 0);
        Play(0.6f);
        EXPECT_LE(second.health, 0);
        EXPECT_EQ(EnemyCount::Instance->Counter, 0);
    }
}

}  // namespace
}  // namespace bw
