/*
 * Checks which soldiers are stepped in which frame, and how the registry copes with destroyed,
 * pinned and grouped ones. AllEnemies is the round, toTick holds the batch taken from it, and
 * overrideUpdateOrder is a priority list beside it. Pin takes a soldier off the round, so that a
 * test can tell who else steps him. Several tests write a known value into Dist and take a change
 * in it as the sign that he was stepped.
 */
#include "engine/animation/animation_controller.h"
#include "engine/navigation/path_agent.h"
#include "game/level/temp_game_manager.h"
#include "game/soldiers/soldier_groups.h"
#include "support/soldier_test.h"

namespace bw {
namespace {

class Scheduler : public SoldierTest {
protected:
    EnemyAI& PostSentry(int place) { return Post({.position = {static_cast<float>(place) - 4, 0, 30}}); }
};

TEST_F(Scheduler, BatchesOfFiveNeverWrap) {
    const auto batches = [&] {
        PlayUntil([] { return registry().toTick.size() == 5; }, 1);
        std::vector<size_t> sizes;
        // The size is read before the Step in the loop header, so the first entry is the full
        // batch that PlayUntil has just waited for.
        for (int frame = 0; frame < 4; ++frame, Step()) sizes.push_back(registry().toTick.size());
        return sizes;
    };
    for (int i = 0; i < 5; ++i) PostSentry(i);
    // With five soldiers a full batch is followed by an empty one, and with seven by a batch of
    // two: the end of the round is not filled up from its beginning.
    EXPECT_EQ(batches(), (std::vector<size_t>{5, 0, 5, 0}));
    for (int i = 5; i < 7; ++i) PostSentry(i);
    EXPECT_EQ(batches(), (std::vector<size_t>{5, 2, 5, 2}));
}

TEST_F(Scheduler, AFarSoldierIsSteppedOnlyDuringTheOpeningDialogue) {
    const EnemyAI& far = PostSentry(0);
    EXPECT_EQ(EnemyAI::ActiveRange, 60);
    // The sentry stands about 30 units from the origin, inside the usual 60 but outside 25.
    EnemyAI::ActiveRange = 25;
    const auto batched = [] { return !registry().toTick.empty(); };
    Step();
    EXPECT_FALSE(PlayUntil(batched, 0.5f));
    // Nothing but this flag changes between the two waits, so it alone brings the distant soldier
    // into a batch.
    TempGameManager::CutsceneOver = false;
    EXPECT_TRUE(PlayUntil(batched, 0.5f));
    EXPECT_TRUE(far.EnemyInRange);
}

TEST_F(Scheduler, TheDestroyedKeepTheirPlacesInTheRound) {
    std::vector<std::uint64_t> posted;
    // Serial numbers are kept instead of references, so that a soldier's original place can still
    // be found once others have gone.
    for (int i = 0; i < 6; ++i) posted.push_back(PostSentry(i).serial());
    for (const int gone : {1, 2}) Destroy(registry().AllEnemies.at(gone)->object());
    Step(2);  // They go at the end of the first frame, after its batch.
    // Turns the current batch into posting places, with -1 for an empty entry, so a destroyed
    // soldier handed out for stepping would show up in the comparison.
    const auto batch = [&] {
        std::vector<long> places;
        for (const Ref<EnemyAI>& soldier : registry().toTick)
            places.push_back(soldier ? std::ranges::find(posted, soldier->serial()) - posted.begin() : -1);
        return places;
    };
    ASSERT_TRUE(PlayUntil([&] { return !batch().empty() && batch().front() == 0; }, 1));
    std::vector<std::vector<long>> batches{batch()};
    for (int frame = 0; frame < 2; ++frame, batches.push_back(batch())) Step();
    // Places 0 to 4 still make up the first batch. With 1 and 2 gone it shrinks to {0, 3, 4} and
    // does not draw 5 forward, who keeps his turn in the next frame.
    EXPECT_EQ(batches, (std::vector<std::vector<long>>{{0, 3, 4}, {5}, {0, 3, 4}}));
    ASSERT_EQ(registry().AllEnemies.size(), 6u);
    EXPECT_FALSE(registry().AllEnemies.at(1) || registry().AllEnemies.at(2));
}

TEST_F(Scheduler, ADestroyedSoldierOnThePriorityListIsPassedOver) {
    EnemyAI& doomed = PostSentry(0);
    EnemyAI& next = PostSentry(2);
    Pin(doomed);  // Off the round: only the priority list steps them.
    Pin(next);
    registry().overrideUpdateOrder = {doomed, next};
    EnemiesManager::RunUpdate = false;  // Stepped, he would take himself off the list before he goes.
    Destroy(doomed.object());
    // A distance cannot be negative, so -1 stays recognisable until he is stepped.
    next.Dist = -1;
    Step();
    // He was not stepped in the frame in which doomed went, so the step awaited below has to get
    // past the emptied entry ahead of him.
    ASSERT_EQ(next.Dist, -1);
    EXPECT_TRUE(PlayUntil([&] { return next.Dist > 0; }, 0.5f));
    Play(0.5f);  // Stepping an empty entry would be logged, and fail the test.
}

TEST_F(Scheduler, FreezesAndFreesEveryonePastTheDestroyed) {
    EnemyAI& doomed = PostSentry(0);
    const EnemyAI& walker = Post({.position = {0, 0, 26}, .route = {{{0, 0, 38}}}});
    Play(1);
    registry().SetUrgent(doomed, true);
    Destroy(doomed.object());
    Step();

    // The emptied entry stands at the front of the list, so both freezing and freeing have to get
    // past it to reach the walker.
    registry().FreezeEnemies();
    const Vec3 frozenAt = walker.object().position();
    Play(1);
    EXPECT_TRUE(Near(walker.object().position(), frozenAt));
    EXPECT_EQ(walker.Get<AnimationController>()->speed, 0);
    registry().UnFreezeEnemies();
    Play(1);
    EXPECT_GT(walker.object().position().z, frozenAt.z + 0.5f);
    EXPECT_EQ(walker.Get<AnimationController>()->speed, 1);
    ASSERT_EQ(registry().AllEnemies.size(), 2u);
    EXPECT_FALSE(registry().AllEnemies.front());
}

TEST_F(Scheduler, AGroupStepsItsLivingSoldiersOnly) {
    Object& group = Object::Make("Group");
    EnemyAI& living = PostSentry(0);
    EnemyAI& corpse = PostSentry(3);
    for (EnemyAI* soldier : {&living, &corpse}) {
        // Off the round, they can owe a change in Dist only to the group.
        Pin(*soldier);
        soldier->object().SetParent(group);
        soldier->Dist = 0;
    }
    corpse.charStats->MeeleDeath();
    group.Add<EnemyAI_Optimization>();
    Play(1.2f);
    EXPECT_GT(living.Dist, 0);
    EXPECT_EQ(corpse.Dist, 0);
}

TEST_F(Scheduler, ASoldierWhoIsHeldStillFallsWhenKilled) {
    Object& group = Object::Make("Group");
    EnemyAI& soldier = PostSentry(0);
    soldier.object().SetParent(group);
    Pin(soldier);
    group.Add<DisableEnemies>().DisableEnemiesFunc();
    EXPECT_FALSE(soldier.Get<PathAgent>()->enabled());
    soldier.charStats->KillCharacter();
    Play(3);
    // A head below 0.5 means that he lies on the ground, although his path agent was off when he
    // was killed.
    EXPECT_LT(soldier.Head->position().y, 0.5f);
}

TEST_F(Scheduler, GroupsAreUnregisteredDetachedOrHiddenWhenTheyStart) {
    Ref<Object> removed, near, far;
    // Everything is built inside one Assemble, so the soldiers and the lists that name them are in
    // place before the components start.
    Assemble([&] {
        Object& group = Object::Make("Group");
        auto& remover = group.Add<RemoveTheseEnemiesFromEnemyAI>();
        group.Add<UnparentEnemies>();
        for (const float x : {0.0f, 2.0f}) BuildSoldier({.position = {x, 0, 30}}).SetParent(group);
        remover.Enemies = {removed = group.child(0)};

        Object& others = Object::Make("Others");
        others.Add<DeativateObjWhichIsNotCloserToPlayer>();
        // The two distances lie just either side of 70.
        near = others.AddChild("Near", kForward * 69.9f);
        far = others.AddChild("Far", kForward * 70.1f);
    });
    Step();
    ASSERT_EQ(registry().AllEnemies.size(), 1u);
    EXPECT_NE(registry().AllEnemies.front(), removed->Get<EnemyAI>());
    EXPECT_EQ(FindNamed("Group")->childCount(), 0);
    // It is the nearer object that gets hidden and the farther one that stays, whatever the
    // component's name suggests.
    EXPECT_TRUE(far->active() && !near->active());
}

}  // namespace
}  // namespace bw
