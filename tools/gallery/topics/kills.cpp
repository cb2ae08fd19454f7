// Takedowns, the slow bullet and explosives, played by touch in the yard.

#include "content/explosives/ragdoll.h"
#include "content/explosives/time_bomb.h"
#include "content/people/human_clips.h"
#include "content/soldiers/reinforcements.h"
#include "engine/animation/graph.h"
#include "gallery/catalogue.h"
#include "gallery/session.h"
#include "game/common/layers.h"
#include "game/player/animation/animation_control.h"
#include "game/player/bullet_time/bullet_time_controller.h"
#include "game/player/hud/button_controller.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"

namespace bw::gallery {
namespace {

constexpr int kColumns = 4;

// The first call builds the soldiers' services and bakes the navigation, both before the soldier
// is spawned; later calls find the manager and share them. The soldier then gets 0.2 seconds to
// start up.
EnemyAI& Post(Session& play, const SoldierSettings& settings) {
    if (!EnemiesManager::instance) {
        Assemble([] { BuildSoldierServices(); });
        Yard::BakeNavigation();
    }
    const Object& soldier = Spawn([&]() -> Object& { return BuildSoldier(settings); });
    play.Play(0.2f);
    return *soldier.Get<EnemyAI>();
}

/// Up to the moment the close-up camera takes over.
void SneakUp(Session& play) {
    Post(play, {.position = {0, 0, 3.8f}});
    play.Shoot().Tap("Stealth").Play(0.5f).Shoot();
    // Waits at most 300 frames, 5 seconds, for the flag. Stopping on the flag and not at a fixed
    // time lets the moments in Knife and Wire count from the start of the takedown.
    for (int frame = 0; frame < 300 && !PlayerAnimation().Flag("StartStealth"); ++frame)
        play.Play(Studio::kFrameTime);
}

Bitmap Knife(Studio& studio) {
    Session play(studio, 1);
    SneakUp(play);
    return play.Film({0.2f, 0.5f, 0.8f, 1.1f, 1.4f, 2, 2.5f, 3.1f, 4.1f, 4.7f}).Finish(kColumns);
}

Bitmap Wire(Studio& studio) {
    Session play(studio, 1);
    // Set once the Session has loaded the scene and before SneakUp taps Stealth, so that the
    // choice of takedown is not left to chance.
    ButtonController::RandomNumberFor_Stealth = 2;
    SneakUp(play);
    return play.Film({0.5f, 1.6f, 2.8f, 3.25f, 3.5f, 3.7f, 4.15f, 4.6f, 5.45f, 6.65f, 7.4f, 8.1f, 9, 9.8f})
        .Finish(kColumns);
}

Bitmap Melee(Studio& studio) {
    Session play(studio, 1);
    EnemyAI& soldier = Post(play, {.position = {0, 0, 4}, .yaw = 180, .orders = Orders::Hold});
    SendAfter(*soldier.charStats, EnemyKillBookkeeping::PlayerRecord());
    play.Steer({0, 1}, 0.7f).Rest(0.3f).Shoot().Tap("Melee");
    return play.Film({0.18f, 0.45f, 0.65f, 0.8f, 1.3f, 1.6f, 2.1f, 2.25f, 2.5f, 3.3f, 3.9f}).Finish(kColumns);
}

Bitmap Bullet(Studio& studio, int primary, Vec3 place, size_t track) {
    Session play(studio, primary);
    BulletTimeController& director = *BulletTimeController::Instance;
    // Leaves the director a single setup, so the same shot is filmed on every run. The new list is
    // built from a copy before the old one is replaced, and `at` throws if `track` is out of
    // range.
    director.enemyTrackingSetup = {director.enemyTrackingSetup.at(track)};
    Post(play, {.position = place, .yaw = 150, .sightRange = 1, .slowBullet = true});
    // Rest(0) lets go of the trigger without playing a frame, so the film's moments count from the
    // end of the 0.3 seconds of fire.
    play.Aim(place + kUp * 1.2f).Shoot().Fire(0.3f).Rest(0);
    return play.Film({0.05f, 0.25f, 0.55f, 0.85f, 1.15f, 1.5f, 1.9f, 2.3f, 3, 4.2f, 8}).Finish(kColumns);
}

// A figure with a standing clip and a ragdoll on the Gunner layer but no EnemyAI, so unlike a
// soldier from Post he only stands there to be hit.
void PostGunner(Vec3 position, float yaw) {
    Assemble([&] {
        Object& root = Object::Make("Gunner");
        root.SetLayer(Layer::Gunner);
        root.Place(position, FromEuler(0, yaw, 0));
        root.Add<AnimationController>().graph =
            GraphOfClips({GaitClip(Gait::Stand, Hold::Unarmed, Carry::Ready)});
        AddRagdoll(root, AddPerson(root, Look::Rifleman));
    });
}

Bitmap Rocket(Studio& studio) {
    Session play(studio, 1);
    const Vec3 launcher = Yard::PlaceOf(Gun::RocketLauncher), target = launcher + Vec3{-3, 0, 17};
    // Walks to a point 4 beyond the launcher first, and then back onto it.
    play.GoTo(launcher + kForward * 4.0f).GoTo(launcher);
    Post(play, {.position = target + Vec3{1, 0, 3}});
    PostGunner(target + Vec3{-1.5f, 0, -1}, 180);
    PostGunner(target + Vec3{1.5f, 0.6f, -1}, 100);
    // Aim lasts 1.2 seconds, so two in a row give the hands 2.4 to settle on the target.
    play.Aim(target).Aim(target).Fire(0.3f).Rest(0).Film({0.03f, 0.12f, 0.25f, 0.5f});
    const Vec3 eye = target + Vec3{0.5f, 2, -5.5f};
    // From here the studio's camera covers the play camera. The next film starts counting again,
    // so its first picture comes 0.55 seconds after the trigger was let go.
    studio.Look(eye, target + kUp * 0.5f, 45);
    return play.Film({0.05f, 0.25f, 0.5f, 0.8f, 1.2f, 2, 3.5f, 6}).Finish(kColumns);
}

Bitmap Chores(Studio& studio) {
    Session play(studio, 1);
    const Vec3 side{-2.6f, 1.4f, 1.5f};
    PlayerAnimation().Play("PlantBomb");
    for (int i = 0; i < 4; ++i) play.Play(0.37f).ShootFrom(side);
    play.Play(0.3f);
    // The bomb appears after four steps of 0.37 and one of 0.3, 1.78 seconds into the planting
    // clip; the pictures between take no time.
    Object& bomb = Spawn(BuildBomb, {0, 0.02f, 0.7f});
    bomb.SetActive(true);
    play.Play(0.05f).ShootFrom(side);
    PlayerAnimation().Play("Pulling Lever");
    for (int i = 0; i < 3; ++i) play.Play(0.6f).ShootFrom(side);
    play.Play(1).Steer({0, -1}, 1.6f).Rest(0.4f).Shoot();
    studio.Look(bomb.position() + Vec3{0.4f, 0.5f, -0.5f}, bomb.position(), 40);
    // ShootFrom has left this camera disabled, so it is switched on for one picture and off again
    // for the detonation, which is seen through the play camera.
    studio.camera().SetEnabled(true);
    play.Shoot();
    studio.camera().SetEnabled(false);
    return play.Tap("Detonate").Film({0.2f, 0.8f}).Finish(kColumns);
}

const Topic kKills([](Catalogue& catalogue) {
    catalogue.Add("kills/knife", Knife);
    catalogue.Add("kills/wire", Wire);
    catalogue.Add("kills/melee", Melee);
    catalogue.Add("kills/bullet", [](Studio& studio) { return Bullet(studio, 1, {0, 0, 16}, 0); });
    catalogue.Add("kills/bullet-by-wall", [](Studio& studio) { return Bullet(studio, 3, {-5, 0, 20}, 2); });
    catalogue.Add("kills/rocket", Rocket);
    catalogue.Add("kills/chores", Chores);
});

}  // namespace
}  // namespace bw::gallery
