/*
 * Blends named clips by weight, without a graph. Play, FadeTo, Overlay and the queue all end in
 * Run::Lead, which makes one clip the lead; its weight rises and the others shrink in proportion,
 * so from the first lead on the weights add up to 1. Advance then starts a queued clip if due,
 * moves the fade and the playheads, writes the pose and calls the cues, in that order.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <deque>

#include "engine/animation/detail/playhead.h"
#include "engine/animation/detail/pose_mixer.h"
#include "engine/core/log.h"

namespace bw {

struct ClipPlayer::Run {
    struct Entry {
        WiredClip wired;
        Ending ending;
        float speed = 1;
        float weight = 0;  ///< A clip that has ended keeps its weight, so the next can fade from its pose.
        bool running = false;
        Playhead playhead;

        const Clip& clip() const { return *wired.clip; }
    };

    std::vector<Channel> channels;
    // A deque, because `lead`, `queue` and `moved` point into it and adding at the end leaves such
    // pointers valid.
    std::deque<Entry> entries;
    std::deque<Entry*> queue;
    std::vector<Entry*> moved;  ///< In this step.
    PoseMixer mixer;

    // The clip last asked for. Its weight rises to `goal`, and the others give way in proportion.
    Entry* lead = nullptr;
    float goal = 1;
    float fadeSeconds = 0;

    Entry* Find(std::string_view name) {
        const auto found = std::ranges::find(
            entries, name, [](const Entry& entry) -> const std::string& { return entry.clip().name(); });
        return found == entries.end() ? nullptr : &*found;
    }

    Entry* Require(std::string_view name, const Object& owner) {
        Entry* entry = Find(name);
        if (!entry) Log::WarningOnce(owner.Path(), " has no clip \"", name, "\"");
        return entry;
    }

    void Lead(Entry& entry, float weight, float seconds) {
        // A clip that still runs, even while fading out, goes on from where it is; one that ended
        // or was stopped begins again.
        if (!entry.running) entry.playhead = {};
        entry.running = true;
        const bool first = !lead;
        lead = &entry;
        goal = Saturate(weight);
        fadeSeconds = seconds;
        if (first) {
            // With no earlier clip to share with, the first takes full weight at once, whatever
            // weight or fade was asked for.
            RaiseLead(1);
        } else if (seconds <= 0) {
            RaiseLead(goal);
        }
    }

    // Only ever raises, so a lead already above its goal stays there. That also keeps the divisor
    // above 0. Raising the lead from 0.2 to 0.6 gives `kept` = 0.4 / 0.8 = 0.5, so another clip at
    // 0.8 drops to 0.4 and the sum stays 1.
    void RaiseLead(float weight) {
        if (weight <= lead->weight) return;
        const float kept = (1 - weight) / (1 - lead->weight);
        for (Entry& entry : entries) {
            entry.weight = &entry == lead ? weight : entry.weight * kept;
            // A clip faded out entirely stops, and so starts from its beginning when next asked
            // for.
            if (entry.weight == 0) entry.running = false;
        }
    }

    void ShowPose(Object& root) {
        // Asked for at every step, as Add may have lengthened the channel table since the last
        // one.
        mixer.Bind(root, channels, nullptr);
        // Goes by weight and not by `running`, so ended clips go on holding their last pose in the
        // blend.
        for (const Entry& entry : entries) {
            if (entry.weight > 0)
                mixer.Add(entry.wired, entry.playhead.TimeIn(entry.clip(), entry.ending), entry.weight);
        }
        mixer.CloseLayer();
        mixer.Write(channels, PoseMixer::Release::AsItIs);
    }
};

ClipPlayer::ClipPlayer() : run_(std::make_unique<Run>()) {}
ClipPlayer::~ClipPlayer() = default;

ClipPlayer& ClipPlayer::Add(ClipPtr clip) {
    // Read before the call, since there the clip is moved away.
    const Ending ending = clip->ending();
    return Add(std::move(clip), ending);
}

ClipPlayer& ClipPlayer::Add(ClipPtr clip, Ending ending) {
    run_->entries.push_back({Wire(std::move(clip), run_->channels), ending});
    return *this;
}

bool ClipPlayer::Has(std::string_view clip) const {
    return run_->Find(clip) != nullptr;
}

void ClipPlayer::FadeTo(std::string_view clip, float seconds) {
    Run::Entry* entry = run_->Require(clip, object());
    if (!entry) return;
    // Asking again for the clip that leads keeps what is queued behind it.
    if (entry != run_->lead) run_->queue.clear();
    run_->Lead(*entry, 1, seconds);
}

// Unlike FadeTo it leaves the queue alone.
void ClipPlayer::Overlay(std::string_view clip, float weight, float seconds) {
    if (Run::Entry* entry = run_->Require(clip, object())) run_->Lead(*entry, weight, seconds);
}

void ClipPlayer::Enqueue(std::string_view clip) {
    if (Run::Entry* entry = run_->Require(clip, object())) run_->queue.push_back(entry);
}

void ClipPlayer::Stop() {
    // Weights and lead stay, so a later fade starts from the pose left standing.
    for (Run::Entry& entry : run_->entries) entry.running = false;
    run_->queue.clear();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    const Run::Entry* entry = run_->Find(clip);
    return entry && entry->running;
}

bool ClipPlayer::playing() const {
    // A waiting clip counts, or Advance would return before it could start one.
    return !run_->queue.empty() || std::ranges::any_of(run_->entries, &Run::Entry::running);
}

float ClipPlayer::Length(std::string_view clip) const {
    const Run::Entry* entry = run_->Find(clip);
    return entry ? entry->clip().length() : 0;
}

float ClipPlayer::Time(std::string_view clip) const {
    const Run::Entry* entry = run_->Find(clip);
    return entry && entry->running ? static_cast<float>(entry->playhead.progress()) * entry->clip().length()
                                   : 0;
}

void ClipPlayer::SetTime(std::string_view clip, float seconds) {
    if (Run::Entry* entry = run_->Require(clip, object())) {
        // The playhead counts in clip lengths: 0.6 seconds into a clip of 1.2 is 0.5. On a clip
        // that is not running the time does not last, as Lead resets the playhead.
        entry->playhead.JumpTo(std::max(seconds, 0.0f) / entry->clip().length());
    }
}

void ClipPlayer::SetSpeed(std::string_view clip, float speed) {
    if (Run::Entry* entry = run_->Require(clip, object())) entry->speed = std::max(speed, 0.0f);
}

void ClipPlayer::OnEnabled() {
    Animated::OnEnabled();
    // If only the component was switched off, its clips still count as running and carry on
    // instead.
    if (!playOnEnable.empty() && !playing()) Play(playOnEnable);
}

void ClipPlayer::OnDisabled() {
    if (!object().activeInScene()) Stop();
}

void ClipPlayer::Advance(float seconds) {
    if (!playing()) return;
    Run& run = *run_;
    // Waits for the lead alone, not for other clips still running. A lead that loops or bounces
    // does not end by itself, so the queue waits until it is stopped or replaced.
    if (!run.queue.empty() && !(run.lead && run.lead->running)) {
        run.Lead(*run.queue.front(), 1, 0);
        run.queue.pop_front();
    }
    // `lead` cannot be null here: a running clip was once led, and otherwise the queue has just
    // supplied one. A fade covers a full weight of 1 in `fadeSeconds`, so going from 0.5 to 1
    // takes half that time.
    if (run.fadeSeconds > 0) run.RaiseLead(MoveToward(run.lead->weight, run.goal, seconds / run.fadeSeconds));

    run.moved.clear();
    for (Run::Entry& entry : run.entries) {
        if (!entry.running) continue;
        entry.playhead.Advance(static_cast<double>(seconds) * entry.speed / entry.clip().length());
        entry.running = entry.ending != Ending::Hold || entry.playhead.progress() < 1;
        // Listed even if it has just ended, so that cues at its very end are still called. Cues
        // may change `running`, but not this list.
        run.moved.push_back(&entry);
    }
    // A clip shorter than its fade still ends on its own last pose.
    if (!run.lead->running) run.RaiseLead(run.goal);
    run.ShowPose(object());
    // Last, so that a cue at the end of a clip finds it over and can play it, or another, anew.
    for (const Run::Entry* entry : run.moved) entry->playhead.CallCues(entry->clip(), entry->ending, *this);
}

}  // namespace bw
