#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"

namespace bw {

/// Plays named clips on its object and those below it, without a graph.
///
/// A clip that has ended holds its last pose and no longer counts as playing. Asking for a clip that
/// already plays does not restart it. Hiding the object stops everything. An unknown name is warned
/// about once and changes nothing.
class ClipPlayer final : public Animated {
public:
    /// The clip that starts whenever the player is enabled with nothing playing; none when empty.
    std::string playOnEnable;

    ClipPlayer();
    ~ClipPlayer() override;

    /// Under the clip's own name, and with its own ending unless one is given.
    ClipPlayer& Add(ClipPtr clip);
    ClipPlayer& Add(ClipPtr clip, Ending ending);
    bool Has(std::string_view clip) const;

    /// Cuts to the clip. Its first pose shows in this frame.
    void Play(std::string_view clip) { FadeTo(clip, 0); }
    void FadeTo(std::string_view clip, float seconds = 0.3f);
    /// Fades the clip in to `weight`, over whatever else plays; the next Play or FadeTo ends that.
    void Overlay(std::string_view clip, float weight, float seconds = 0.3f);
    /// Plays the clip once the current one and those queued before have ended. Play and FadeTo of another
    /// clip empty the queue.
    void Enqueue(std::string_view clip);
    /// The pose stays as it is.
    void Stop();

    /// Also while it fades in or out.
    bool IsPlaying(std::string_view clip) const;
    bool playing() const;

    // In seconds; 0 for an unknown clip.
    float Length(std::string_view clip) const;
    /// Time since a playing clip began, at its speed.
    float Time(std::string_view clip) const;
    /// Moves a playing clip on or back, passing no cue.
    void SetTime(std::string_view clip, float seconds);
    /// Not below 0.
    void SetSpeed(std::string_view clip, float speed);

private:
    struct Run;

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds) override;

    std::unique_ptr<Run> run_;
};

}  // namespace bw
