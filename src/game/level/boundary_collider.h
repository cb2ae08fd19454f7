#pragma once

#include "engine/scene/object.h"

namespace bw {

/// On the player: warns him when he touches the edge of the level.
class BoundaryCollider final : public Component {
public:
    Ref<Object> textObj;

    void OnTriggerEnter(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;

    void DisableText();

private:
    void Touch(const Object& other);
};

}  // namespace bw
