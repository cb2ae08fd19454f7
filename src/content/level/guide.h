#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// The marker that says where to go next. It stands on the nearest target of the first stage that has any
/// left. A target is done with once it is dead, hidden or destroyed.
class Guide final : public Component {
public:
    using Stage = std::vector<Ref<Object>>;

    std::vector<Stage> stages;
    Ref<Object> player;
    /// Metres. Nearer than this the target is plain to see, and its marker would stand high over the view.
    float hiddenWithin = 0;

    /// None when all are done with.
    Ref<Object> Next() const;

private:
    void OnLateFrame() override;
};

Object& BuildGuide(std::vector<Guide::Stage> stages, Object& player);

}  // namespace bw
