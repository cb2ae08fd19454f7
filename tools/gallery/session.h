/*
 * Plays the yard scene through simulated touches and gathers pictures for one sheet. The steps
 * return the session so that they can be chained, and game time passes only in Play, which lets
 * the hands act before each frame. Shooting takes no game time.
 */
#pragma once

#include "content/level/practice_yard.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "gallery/studio.h"
#include "game/common/preference_keys.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "pilot/soldier_controls.h"

namespace bw::gallery {

/// Plays the yard by touch, and collects pictures on the way.
class Session {
public:
    Session(Studio& studio, int primary) : studio_(studio) {
        studio.PreferSize({640, 360});
        Preferences::WriteInt(Pref::WeaponSelectedIndex, primary);
        Scenes::Load(kYardScene);
        Play(1.3f);
    }

    Session& Play(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        // Rounded to whole frames: 0.05 seconds are 3, and 0 plays none, so Rest(0) only changes
        // what the hands do.
        for (int frames = Round(seconds / Studio::kFrameTime); frames > 0; --frames) {
            eachFrame();
            hands.Act();
            studio_.PlayFrames(1);
        }
        return *this;
    }
    Session& Tap(std::string_view control) {
        hands.Tap(control);
        return Play(0.05f);
    }
    Session& Steer(Vec2 stick, float seconds) {
        hands.Steer(stick);
        return Play(seconds);
    }
    Session& Fire(float seconds) {
        hands.Hold("Fire");
        return Play(seconds);
    }
    Session& Rest(float seconds) {
        hands.Rest();
        return Play(seconds);
    }
    Session& Aim(Vec3 point) {
        return Play(1.2f, [&] { OnFoot::AimAt(hands, point); });
    }
    Session& GoTo(Vec3 place) {
        // The condition itself steers, once a frame. It gives up quietly after 900 frames, 15
        // seconds, so the player may end up short of the place.
        for (int i = 0;
             i < 900 && OnFoot::SteerToward(hands, place) > 0.4f && !StateManager::Instance->inCover; ++i) {
            Play(Studio::kFrameTime);
        }
        return Rest(0.8f);
    }

    /// Through the play camera.
    Session& Shoot() {
        pictures_.push_back(studio_.Shoot());
        return *this;
    }
    /// From a place in the player's own axes.
    Session& ShootFrom(Vec3 eye) {
        const Object& player = PlayerControl::Instance->object();
        studio_.Look(player.PointToWorld(eye), player.position() + kUp * 1.05f, 40);
        studio_.camera().SetEnabled(true);
        Shoot();
        // Switched off again, or the studio's camera would cover the play camera in later
        // pictures.
        studio_.camera().SetEnabled(false);
        return *this;
    }
    /// A picture at each of these seconds from now.
    Session& Film(std::initializer_list<float> moments) {
        float now = 0;
        // Moments must ascend, as each plays only the difference from the one before: {0.2, 0.5}
        // plays 0.2 and then 0.3 seconds.
        for (const float moment : moments) Play(moment - std::exchange(now, moment)).Shoot();
        return *this;
    }
    Bitmap Finish(int columns = 3) const {
        return Sheet(pictures_, std::min(columns, static_cast<int>(pictures_.size())));
    }

    Hands hands;

private:
    Studio& studio_;
    std::vector<Bitmap> pictures_;
};

}  // namespace bw::gallery
