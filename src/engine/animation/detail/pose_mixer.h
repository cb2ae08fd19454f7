#pragma once

#include <span>
#include <vector>

#include "engine/animation/detail/channels.h"

namespace bw {

class Parameters;
struct Skeleton;

/// Blends clips, layer over layer, into the objects of one tree. Each frame: Add the clips of a layer,
/// CloseLayer, and after the last layer Write.
class PoseMixer {
public:
    /// For each channel, whether a layer may change it. An empty mask allows all.
    using Mask = std::vector<std::uint8_t>;

    /// Finds the targets of the channels that are new since the last call, and notes their rest values.
    void Bind(Object& root, std::span<const Channel> channels, const Skeleton* skeleton);
    /// Allows the channels of the named objects, of all below them, and of parameters.
    Mask MaskOf(Object& root, const std::vector<std::string>& names) const;

    /// The weights of a layer add up to at most 1; the layers below make up the rest.
    void Add(const WiredClip& wired, float time, float weight, const Mask& mask = {});
    void CloseLayer();

    /// What becomes of a channel once no clip has a say in it. Either way it is then left alone, except
    /// that the bones of a skeleton are kept at rest.
    enum class Release { ToRest, AsItIs };
    void Write(std::span<const Channel> channels, Release release, Parameters* parameters = nullptr);

private:
    struct Slot {
        Vec4 sum;         ///< Of the open layer's weighted values.
        float cover = 0;  ///< Of its weights.
        bool isRotation = false;
        bool isBone = false;
        bool driven = false;
        bool wasDriven = false;
        Vec4 value;
        Vec4 rest;
        Ref<Object> target;
    };

    std::vector<Slot> slots_;
};

}  // namespace bw
