#pragma once

#include "engine/scene/object.h"

namespace bw {

class EnemyAI;
class Label;

/// For developers: writes a soldier's state on the screen where he stands.
class EnemyUI final : public Component {
public:
    bool show = true;
    Template enUITemplate;  ///< An interface object with four labels.

    Ref<Object> enUI;
    Ref<Label> textUI, morale, suppresion, stamina;

    void EnableDisableUI() { show = !show; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { Destroy(enUI); }

    Ref<EnemyAI> enAI;
};

}  // namespace bw
