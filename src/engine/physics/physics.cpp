/*
 * Answers ray, sweep and overlap queries on the current world, and changes the rules on which
 * colliders meet. A query refreshes the collider index, lets it offer candidates along a path or
 * in a box, drops those outside the layers or kind asked for, and puts the rest to the exact tests
 * of Volume. FirstHit serves the casts that want the nearest hit, InVolume the overlap queries.
 * Collider serials settle ties and order, so results do not hang on how the index visits.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/simulation.h"

namespace bw {

Object& Hit::bodyObject() const {
    // Only for a hit that a query returned: an empty Hit has no object to refer to.
    return body ? body->object() : *object;
}

namespace Physics {
namespace {

/// Stands in for an endless reach: longer than any world is wide.
constexpr float kLongestReach = 20000;

// Refreshes before handing the index out, so that a query sees what changed since the last one.
const ColliderIndex& CurrentIndex() {
    ColliderIndex& index = Use<Simulation>().index;
    index.Refresh();
    return index;
}

Hit MakeHit(const Proxy& proxy, const Impact& impact) {
    return {proxy.collider, proxy.collider->object(), proxy.body, impact.point,
            impact.normal,  impact.distance};
}

/// Of two hits at one distance the older collider comes first, whatever shape the index has.
bool Nearer(const Hit& a, const Hit& b) {
    return std::pair(a.distance, a.collider->serial()) < std::pair(b.distance, b.collider->serial());
}

/// A straight way for a ray or a shape.
struct Path {
    // Cutting the reach turns the default infinity into a finite length that a direction can be
    // multiplied by.
    Path(const Ray& given, float reach)
        : ray{given.origin, Normalized(given.direction)}, reach(std::min(reach, kLongestReach)) {}

    bool valid() const {
        // Comparisons with NaN are false, so a NaN reach or direction is turned away here like a
        // zero one.
        return reach > 0 && LengthSquared(ray.direction) > 0 && std::isfinite(Length(ray.origin));
    }

    Ray ray;
    float reach;
};

/// `meet` gives the impact on a volume, if any, within the path's whole reach.
std::optional<Hit> FirstHit(const Path& path, Vec3 halfSize, LayerMask layers, Among among, auto&& meet) {
    if (!path.valid()) return std::nullopt;
    std::optional<Hit> first;
    // This copy shrinks with each nearer hit, while `meet` goes on using the path's whole reach.
    float reach = path.reach;
    CurrentIndex().VisitPath(path.ray, halfSize, reach, among, [&](const Proxy& proxy) {
        if (!proxy.IsAmong(layers, among)) return;
        const std::optional<Impact> impact = meet(proxy.volume);
        if (!impact) return;
        const Hit hit = MakeHit(proxy, *impact);
        if (first && !Nearer(hit, *first)) return;
        first = hit;
        reach = hit.distance;
    });
    return first;
}

std::optional<Hit> CastVolume(const Volume& volume, Vec3 direction, float reach, LayerMask layers,
                              Among among) {
    const Path path({volume.center(), direction}, reach);
    return FirstHit(path, volume.bounds().size() * 0.5f, layers, among, [&](const Volume& target) {
        // No farther than the target can lie: a mesh tests every triangle in the box around the sweep.
        const float span = Length(target.bounds().size()) + Length(volume.bounds().size());
        // A target whose centre is 10 away, with box diagonals of 2 and 1, is swept for over 13
        // instead of up to 20000.
        const float useful = std::min(path.reach, Distance(volume.center(), target.bounds().center()) + span);
        return volume.Sweep(path.ray.direction * useful, target);
    });
}

// The box picks the candidates, the exact overlap decides, and the sort by serial gives the order
// of creation.
std::vector<Ref<Collider>> InVolume(const Volume& volume, LayerMask layers, Among among) {
    std::vector<Ref<Collider>> found;
    CurrentIndex().VisitBox(volume.bounds(), among, [&](const Proxy& proxy) {
        if (proxy.IsAmong(layers, among) && volume.Overlaps(proxy.volume)) found.emplace_back(proxy.collider);
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->serial(); });
    return found;
}

Volume Sphere(Vec3 center, float radius) {
    return {{.kind = Form::Kind::Sphere, .radius = radius}, center};
}

// LookAlong points z from one cap to the other, hence axis 2. The height includes the caps:
// centres 2 apart with radius 0.5 make 3.
Volume Capsule(Vec3 capA, Vec3 capB, float radius) {
    return {{.kind = Form::Kind::Capsule,
             .radius = radius,
             .height = Distance(capA, capB) + 2 * radius,
             .axis = 2},
            (capA + capB) * 0.5f,
            LookAlong(capB - capA)};
}

}  // namespace

std::optional<Hit> CastRay(const Ray& ray, float reach, LayerMask layers, Among among) {
    const Path path(ray, reach);
    return FirstHit(path, {}, layers, among,
                    [&](const Volume& target) { return target.MeetRay(path.ray, path.reach); });
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers, Among among) {
    // Equal ends give a reach of 0, which Path rejects, so nothing is hit.
    return CastRay({from, to - from}, Distance(from, to), layers, among);
}

std::vector<Hit> CastRayThrough(const Ray& ray, float reach, LayerMask layers, Among among) {
    const Path path(ray, reach);
    std::vector<Hit> hits;
    if (!path.valid()) return hits;
    // The reach does not shrink here as it does in FirstHit, since colliders behind the nearest
    // are wanted too.
    CurrentIndex().VisitPath(path.ray, {}, path.reach, among, [&](const Proxy& proxy) {
        if (!proxy.IsAmong(layers, among)) return;
        if (const auto impact = proxy.volume.MeetRay(path.ray, path.reach))
            hits.push_back(MakeHit(proxy, *impact));
    });
    std::ranges::sort(hits, Nearer);
    return hits;
}

std::optional<Hit> CastSphere(const Ray& ray, float radius, float reach, LayerMask layers, Among among) {
    return CastVolume(Sphere(ray.origin, radius), ray.direction, reach, layers, among);
}

std::optional<Hit> CastCapsule(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float reach,
                               LayerMask layers, Among among) {
    return CastVolume(Capsule(capA, capB, radius), direction, reach, layers, among);
}

std::vector<Ref<Collider>> InSphere(Vec3 center, float radius, LayerMask layers, Among among) {
    return InVolume(Sphere(center, radius), layers, among);
}

std::vector<Ref<Collider>> InBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Among among) {
    return InVolume({{.kind = Form::Kind::Box, .size = halfSize * 2.0f}, center, rotation}, layers, among);
}

std::vector<Ref<Collider>> InCapsule(Vec3 capA, Vec3 capB, float radius, LayerMask layers, Among among) {
    return InVolume(Capsule(capA, capB, radius), layers, among);
}

void SetLayersMeet(int layerA, int layerB, bool meet) {
    // An unchanged rule ends here and spares refiling every collider.
    if (LayersMeet(layerA, layerB) == meet) return;
    Simulation& simulation = Use<Simulation>();
    // The rule goes in before the refiling, so that colliders are not filed anew under the old
    // one.
    simulation.rules.SetLayersMeet(layerA, layerB, meet);
    simulation.index.RefileAll();
}

bool LayersMeet(int layerA, int layerB) {
    return Use<Simulation>().rules.LayersMeet(layerA, layerB);
}

void IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    Simulation& simulation = Use<Simulation>();
    simulation.rules.Ignore(a, b, ignore);
    simulation.index.Refile(a);
}

}  // namespace Physics
}  // namespace bw
