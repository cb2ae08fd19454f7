/*
 * Builds a cover at each standing of each entry and makes it known to the level: its name, its
 * slots on the plan and its PlayerCover in the level's `hud` list. The length is settled and
 * checked before the cover is built.
 */
#include "content/level/cover.h"

#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "game/soldiers/behaviours/cover_position.h"

namespace bw::Topics {
namespace {

constexpr float kShortest = 1.5f, kLongest = 20;

constexpr Word<CoverKind> kKinds[] = {{"sandbags", CoverKind::Sandbags},
                                      {"low-wall", CoverKind::LowWall},
                                      {"high-wall", CoverKind::HighWall},
                                      {"crates", CoverKind::Crates}};

// Slots on both sides are marked one by one, so the plan can report a side that cannot be got to.
// The positions are read from the slots' objects, so the cover must already stand in its place.
void MarkSlots(LevelBuild& level, const Value& entry, const CoverPosition& offer) {
    for (const auto* side : {&offer.FrontPositions, &offer.BackPositions}) {
        for (const CoverSlot& slot : *side) {
            level.Mark(PlanMark::Kind::CoverSlot, entry, slot->positionObject->position(),
                       slot->positionObject);
        }
    }
}

}  // namespace

void Cover(LevelBuild& level, const Value& value) {
    for (const Value& entry : value.Items()) {
        const CoverKind kind = entry["kind"].Choice(kKinds);
        for (const Standing& standing : ReadStandings(entry)) {
            // The stretch of a line goes before `length`. A line from (0, 0) to (6, 0) gives a
            // cover of 6 metres; a stretch of over 20 fails and needs a point in between.
            const float length =
                standing.length > 0 ? standing.length : entry["length"].Positive(CoverShape{}.length);
            if (length < kShortest || length > kLongest)
                entry.Fail("a cover must be from 1.5 to 20 metres long");
            Object& cover = level.Put(BuildCover(kind, length), standing.position, standing.yaw);
            const CoverPosition& offer = *cover.Get<CoverPosition>();
            level.Name(entry, cover);
            MarkSlots(level, entry, offer);
            level.hud.push_back(offer.PlayerCover);
        }
    }
}

}  // namespace bw::Topics
