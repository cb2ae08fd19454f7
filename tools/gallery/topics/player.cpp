/*
 * Plays short scripted sessions with the player and gathers the pictures taken on the way into one
 * result. A Session is driven by chained calls that act, wait or take a picture in the order
 * written, and Finish returns the outcome. Time runs on through a whole script, so each step
 * starts from where the one before it left the player, and moving a call changes the pictures
 * after it. The last script also works the health display directly, to show injury and death
 * without an enemy.
 */
#include "content/level/practice_yard.h"
#include "engine/ui/image.h"
#include "gallery/catalogue.h"
#include "gallery/session.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"

namespace bw {

namespace gallery {
namespace {

const Vec3 kRightSide{3.2f, 1.4f, 1};
const Vec3 kFrontLeft{-2, 1.6f, 2.8f};

Bitmap Moving(Studio& studio) {
    Session play(studio, 1);
    play.Shoot()
        .Steer({0, 1}, 0.9f)
        .Shoot()
        .ShootFrom(kRightSide)
        .Steer({1, 0}, 0.7f)
        .Shoot()
        .Fire(0.45f)
        .Shoot();
    // The reload is caught 0.6 seconds in; two more seconds then pass before the next shots are
    // fired.
    play.ShootFrom(kFrontLeft).Rest(0.1f).Tap("Reload").Play(0.6f).ShootFrom(kFrontLeft).Play(2);
    return play.Aim({0, 16, 30}).Fire(0.3f).ShootFrom(kRightSide).Shoot().Finish();
}

Bitmap Pistols(Studio& studio) {
    Session play(studio, 1);
    play.Tap("NextWeapon")
        .Play(0.2f)
        .ShootFrom(kFrontLeft)
        .Play(1)
        .Shoot()
        .Fire(0.34f)
        .Shoot()
        .ShootFrom(kRightSide);
    return play.Rest(0.2f).Tap("SecondPistol").Play(1).Fire(0.42f).Shoot().ShootFrom(kFrontLeft).Finish();
}

Bitmap Cover(Studio& studio) {
    Session play(studio, 1);
    // Stops 4 short of the cover first, so the last stretch is walked straight along kForward.
    play.GoTo(Yard::kHalfCover - kForward * 4.0f).GoTo(Yard::kHalfCover).Shoot().Steer({-1, 0}, 0.5f).Shoot();
    play.Rest(0.1f).Fire(0.6f).Shoot().Rest(1.5f).Steer({0, 1}, 0.5f).ShootFrom(kRightSide).Rest(1.2f);
    // Two way points lead off the half cover before the approach to the full one.
    play.GoTo({0, 0, 10})
        .GoTo({0, 0, 4})
        .GoTo(Yard::kFullCover - kForward * 4.0f)
        .GoTo(Yard::kFullCover)
        .Shoot();
    play.Steer({1, 0}, 3)
        .Rest(0.3f)
        .Fire(0.6f)
        .Shoot()
        .Rest(1.4f)
        .Steer({-1, 0}, 3.2f)
        .Rest(0.3f)
        .Fire(0.6f)
        .Shoot();
    return play.ShootFrom(kFrontLeft).Rest(1.5f).Steer({0, 1}, 0.55f).ShootFrom(kRightSide).Finish();
}

Bitmap Dive(Studio& studio) {
    Session play(studio, 1);
    play.Tap("Dive")
        .Play(0.12f)
        .Shoot()
        .Play(0.9f)
        .Shoot()
        .Fire(0.5f)
        .Shoot()
        .ShootFrom(kRightSide)
        .Rest(1.4f)
        .Shoot();
    play.Play(0.45f).Shoot().Play(1.5f).Shoot().Steer({-1, 0}, 0.2f).Tap("Dive").Rest(1.4f).Shoot();
    return play.Play(4).Steer({0, -1}, 0.2f).Tap("Dive").Rest(1.4f).Shoot().Finish();
}

Bitmap Special(Studio& studio) {
    Session play(studio, 5);
    // Scope is tapped a second time to leave it before the walk to the launcher.
    play.Tap("Scope").Play(0.8f).Shoot().Tap("Scope").Play(0.3f).GoTo(Yard::PlaceOf(Gun::RocketLauncher) +
                                                                      kForward * 4.0f);
    play.Aim({0, 0, -40})
        .Shoot()
        .GoTo(Yard::PlaceOf(Gun::RocketLauncher))
        .Aim({0, 1, 40})
        .Shoot()
        .Fire(0.3f)
        .Shoot()
        .Rest(0.1f);

    PlayerHealth& health = *PlayerControl::Instance->Get<PlayerHealth>();
    // Sets the bar by hand to look hurt; the injury is staged on the display, with no hit behind
    // it.
    health.HealthBar->SetFill(0.3f);
    health.BloodEffect->SetActive(true);
    PainDirectionIndicator::Instance->PointArrow(FindNamed("Ammunition"));
    play.Play(0.1f).Shoot();
    // Called only after the picture of the injury, and followed by 1.9 seconds for the death to
    // play out.
    health.Died();
    return play.Play(1.9f).Shoot().Finish();
}

const Topic kPlayer([](Catalogue& catalogue) {
    catalogue.Add("player/hud",
                  [](Studio& studio) { return Session(studio, 2).Fire(0.3f).Shoot().Finish(); });
    catalogue.Add("player/moving", Moving);
    catalogue.Add("player/pistols", Pistols);
    catalogue.Add("player/cover", Cover);
    catalogue.Add("player/dive", Dive);
    catalogue.Add("player/special", Special);
});

}  // namespace
}  // namespace gallery

}  // namespace bw
