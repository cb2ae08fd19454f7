/*
 * Moves an objective chain along by checks made at the start and on later frames. Manhunt and
 * Demolition report to the PointCollision beside them, while ChainGate and Usher act on their
 * targets directly and then switch themselves off.
 */
#include "content/missions/objectives/chain_helpers.h"

#include "content/missions/companions/civilians.h"
#include "engine/scene/clock.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

constexpr float kUsherSeconds = 0.55f;
constexpr float kUsherPace = 2.4f;

// An empty reference counts as dead, which lets OnStart dereference the victim after this check.
// Without CharacterStats he is taken for the scientist.
bool IsDead(Ref<Object> victim) {
    if (!victim) return true;
    const Ref<CharacterStats> record = victim->Get<CharacterStats>();
    return record ? EnemyKillBookkeeping::IsCorpse(*record) : IsScientistDead(*victim);
}

}  // namespace

void ChainGate::OnFrame() {
    if (!std::ranges::all_of(ticks, [](const Ref<Object>& tick) { return tick->active(); })) return;
    firstPoint->SetActive(true);
    SetEnabled(false);
}

void Manhunt::OnStart() {
    if (IsDead(victim)) return Get<PointCollision>()->BulletHitObjective();
    object().AttachTo(*victim);
    if (const Ref<CharacterStats> record = victim->Get<CharacterStats>()) record->MainObjective = true;
}

void Demolition::OnStart() {
    model->Tanker = true;
}

void Demolition::OnFrame() {
    if (!model->object().active()) Get<PointCollision>()->MainFunctionality(model->object());
}

void Usher::OnFrame() {
    const Vec3 place = Flat(object().position()) + kUp * player->position().y;
    // At 2.4 a second for about 0.55 seconds he is drawn some 1.3 units at most. The height is his
    // own.
    player->SetPosition(MoveToward(player->position(), place, kUsherPace * Clock::FrameTime()));
    seconds_ += Clock::FrameTime();
    if (seconds_ > kUsherSeconds) SetEnabled(false);
}

}  // namespace bw
