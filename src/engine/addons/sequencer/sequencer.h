#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Plays a cutscene from its beginning each time it is enabled, by switching objects on and off in scaled
/// time. What they then do (a camera path, a clip, a caption) is their own affair.
class Sequencer final : public Component {
public:
    /// The object is on from `from` to `until`. It is switched on even when one frame passes both.
    struct Span {
        Ref<Object> object;
        float from = 0;
        float until = kInfinity;
    };

    std::vector<Span> spans;

    /// Everything stays as it is.
    void Stop() { playing_ = false; }
    /// False once the last span has begun and the last that ends has ended.
    bool playing() const { return playing_; }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnFrame() override;

    /// Makes the switches that are due after `before`, up to the present time.
    void SwitchSince(float before);

    float time_ = 0;
    bool playing_ = false;
};

}  // namespace bw
