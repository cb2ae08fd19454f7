/*
 * Takes pictures of levels in play, in a fight, in the tutorial, at the opening and at the end,
 * and of bare environments, some of them as plans. Load asks for a level and returns a function
 * that plays one frame; the Opening helpers use it to bring the level to its first line or into
 * play, after which each view plays its own frames and shoots. Wishes from the command line may
 * replace the level's file, the number of frames, the sky or the eye. The topic at the end names
 * every view in the catalogue.
 */
#include "content/loader/environment.h"
#include "content/loader/level_loader.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"
#include "gallery/catalogue.h"
#include "gallery/plan.h"
#include "game/common/preference_keys.h"
#include "game/common/selected_level.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/frontend/button_script.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/story/dialogue_handling.h"
#include "game/level/story/dialogue_keys.h"
#include "game/level/story/tutorial_handling.h"
#include "game/level/story/type_writer_effect.h"
#include "pilot/opening.h"
#include "pilot/pilot.h"

namespace bw::gallery {
namespace {

// Frames in a second, to match Studio::kFrameTime; the durations below are counted in frames.
constexpr int kSecond = 60;
constexpr Key kToggleCameraKey = Key::C;  ///< The rig's key that switches his camera inside and out.

/// Asks for the level, and returns how to play a frame of it.
std::function<void()> Load(Studio& studio, int level) {
    if (studio.wishes().brief) studio.PreferSize({854, 480});
    const std::optional<std::string>& file = studio.wishes().levelFile;
    LoadLevel(level, file ? std::optional(LevelSource{*file}) : std::nullopt);
    // Holds the studio by reference, so the function must not outlive it.
    return [&studio] { studio.PlayFrames(1); };
}

Bitmap ShootAfter(Studio& studio, int frames) {
    studio.PlayFrames(studio.wishes().frames.value_or(frames));
    // The sky is replaced after the frames, so that nothing played in them can set it back.
    if (studio.wishes().sky) Atmosphere::Current() = AtmosphereOf(*studio.wishes().sky);
    return studio.Shoot();
}

/// The command line's eye and target are in the coordinates of the files.
void LookFromWishes(Studio& studio, Vec3 origin, Vec3 eye, Vec3 target) {
    // Hides the interface of play, which belongs to the player's view and not to this one.
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) canvas->SetEnabled(false);
    studio.Look(eye, target, 60);
    // Look has aimed the camera in the files' coordinates, so shifting it by the origin afterwards
    // keeps its direction. With an origin of (100, 0, 50), an eye at (45, 35, -70) ends up at
    // (145, 35, -20).
    studio.camera().object().Move(origin);
}

/// From the command line's eye, when it gives one.
void LookFromWishes(Studio& studio) {
    if (const std::optional<Vec3> eye = studio.wishes().eye) {
        // Looks along +z unless the command line gives a target too. Without a wished eye none of
        // this runs, and the play camera stays in view.
        LookFromWishes(studio, FindFirst<LevelPlan>()->origin, *eye, *eye + kForward);
    }
}

Bitmap ShootPlay(Studio& studio, int level) {
    Opening::ToPlay(Load(studio, level));
    LookFromWishes(studio);
    return ShootAfter(studio, kSecond);
}

void LetPlay(Studio& studio, Pilot& pilot, int frames) {
    for (; frames > 0; --frames) {
        pilot.Act();
        studio.PlayFrames(1);
    }
}

/// Loads the level and lets the pilot play it for the frames that were asked for.
void PlayFight(Studio& studio, int level, Pilot& pilot) {
    Opening::ToPlay(Load(studio, level));
    pilot.LearnToFight();
    LetPlay(studio, pilot, studio.wishes().frames.value_or(15 * kSecond));
}

Bitmap ShootFight(Studio& studio, int level) {
    Pilot pilot;
    PlayFight(studio, level, pilot);
    LookFromWishes(studio);
    return studio.Shoot();
}

/// As `/fight`, and then a second through the first-person rig's own camera from outside him.
Bitmap ShootFightFromOutside(Studio& studio, int level) {
    Pilot pilot;
    PlayFight(studio, level, pilot);
    if (!CameraControl::Main())
        throw std::runtime_error(Concat("Level ", level, " has no first-person player."));
    // Press and release fall in separate frames, so that the rig sees the key go down before it
    // comes up. The pilot plays on meanwhile.
    for (const bool down : {true, false}) {
        Input::Post(KeyEvent{kToggleCameraKey, down});
        LetPlay(studio, pilot, 1);
    }
    LetPlay(studio, pilot, kSecond);
    return studio.Shoot();
}

/// A picture of each step of the tutorial, a moment after its instruction is typed out, as the pilot goes
/// through it; with `keys`, as on a desktop, where a key was the last thing pressed.
Bitmap ShootLessons(Studio& studio, int level, bool keys) {
    constexpr int kSettleFrames = kSecond / 2;
    // Four minutes of play, 14400 frames, end the loop if the level has not ended by then.
    constexpr int kLongest = 240 * kSecond;
    studio.PreferSize({854, 480});
    Opening::ToPlay(Load(studio, level));
    Pilot pilot;
    pilot.LearnToFight();
    std::vector<Bitmap> pictures;
    std::string shot;
    int typedFor = 0;
    for (int frame = 0; frame < kLongest && GameOverAndCompleteHandler::Instance->ending() ==
                                                GameOverAndCompleteHandler::Ending::None;
         ++frame) {
        pilot.Act();
        if (keys) {
            // A key that works nothing, after the pilot's touches.
            for (const bool down : {true, false}) Input::Post(KeyEvent{Key::K, down});
        }
        studio.PlayFrames(1);
        // Looked up anew each frame, as the tutorial and its text may come and go while the level
        // runs.
        const Ref<TutorialHandling> tutorial = TutorialHandling::Instance;
        const Ref<TypeWriterEffect> typewriter =
            tutorial && tutorial->TextObj ? tutorial->TextObj->Get<TypeWriterEffect>() : nullptr;
        // Any frame without a fully typed text starts the count again, so a picture needs 30
        // finished frames in a row.
        if (!typewriter || typewriter->fullText.empty() || typewriter->currentText != typewriter->fullText) {
            typedFor = 0;
        } else if (++typedFor == kSettleFrames && typewriter->fullText != shot) {
            shot = typewriter->fullText;
            pictures.push_back(studio.Shoot());
        }
    }
    if (pictures.empty()) throw std::runtime_error(Concat("Level ", level, " has no tutorial."));
    return Sheet(pictures, 3);
}

/// The pause, once the tutorial's first instruction is up.
Bitmap ShootLessonPaused(Studio& studio, int level) {
    Opening::ToPlay(Load(studio, level));
    studio.PlayFrames(6 * kSecond);
    ButtonScript::Instance->Pause();
    return ShootAfter(studio, kSecond / 2);
}

Bitmap ShootLevelPlan(Studio& studio, int level) {
    Opening::ToFirstLine(Load(studio, level));
    const LevelPlan& plan = *FindFirst<LevelPlan>();
    // Faults are logged but do not stop the picture, in which ShootPlan rings the marks that
    // cannot be reached.
    for (const std::string& fault : plan.FindUnreachable()) Log::Error(fault);
    return ShootPlan(studio, plan);
}

/// A picture for every two seconds up to the first line, and then one for each line.
Bitmap ShootOpening(Studio& studio, int level) {
    constexpr size_t kMostPictures = 24;
    // Written before the level is asked for, so that it is in place when loading begins.
    Preferences::WriteInt(Pref::LevelSkipCutscene(level), 1);
    // Plays a single frame, after which the plan must exist; a missing one is taken as a failed
    // load. The size is set after Load, which may have chosen the one for brief pictures.
    Load(studio, level)();
    studio.PreferSize({640, 360});
    if (!FindFirst<LevelPlan>()) throw std::runtime_error("The level did not load.");
    std::vector<Bitmap> pictures;
    studio.PlayFrames(kSecond);
    // Runs until the dialogue exists and its loading screen is gone. The limit of 24 pictures,
    // about 48 seconds, ends the wait for a level that never gets there.
    while (!(DialogueHandling::Instance && !DialogueHandling::Instance->Loading->active()) &&
           pictures.size() < kMostPictures) {
        pictures.push_back(studio.Shoot());
        studio.PlayFrames(2 * kSecond);
    }
    for (int line = 0; line < DialogueLineCount(level); ++line) {
        pictures.push_back(ShootAfter(studio, 5 * kSecond));
        // Moves on only after the picture, so each line is shown for its 5 seconds, or the frames
        // wished for, and then taken.
        DialogueHandling::Instance->NextButton();
    }
    return Sheet(pictures, 3);
}

Bitmap ShootBriefing(Studio& studio, int level) {
    Opening::ToFirstLine(Load(studio, level));
    return ShootAfter(studio, 5 * kSecond);
}

// The ending is a template argument, not a parameter, so that each instance has the same signature
// as the other views and fits into their table. The handler is called directly, without playing
// the level to its end.
template <void (GameOverAndCompleteHandler::*End)()>
Bitmap ShootEnding(Studio& studio, int level) {
    Opening::ToPlay(Load(studio, level));
    (*GameOverAndCompleteHandler::Instance.*End)();
    return ShootAfter(studio, 2 * kSecond);
}

/// Builds all of it, with a plan whose area is where it has ground.
const LevelPlan& BuildEnvironment(Environment environment) {
    const EnvironmentData data = EnvironmentData::Read(environment);
    auto& plan = Spawn([&]() -> Object& { return data.Build({}); }).Add<LevelPlan>();
    Bounds box;
    for (const SceneryOrder& order : data.scenery) {
        if (order.kind->name != "ground") continue;
        // Half the size to either side of the middle gives two opposite corners, enough for the
        // box: a piece of 40 at 10 reaches from -10 to 30.
        for (const float side : {-0.5f, 0.5f})
            box.Add(data.origin + Flat(order.position + order.form.size * side));
    }
    // With the data's origin the plan's grid reads in the coordinates of the files.
    plan.origin = data.origin;
    // Listed in order around the box, because ShootPlan joins each corner to the next and the last
    // to the first; another order would draw crossing lines. No marks are added, so the plan gets
    // no legend.
    plan.area.corners = {box.min, {box.min.x, 0, box.max.z}, box.max, {box.max.x, 0, box.min.z}};
    Atmosphere::Current() = AtmosphereOf(Sky::Morning);
    return plan;
}

const Topic kLevels([](Catalogue& catalogue) {
    const std::pair<const char*, Bitmap (*)(Studio&, int)> views[] = {
        {"", ShootPlay},
        {"/fight", ShootFight},
        {"/outside", ShootFightFromOutside},
        {"/plan", ShootLevelPlan},
        {"/opening", ShootOpening},
        {"/briefing", ShootBriefing},
        {"/won", ShootEnding<&GameOverAndCompleteHandler::GameCompleteFunc>},
        {"/lost", ShootEnding<&GameOverAndCompleteHandler::GameOverFunc>}};
    catalogue.Add(Concat("level/", kTutorialLevel, "/lessons"),
                  [](Studio& studio) { return ShootLessons(studio, kTutorialLevel, false); });
    catalogue.Add(Concat("level/", kTutorialLevel, "/lessons-paused"),
                  [](Studio& studio) { return ShootLessonPaused(studio, kTutorialLevel); });
    catalogue.Add(Concat("level/", kTutorialLevel, "/lessons-by-keys"),
                  [](Studio& studio) { return ShootLessons(studio, kTutorialLevel, true); });
    for (int level = 1; level <= kLevelCount; ++level) {
        for (const auto& [suffix, shoot] : views) {
            // Level and function are captured by value, since the lambda runs after the loop's
            // variables are gone. `shoot = shoot` makes a copy of the structured binding, which
            // C++17 does not let a lambda capture by name alone.
            catalogue.Add(Concat("level/", level, suffix),
                          [level, shoot = shoot](Studio& studio) { return shoot(studio, level); });
        }
    }

    for (const Environment environment : {Environment::Suburbs, Environment::Port, Environment::Industrial}) {
        const std::string name = Concat("environment/", FolderOf(environment));
        catalogue.Add(name, [environment](Studio& studio) {
            // The environment is built while the arguments are evaluated, so it stands before the
            // camera is placed. The eye and the target at zero are in the files' coordinates and
            // give way to the command line's.
            LookFromWishes(studio, BuildEnvironment(environment).origin, {45, 35, -70}, {});
            return ShootAfter(studio, 2);
        });
        catalogue.Add(name + "/plan", [environment](Studio& studio) {
            return ShootPlan(studio, BuildEnvironment(environment));
        });
    }
});

}  // namespace
}  // namespace bw::gallery
