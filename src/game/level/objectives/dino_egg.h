#pragma once

#include "game/common/minimap_items.h"

namespace bw {

/// An egg to be shot. Its child 0 is the broken egg, hidden.
class DinoEgg final : public Component {
public:
    void EnableDestroyedEgg() {
        DestroyedEgg->SetParent(nullptr);
        DestroyedEgg->SetActive(true);
        RemoveMinimapItems(object(), MinimapItems::Both);
        object().SetActive(false);
    }

private:
    void OnStart() override { DestroyedEgg = object().child(0); }

    Ref<Object> DestroyedEgg;
};

}  // namespace bw
