/*
 * Leads the player along a chain of points. A point is completed by the player's touch or by a
 * bullet, and `completed_` lets only the first of these through. Both ways raise the shared
 * `Index`, after which the chain's current() is the next point. MainFunctionality then begins the
 * point's action, frees the hostages or finishes the level, while BulletHitObjective reveals the
 * next point itself.
 */
#include "game/level/objectives/point_collision.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "game/common/minimap_items.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/objective_line.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"

namespace bw {
namespace {

constexpr float kShortPanel = 1;
constexpr float kLongPanel = 2;
constexpr float kCompletionDelay = 2;
constexpr int kHostageTick = 1;

/// The ground of the places where each kind of hostage is held.
float FreedHeightOf(const Object& hostage) {
    // The names must match exactly; any other hostage gets 3.7.
    if (hostage.name() == "PlayerSoldier@T-Pose 1") return 81.093f;
    if (hostage.name() == "Scientist") return -0.843f;
    return hostage.name() == "hostage@t_pose" ? 3.706f : 3.7f;
}

}  // namespace

// Statics outlive a scene, so the progress of the level before is cleared here, ahead of OnStart,
// which makes the first point current.
void PointsCollection::OnCreate() {
    Preferences::WriteString(Pref::RestartLevelName, Scenes::CurrentName());
    Brake = false;
    Index = 0;
}

void PointCollision::OpenNextPoint() {
    if (!NextObj) return;
    NextObj->SetActive(true);
    PointsCollection::Object = NextObj;
}

void PointCollision::OnTriggerEnter(Collider& other) {
    if (other.object().tag() == Tag::Player) MainFunctionality(other.object());
}

void PointCollision::MainFunctionality(Object& col) {
    if (std::exchange(completed_, true)) return;
    RemoveMarkers();
    Show(ActiveObjAfterCompletingthisObj, true);
    // Raised before current() is asked, which so means the next point. In a chain of 3, completing
    // the first gives `Index` 1 and the second point; completing the last gives 3 and none.
    ++PointsCollection::Index;

    const Ref<Object> holder = object().parent();
    const Ref<PointsCollection> chain =
        holder && holder->parent() ? holder->parent()->Get<PointsCollection>() : nullptr;
    if (!chain) return;
    // Having a next point is not enough: with fewer than two children under the chain's object,
    // the level is finished instead.
    if (chain->current() && chain->object().childCount() >= 2) {
        NextObj = chain->current();
        BeginAction(col);
    } else if (!chain->current() && !Hostage.empty() && Hostage.front()) {
        FreeHostages();
    } else {
        FinishLevel();
    }
    // The point goes inactive with calls still scheduled on it. The end of an action and the
    // closing of the panel rely on these running all the same.
    object().SetActive(false);
}

void PointCollision::BulletHitObjective() {
    if (std::exchange(completed_, true)) return;
    Show({MapUnderstandingForFollowNextObj, ActiveObjAfterCompletingthisObj}, true);
    RemoveMarkers();
    ++PointsCollection::Index;

    // A soldier's point is not a grandchild of the chain, so the chain is reached through this
    // reference. After the last point current() is null and nothing is revealed.
    if (ForKillingMajor_RefofParent && ForKillingMajor_RefofParent->childCount() > 0) {
        EnemyKillBookkeeping::AutoAimStepIfLocked(*ForKillingMajor_RefofParent);
        if (const Ref<Object> next = ForKillingMajor_RefofParent->Get<PointsCollection>()->current()) {
            next->SetActive(true);
            PointsCollection::Object = next;
        }
    }
    ObjectiveLine::Tick(*Objective_Which_Is_Completed);
    DestroyComponent(Get<ParticleEmitter>());
    if (object().childCount() > 0) DestroyComponent(object().child(0).Get<ParticleEmitter>());
    PointsCollection::Brake = true;
    Schedule(&PointCollision::Disable_Obj_Panel, kLongPanel);
}

void PointCollision::RemoveMarkers() {
    if (MapIcon) RemoveMinimapItems(MapIcon->child(0), MinimapItems::BothInTree);
}

// The panel closes after 1 second and the level is won after 2, so the tick is seen and gone
// before the win.
void PointCollision::FinishLevel() {
    ObjectiveLine::Tick(*Objective_Which_Is_Completed);
    Schedule(&PointCollision::Disable_Obj_Panel, kShortPanel);
    Schedule(&PointCollision::LevelComplete, kCompletionDelay);
    PointsCollection::Brake = true;
}

void PointCollision::FreeHostages() {
    Schedule(&PointCollision::Disable_Obj_Panel, kLongPanel);
    ObjectiveLine::Tick(*Objective_Which_Is_Completed, kHostageTick);
    for (const Ref<Object>& hostage : Hostage) {
        if (!hostage) continue;
        if (const Ref<ClipPlayer> clips = hostage->GetInTree<ClipPlayer>())
            clips->Overlay("breathing_idle", 0.5f);
        // Detached first, so that hiding or moving a former parent no longer affects him. Then
        // only his height changes: a "Scientist" keeps his place on the map and is put at -0.843.
        hostage->SetParent(nullptr);
        hostage->SetPosition(Flat(hostage->position()) + kUp * FreedHeightOf(*hostage));
    }
    const bool onlyObjective =
        Objective_Which_Is_Completed->parent()->childCount() == 2;  // Beside the heading.
    if (onlyObjective) {
        Schedule(&PointCollision::Disable_Obj_Panel, kShortPanel);
        Schedule(&PointCollision::LevelComplete, kCompletionDelay);
    }
    // Tests the ticks of the whole level while the panel is still shown, as the test needs. If
    // enemies remain, their open tick holds back this win.
    if (EnemyCount::Instance) EnemyCount::Instance->LevelCompleteOrNot();
}

void PointCollision::FinishAction() {
    ObjectiveLine::Tick(*Objective_Which_Is_Completed);
    Schedule(&PointCollision::Disable_Obj_Panel, kShortPanel);
    OpenNextPoint();
    ReleasePlayer();
}

void PointCollision::Disable_Obj_Panel() {
    ObjectiveLine::ShowPanel(*Objective_Which_Is_Completed, false);
}

void PointCollision::LevelComplete() {
    GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

}  // namespace bw
