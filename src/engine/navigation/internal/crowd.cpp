/*
 * Moves a world's walkers over its navigation mesh once a frame and keeps them from running into
 * each other. Animate first plans for each walker and records it in figures_, then steers from
 * those records, so a walker that has already moved looks to the others as it did before.
 * FindNeighbours fills neighbours_ for one figure, and Steer and Shove read that list, so it must
 * run before both.
 */
#include "engine/navigation/internal/crowd.h"

#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr int kMostNeighbours = 6;
constexpr float kNeighbourReach = 3.5f;
/// Agents farther apart in height are on different floors.
constexpr float kFloorHeight = 1.8f;
constexpr float kLookAheadSeconds = 1.5f;

constexpr dtObstacleAvoidanceParams kAvoidance{.velBias = 0.5f,
                                               .weightDesVel = 2,
                                               .weightCurVel = 0.75f,
                                               .weightSide = 0.75f,
                                               .weightToi = 2.5f,
                                               .horizTime = kLookAheadSeconds,
                                               .adaptiveDivs = 7,
                                               .adaptiveRings = 2,
                                               .adaptiveDepth = 3};

/// Whether something at `offset` comes within `room` soon, when one closes on it at `velocity`.
bool OnCollisionCourse(Vec3 offset, Vec3 velocity, float room) {
    const float closing = Dot(offset, velocity);
    if (closing <= 0) return false;
    // The time of closest approach, capped. An offset of 4 closed at 2 gives 8 / 4 = 2 s, cut to
    // 1.5 s; by then 3 are covered and 1 is left, which is a collision if room is 1.2. A positive
    // dot product also means that the velocity is not zero.
    const float seconds = std::min(closing / LengthSquared(velocity), kLookAheadSeconds);
    return Distance(offset, velocity * seconds) < room;
}

}  // namespace

Crowd::Crowd() : Service(Order::Navigation) {
    avoidance_.init(kMostNeighbours, 1);
}

void Crowd::SetMesh(std::unique_ptr<WalkMesh> mesh) {
    // The walkers are told while the old mesh still exists, as the assignment below destroys it.
    for (Walker* walker : walkers_) mesh ? walker->LoseMesh() : walker->Leave();
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    for (Walker* walker : walkers_) walker->Rejoin(*mesh_);
}

// The crowd keeps a bare pointer, so a walker must be removed before it is destroyed.
void Crowd::Add(Walker& walker) {
    walkers_.push_back(&walker);
    if (mesh_) walker.Rejoin(*mesh_);
}

void Crowd::Remove(Walker& walker) {
    std::erase(walkers_, &walker);
    walker.Leave();
}

void Crowd::Animate() {
    const float seconds = Clock::FrameTime();
    if (!mesh_ || seconds <= 0) return;

    figures_.clear();
    for (Walker* walker : walkers_) {
        walker->Rejoin(*mesh_);
        walker->Plan(seconds);
        // Walkers off the mesh are neither moved nor seen by the others this frame.
        if (!walker->onMesh()) continue;
        figures_.push_back(
            {walker->position(), walker->agent.radius, walker->velocity, walker->wanted, walker});
    }
    // FindNeighbours relies on this order. From here on figures_ must not change, because
    // neighbours_ points into it.
    std::ranges::stable_sort(figures_, {}, [](const Figure& figure) { return figure.position.x; });

    for (size_t i = 0; i < figures_.size(); ++i) {
        const Figure& figure = figures_[i];
        // Those who stand cost no search, but remain in figures_ as obstacles.
        if (!figure.walker->walking()) continue;
        FindNeighbours(i);
        figure.walker->Advance(Steer(figure), Shove(figure, seconds), seconds);
    }
    // Last, so that the rays to the ground above have no moved colliders to catch up with.
    for (const Figure& figure : figures_) {
        if (figure.wanted != Vec3{}) figure.walker->Show(seconds);
    }
}

void Crowd::FindNeighbours(size_t index) {
    const Figure& figure = figures_[index];
    neighbours_.clear();
    const auto inStrip = [&](const Figure& other) {
        const Vec3 offset = other.position - figure.position;
        if (std::abs(offset.y) < kFloorHeight && LengthSquared(offset) < kNeighbourReach * kNeighbourReach) {
            neighbours_.push_back(&other);
        }
        // The result says whether to search on, not whether the figure was added. From x = 0, with
        // others at 1, 3, 4 and 6, the search ends at 4 and never looks at 6.
        return std::abs(offset.x) < kNeighbourReach;
    };
    for (size_t i = index + 1; i < figures_.size() && inStrip(figures_[i]);) ++i;
    for (size_t i = index; i > 0 && inStrip(figures_[i - 1]);) --i;

    if (neighbours_.size() <= kMostNeighbours) return;
    std::ranges::stable_sort(neighbours_, {}, [&](const Figure* other) {
        return LengthSquared(other->position - figure.position);
    });
    neighbours_.resize(kMostNeighbours);
}

Vec3 Crowd::Steer(const Figure& figure) {
    avoidance_.reset();
    bool threatened = false;
    for (const Figure* other : neighbours_) {
        const Vec3 offset = Flat(other->position - figure.position);
        const float room = figure.radius + other->radius;
        if (Length(offset) - room > figure.walker->walkLeft()) continue;  // It stops short of that one.
        threatened |= OnCollisionCourse(offset, figure.wanted - other->velocity, room);
        avoidance_.addCircle(&offset.x, other->radius, &other->velocity.x, &other->wanted.x);
    }
    // With nobody in the way the costly sampling is skipped.
    if (!threatened) return figure.wanted;

    // The circles were added as offsets from this figure, so it stands at the origin itself.
    const Vec3 origin;
    Vec3 chosen;
    avoidance_.sampleVelocityAdaptive(&origin.x, figure.radius, Length(figure.wanted), &figure.velocity.x,
                                      &figure.wanted.x, &chosen.x, &kAvoidance);
    // It never quite gives up, so that two who meet in a doorway squeeze past each other.
    constexpr float kLeastProgress = 0.25f;
    const float progress = Dot(chosen, figure.wanted) / LengthSquared(figure.wanted);
    // If wanted has length 2 and chosen goes 0.2 along it, progress is 0.4 / 4 = 0.1; adding 0.15
    // of wanted lifts it to 0.25.
    return chosen + figure.wanted * std::max(0.0f, kLeastProgress - progress);
}

// Only walkers give way, and only sideways: whoever stands keeps its place and blocks nobody for good.
Vec3 Crowd::Shove(const Figure& figure, float seconds) const {
    constexpr float kShoveRate = 8;
    Vec3 shove;
    for (const Figure* other : neighbours_) {
        const Vec3 away = Flat(figure.position - other->position);
        const float overlap = figure.radius + other->radius - Length(away);
        if (overlap <= 0) continue;
        Vec3 aside = Normalized(Across(away, figure.wanted));
        // Straight in line there is no sideways part. The order in figures_ then gives the pair
        // opposite signs, so two with the same heading step to different sides.
        if (aside == Vec3{}) aside = Normalized(Cross(kUp, figure.wanted)) * (&figure < other ? 1.0f : -1.0f);
        shove += aside * std::min(overlap, figure.walker->walkLeft());
    }
    // The cap on time keeps a long frame from overshooting: an overlap of 0.2 moves at most 0.2 *
    // 8 / 8 = 0.2.
    return LimitLength(shove * kShoveRate, Length(figure.wanted)) * std::min(seconds, 1 / kShoveRate);
}

}  // namespace bw
