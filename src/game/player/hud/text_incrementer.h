#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Label;

/// The number on the head-shot panel. It sits on the label, whose parent is the panel; it counts to 35,
/// a step a frame, and then hides the panel.
class TextIncrementer final : public Component {
public:
    static inline Ref<TextIncrementer> Instance;

    std::vector<Ref<Object>> BulletHolesObjs;  ///< Three; shown at 10, 20 and 30.

    void Reset();
    void DeactiveHeadShootObj();

private:
    void OnStart() override;
    void OnFrame() override;

    Routine Count();

    Ref<Label> TextObj;
    int i = 0;
    bool RunLoop = true;
};

}  // namespace bw
