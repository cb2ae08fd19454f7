/*
 * Offers one built screen of objectives and four shoots in the skirmish scene. Each shoot loads
 * the scene and takes its squad from the enemies manager; all but the patrol then place the player
 * and set the soldiers on him. Patrol, firing and deaths end in Portraits, which visits the
 * soldiers one by one while the game runs on, and the fight ends in a single picture.
 */
#include "content/hud/objective_panel.h"
#include "content/level/practice_yard.h"
#include "content/level/skirmish.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "gallery/catalogue.h"
#include "game/level/objectives/objective_counters.h"
#include "game/player/movement/player_control.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"

namespace bw::gallery {
namespace {

using Squad = std::vector<Ref<EnemyAI>>;

constexpr int kColumns = 5;
constexpr int kLongestWait = 600;  ///< Frames.

Squad EnterSkirmish(Studio& studio) {
    Scenes::Load(kSkirmishScene);
    studio.Play(1);
    // The squad is a copy, so a soldier who later drops off the manager's list still gets his
    // portrait.
    return EnemiesManager::Instance->AllEnemies;
}

void StartFight(Studio& studio, const Squad& squad, float seconds) {
    AttackBehavior::baseOffset = 8;  // The player must outlive the sitting.
    PlayerControl::Instance->object().SetPosition({1, 0.05f, 9});
    for (const Ref<EnemyAI>& soldier : squad)
        SendAfter(*soldier->charStats, EnemyKillBookkeeping::PlayerRecord());
    studio.Play(seconds);
}

/// Each soldier from his right front, once `posed` holds for him or has been waited for long enough.
Bitmap Portraits(Studio& studio, const Squad& squad, const std::function<bool(const EnemyAI&)>& posed) {
    studio.PreferSize({380, 400});
    for (Object* root : RootObjects()) {
        // Canvases are looked for on root objects only; one that sits deeper in a tree stays as it
        // is.
        if (const Ref<Canvas> canvas = root->Get<Canvas>()) canvas->SetEnabled(false);
    }
    std::vector<Bitmap> pictures;
    for (const Ref<EnemyAI>& soldier : squad) {
        const Object& figure = soldier->object();
        // At least two frames pass under the new view before `posed` is asked. A soldier who holds
        // the pose already costs 2 frames, one who never takes it costs 600 and is pictured as he
        // is.
        for (int frame = 0; frame < kLongestWait && (frame < 2 || !posed(*soldier)); ++frame) {
            // Set anew before each frame, because the soldier may walk or turn while he is waited
            // for.
            studio.Look(figure.PointToWorld({3.2f, 1.9f, 1.6f}), figure.position() + kUp * 0.8f, 44);
            studio.PlayFrames(1);
        }
        pictures.push_back(studio.Shoot());
    }
    return Sheet(pictures, kColumns);
}

Bitmap ShootPatrol(Studio& studio) {
    const Squad squad = EnterSkirmish(studio);
    return Portraits(studio, squad, [](const EnemyAI&) { return true; });
}

Bitmap ShootFiring(Studio& studio) {
    const Squad squad = EnterSkirmish(studio);
    StartFight(studio, squad, 8);
    return Portraits(studio, squad, [](const EnemyAI& soldier) { return soldier.charStats->shooting; });
}

Bitmap ShootDeaths(Studio& studio) {
    const Squad squad = EnterSkirmish(studio);
    StartFight(studio, squad, 1.5f);
    for (const Ref<EnemyAI>& soldier : squad) {
        // The deaths are entered straight into the bookkeeping, registry before death, without a
        // shot being fired.
        EnemyKillBookkeeping::RegistryStep(*soldier->charStats);
        EnemyKillBookkeeping::DeathStep(*soldier->charStats);
    }
    // The falls need this time here: with a condition that is always true, Portraits gives each
    // man just two frames.
    studio.Play(3);
    return Portraits(studio, squad, [](const EnemyAI&) { return true; });
}

Bitmap ShootFight(Studio& studio) {
    const Squad squad = EnterSkirmish(studio);
    StartFight(studio, squad, 12);
    const auto firing = [](const Ref<EnemyAI>& soldier) { return soldier->charStats->shooting; };
    // One shooting soldier ends the wait. If nobody shoots, or the squad is empty, it runs its 600
    // frames and the picture is taken all the same.
    for (int frame = 0; frame < kLongestWait && std::ranges::none_of(squad, firing); ++frame)
        studio.PlayFrames(1);
    studio.PlayFrames(1);
    return studio.Shoot();
}

void BuildObjectives() {
    BuildPracticeYard();
    ObjectivePanel objectives;
    objectives.AddLine("Blow up the fuel depot", ObjectivePanel::TickPlace::First).tick->SetActive(true);
    objectives.Track(Object::Make("Squad").Add<EnemyCount>(), "Kill all enemies");
    objectives.Track(Object::Make("Cameras").Add<CameraCount>(), "Destroy the cameras", Icon::Camera);
    objectives.AddTimer(185);
}

const Topic kSoldiers([](Catalogue& catalogue) {
    catalogue.AddScreen("soldiers/objectives", BuildObjectives);
    catalogue.Add("soldiers/patrol", ShootPatrol);
    catalogue.Add("soldiers/firing", ShootFiring);
    catalogue.Add("soldiers/deaths", ShootDeaths);
    catalogue.Add("soldiers/fight", ShootFight);
});

}  // namespace
}  // namespace bw::gallery
