#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer_mask.h"

namespace bw {

/// The layer that queries skip unless their mask names it.
inline constexpr int kUnqueriedLayer = 2;
inline constexpr LayerMask kQueriedLayers = LayerMask::AllBut({kUnqueriedLayer});

/// Which colliders of its layers a query sees. See Collider for what scenery is.
enum class Among { All, Solids, Scenery };

/// Where a ray or a cast shape met a collider.
struct Hit {
    Ref<Collider> collider;
    Ref<Object> object;   ///< The collider's own.
    Ref<RigidBody> body;  ///< The nearest at or above it, or none.
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< How far the ray or shape travelled.

    /// What was struck as a whole: the body's object, or else the collider's own.
    Object& bodyObject() const;
};

/// Queries and rules of the current world's physics. Queries see every change at once. Rays and casts
/// normalise their direction (a zero one hits nothing) and ignore a collider they start inside.
namespace Physics {

inline const Vec3 kGravity{0, -9.81f, 0};

std::optional<Hit> CastRay(const Ray& ray, float reach = kInfinity, LayerMask layers = kQueriedLayers,
                           Among among = Among::All);
std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers = kQueriedLayers, Among among = Among::All);
/// One hit for each collider, the nearest first.
std::vector<Hit> CastRayThrough(const Ray& ray, float reach = kInfinity, LayerMask layers = kQueriedLayers,
                                Among among = Among::All);
std::optional<Hit> CastSphere(const Ray& ray, float radius, float reach = kInfinity,
                              LayerMask layers = kQueriedLayers, Among among = Among::All);
/// `capA` and `capB` are the centres of the capsule's caps.
std::optional<Hit> CastCapsule(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float reach = kInfinity,
                               LayerMask layers = kQueriedLayers, Among among = Among::All);

// The colliders that touch a volume, each once, in the order they were made.
std::vector<Ref<Collider>> InSphere(Vec3 center, float radius, LayerMask layers = kQueriedLayers,
                                    Among among = Among::All);
std::vector<Ref<Collider>> InBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                 LayerMask layers = kQueriedLayers, Among among = Among::All);
std::vector<Ref<Collider>> InCapsule(Vec3 capA, Vec3 capB, float radius, LayerMask layers = kQueriedLayers,
                                     Among among = Among::All);

/// Whether colliders on two layers make contacts and trigger notices. All do unless told otherwise, and
/// the choice outlives a scene.
void SetLayersMeet(int layerA, int layerB, bool meet);
bool LayersMeet(int layerA, int layerB);
/// Lets two colliders pass through each other unnoticed, also after either was hidden.
void IgnorePair(const Collider& a, const Collider& b, bool ignore = true);

}  // namespace Physics
}  // namespace bw
