#pragma once

#include <vector>

#include "engine/scene/object.h"

// Small components that keep a chain in order, whatever the player does first.
namespace bw {

class ModelDestroy;

/// Shows the chain's first point once the objectives before it are ticked off. Any sooner, its last point
/// could end the level with those still open.
class ChainGate final : public Component {
public:
    std::vector<Ref<Object>> ticks;
    Ref<Object> firstPoint;

private:
    void OnFrame() override;
};

/// On a point that asks for a man's death. It hands the point to him only when its turn has come, since his
/// killer would otherwise move the chain on too early; if he is dead by then, it completes the point.
class Manhunt final : public Component {
public:
    Ref<Object> victim;  ///< A soldier or the scientist.

private:
    void OnStart() override;
};

/// On a point that asks for a model's destruction. Shots harm the model only from the point's turn on, as
/// they complete whichever point is current; a rocket or a bomb may have come sooner.
class Demolition final : public Component {
public:
    Ref<ModelDestroy> model;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// When it is shown it draws the player onto its own place, so that his hands meet what he works at.
class Usher final : public Component {
public:
    Ref<Object> player;

private:
    void OnFrame() override;

    float seconds_ = 0;
};

}  // namespace bw
