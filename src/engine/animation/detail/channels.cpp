/*
 * Gives each track of a clip an index into a channel table shared between clips, so that tracks
 * with the same target, aspect and field name meet in one channel.
 */
#include "engine/animation/detail/channels.h"

#include <algorithm>

namespace bw {

WiredClip Wire(ClipPtr clip, std::vector<Channel>& table) {
    WiredClip wired{.clip = std::move(clip)};
    for (const Clip::Track& track : wired.clip->tracks()) {
        const auto known = std::ranges::find_if(table, [&](const Channel& channel) {
            return channel.aspect == track.aspect && channel.target == track.target &&
                   channel.field.name == track.field.name;
        });
        // For a new track this is the table's size, the index it gets below. It must be taken
        // before the push, which can invalidate `known`.
        wired.channels.push_back(static_cast<int>(known - table.begin()));
        if (known == table.end()) table.push_back({track.target, track.aspect, track.field, track.target});
    }
    return wired;
}

}  // namespace bw
