/*
 * Keeps a radar marker on the player's next target. Each late frame the guide asks Next for the
 * nearest remaining target of the earliest unfinished stage, moves its own object there, and
 * switches the radar item on or off.
 */
#include "content/level/guide.h"

#include "content/interface/hud_widgets.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

constexpr float kMarkerHeight = 2.7f;

bool IsLeft(const Ref<Object>& target) {
    if (!target || !target->activeInScene()) return false;
    const Ref<CharacterStats> record = target->Get<CharacterStats>();
    // A target without stats counts for as long as it is active in the scene.
    return !record || (record->health > 0 && !record->dead);
}

}  // namespace

Ref<Object> Guide::Next() const {
    if (!player) return nullptr;
    for (const Stage& stage : stages) {
        Ref<Object> nearest;
        float least = kInfinity;
        for (const Ref<Object>& target : stage) {
            // Finished targets get infinity, which is never less than `least`, so a stage of only
            // such targets, or an empty one, falls through to the next.
            const float distance =
                IsLeft(target) ? Distance(target->position(), player->position()) : kInfinity;
            if (distance < least) nearest = target;
            least = std::min(least, distance);
        }
        if (nearest) return nearest;
    }
    return nullptr;
}

void Guide::OnLateFrame() {
    const Ref<Object> target = Next();
    // Next gives none without a player, so testing the target first also guards the player. A
    // hiddenWithin of 0 never hides the marker.
    const bool near = target && Distance(target->position(), player->position()) < hiddenWithin;
    Get<RadarItem>()->SetEnabled(target && !near);
    if (target) object().SetPosition(target->position());
}

Object& BuildGuide(std::vector<Guide::Stage> stages, Object& player) {
    Object& marker = Object::Make("Guide");
    Widgets::MarkOnRadar(marker, Icon::Objective, Theme::kGold).height = kMarkerHeight;
    auto& guide = marker.Add<Guide>();
    guide.stages = std::move(stages);
    guide.player = player;
    return marker;
}

}  // namespace bw
