/*
 * Builds the level's music, its pause menu and the panels that end it. The menu leaves its buttons
 * and its corner in the level, and the panels then use both, so the pause menu must come first.
 * Whatever should vanish at the end must be in the lists before the panels are built, because they
 * are copied.
 */
#include "content/frontend/level_menu.h"
#include "content/loader/topics/topics.h"
#include "content/story/end_panels.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/player/bullet_time/bullet_time_controller.h"

namespace bw::Topics {
namespace {

constexpr float kMusicVolume = 0.3f;

Object& BuildMusic() {
    auto& music = Object::Make("Music").Add<SoundSource>();
    music.clip = Sounds::Get(Sfx::MissionTheme);
    music.volume = kMusicVolume;
    music.loops = music.playOnEnable = true;
    // Hidden objects are searched too, so a controller that is still asleep gets the music as
    // well. Without one the music is built all the same.
    if (const auto director = FindFirst<BulletTimeController>(Hidden::Include))
        director->MusicObj = music.object();
    return music.object();
}

}  // namespace

void PauseMenu(LevelBuild& level, const Value& /*file*/) {
    const Ref<SoundListener> listener = FindFirst<SoundListener>();
    const LevelMenu menu = BuildLevelMenu({.secondFireButton = level.player.secondFireButton,
                                           .listener = listener ? &listener->object() : nullptr,
                                           .music = BuildMusic()});
    level.buttons = menu.buttons;
    level.hud.push_back(menu.corner);
}

void Endings(LevelBuild& level, const Value& /*file*/) {
    // A reference, so that what follows changes the handler's own list.
    std::vector<Ref<Object>>& hidden =
        BuildEndPanels(*level.player.root, *level.buttons, level.player.figure.get())
            .ObjectsWhichYouWantTo_Disable;
    // Replaces whatever the list held, so it must come before the additions.
    hidden = level.hud;
    hidden.push_back(level.player.controls);
    hidden.insert(hidden.end(), level.untilEnd.begin(), level.untilEnd.end());
}

}  // namespace bw::Topics
