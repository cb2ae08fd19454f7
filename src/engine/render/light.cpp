/*
 * Keeps a light on the stage's list from when it is enabled until it is disabled.
 */
#include "engine/render/light.h"

#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace bw {

void Light::OnEnabled() {
    Use<Stage>().lights.push_back(this);
}

void Light::OnDisabled() {
    std::erase(Use<Stage>().lights, this);
}

}  // namespace bw
