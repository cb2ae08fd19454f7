/*
 * Bends the progress of a blend, so that a move can ease in and out instead of running evenly. A
 * blend holds a shared pointer to a transformer and passes its progress through Shape, which also
 * accepts an empty pointer. New curves can be written as classes or given as functions.
 */
#pragma once

#include <functional>
#include <memory>

namespace bw {

namespace Vantry::LerpTransformers {

/// Shapes the progress of a blend.
class ILerpTransformer {
public:
    virtual ~ILerpTransformer() = default;
    virtual float Process(float t) const = 0;
};

class DoNothingLerpTransformer final : public ILerpTransformer {
public:
    float Process(float t) const override { return t; }
};

class DelegateLerpTransformer : public ILerpTransformer {
public:
    explicit DelegateLerpTransformer(std::function<float(float)> function) : Function(std::move(function)) {}

    std::function<float(float)> Function;

    // Function must hold something callable: an empty std::function throws std::bad_function_call
    // here.
    float Process(float t) const override { return Function(t); }
};

// Slow at both ends and steepest in the middle: 0.25 gives 0.0625 * 2.5 = 0.156, 0.5 stays 0.5,
// and 0.75 gives 0.844.
class SmoothInOutLerpTransformer final : public DelegateLerpTransformer {
public:
    SmoothInOutLerpTransformer() : DelegateLerpTransformer([](float t) { return t * t * (3 - 2 * t); }) {}
};

/// None does nothing.
using Transformer = std::shared_ptr<const ILerpTransformer>;

inline float Shape(const Transformer& transformer, float t) {
    return transformer ? transformer->Process(t) : t;
}

}  // namespace Vantry::LerpTransformers

}  // namespace bw
