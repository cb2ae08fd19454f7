/*
 * Counts targets down and turns an empty counter into a ticked objective and, perhaps, a won
 * level. CountOne leads through ActiveObjectivePanel to LevelCompleteOrNot, which schedules the
 * win if the listed ticks are all active. The tank counter goes round the panel: outside code
 * lowers its static count, and UpdateTankCount schedules the win at zero.
 */
#include "game/level/objectives/objective_counters.h"

#include "engine/core/strings.h"
#include "game/common/show.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/vehicles/pellam_camera.h"

namespace bw {
namespace {

constexpr int kTickChild = 1;
constexpr float kPanelSeconds = 2;
constexpr float kCompletionDelay = 2;
constexpr float kTankCompletionDelay = 3;

void RevealCount(Ref<Label> text, int count) {
    if (!text) return;
    Show(text->object().parent(), true);
    text->SetText(ToText(count));
}

void WinLevel() {
    if (GameOverAndCompleteHandler::Instance) GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

}  // namespace

void ObjectiveCounter::CountChildren() {
    Counter = object().childCount();
    RevealCount(text(), Counter);
}

void ObjectiveCounter::Lower() {
    --Counter;
    if (text()) text()->SetText(ToText(Counter));
}

// With 3 targets, the first two calls leave 2 and 1 and only change the label; the third leaves 0
// and ticks the line.
void ObjectiveCounter::CountOne() {
    Lower();
    if (Counter < 1) ActiveObjectivePanel();
}

void ObjectiveCounter::ActiveObjectivePanel() {
    entry().child(kTickChild).SetActive(true);
    entry().parent()->parent()->SetActive(true);
    Schedule(&ObjectiveCounter::DeactiveObjectivePanel, kPanelSeconds);
    // Tested after the panel is shown, because a tick under a hidden panel is not active in the
    // scene and would count as open.
    LevelCompleteOrNot();
}

void ObjectiveCounter::DeactiveObjectivePanel() {
    entry().parent()->parent()->SetActive(false);
}

void ObjectiveCounter::LevelCompleteOrNot() {
    if (IsObjectivesComplete()) Schedule(&ObjectiveCounter::LevelComplete, kCompletionDelay);
}

bool ObjectiveCounter::IsObjectivesComplete() const {
    // An empty list passes, so a level that lists no ticks is complete at the first test.
    const bool complete = std::ranges::all_of(AllObjectivesCompletes,
                                              [](const Ref<Object>& tick) { return tick->activeInScene(); });
    if (!complete) Show(CollisionPoint, true);
    return complete;
}

void ObjectiveCounter::LevelComplete() {
    WinLevel();
}

void EnemyCount::OnCreate() {
    Instance = this;
    CountChildren();
}

void EnemyCount1::OnCreate() {
    Instance = this;
    CountChildren();
}

void CameraCount::OnStart() {
    Instance = this;
    CountChildren();
}

void EggCount::OnCreate() {
    Instance = this;
    CountChildren();
}

void EnemyTankCount::OnStart() {
    Instance = this;
    // The total stays fixed while `TankCount` falls: with 5 tanks and 2 destroyed the label reads
    // " 3 / 5".
    HowManyTank = TankCount = object().childCount();
    ShowCount();
}

void EnemyTankCount::ShowCount() {
    if (TextObj) TextObj->Get<Label>()->SetText(Concat(" ", TankCount, " / ", HowManyTank));
}

void EnemyTankCount::UpdateTankCount() {
    ShowCount();
    if (TankCount <= 0) Schedule(&EnemyTankCount::GameComplete, kTankCompletionDelay);
}

void EnemyTankCount::GameComplete() {
    if (PellamCamera::Instance) PellamCamera::Instance->Destroyed = true;
    WinLevel();
}

void EnemyTankCount::AllTankDestroyed() {
    WinLevel();
}

void HerbiDinoLeft::OnCreate() {
    Instance = this;
    Counter = object().childCount();
    RevealCount(HerbiLeftText, Counter);
}

void HerbiDinoLeft::GameOver() {
    if (GameOverAndCompleteHandler::Instance) GameOverAndCompleteHandler::Instance->GameOverFunc();
}

}  // namespace bw
