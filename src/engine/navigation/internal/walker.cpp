/*
 * Turns an agent's goal into motion. GoTo lays a corridor of polygons; then in a frame Plan picks
 * `wanted` from the corridor's next corners, Advance moves along the mesh or a link, and Show
 * writes the result to the object. The corridor is in mesh coordinates, while position_,
 * destination_ and link_ are in the world's. mesh_ is null off the mesh, and while link_ has
 * entries the corridor already stands at the link's far end.
 */
#include "engine/navigation/internal/walker.h"

namespace bw {
namespace {

constexpr int kCornersAhead = 4;
constexpr float kLinkEntryDistance = 0.4f;
/// Braking never goes below this, so that the last centimetres do not take for ever.
constexpr float kCreepSpeed = 0.15f;
constexpr float kStraightenInterval = 0.5f;
constexpr float kStraightenReach = 30;

Vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

Walker::Walker(PathAgent& agent) : agent(agent) {
    corridor_.init(kLongestPath);
}

MeshPoint Walker::here() const {
    return {corridor_.getFirstPoly(), ToVec(corridor_.getPos())};
}

Vec3 Walker::pathEnd() const {
    return ToVec(corridor_.getTarget());
}

bool Walker::Join(WalkMesh& mesh, Vec3 point) {
    const std::optional<MeshPoint> place = mesh.Nearest(point, kStandingReach);
    if (!place) return false;
    mesh_ = &mesh;
    corridor_.reset(place->polygon, &place->position.x);
    link_.clear();
    ClearPath();
    position_ = mesh.ToGround(place->position);
    Show(0);
    return true;
}

void Walker::Leave() {
    LoseMesh();
    goal_.reset();
}

// goal_ stays, unlike in Leave, so that Rejoin can head for it on the next mesh; without shown_
// Rejoin cannot return early.
void Walker::LoseMesh() {
    mesh_ = nullptr;
    shown_.reset();
    link_.clear();
    Halt();
}

void Walker::Rejoin(WalkMesh& mesh) {
    const Vec3 position = agent.object().position();
    if (shown_ == position) return;
    // Join clears the goal and the velocity, so both are saved first. As goal_ is then empty, GoTo
    // plans anew.
    const std::optional<Vec3> goal = goal_;
    const Vec3 kept = velocity;
    if (!Join(mesh, position)) {
        Leave();
        // Remembered so that the search is not repeated while the object stays put off the mesh.
        shown_ = position;
    } else if (goal) {
        velocity = kept;
        GoTo(*goal);
    }
}

bool Walker::GoTo(Vec3 goal) {
    if (!mesh_) return false;
    if (goal_ == goal) return true;
    const std::optional<MeshPoint> end = mesh_->Nearest(goal, kGoalReach);
    if (!end) return false;
    MeshPath path;
    if (goal_ && end->polygon == goalPolygon_) {  // The way there stays the same.
        // The corridor may stop short of the goal's polygon, hence the nearest point on its last
        // one.
        path = {{corridor_.getPath(), corridor_.getPath() + corridor_.getPathCount()},
                mesh_->NearestOn(corridor_.getLastPoly(), end->position)};
    } else {
        path = mesh_->FindPath(here(), *end);
    }
    corridor_.setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    goal_ = goal;
    goalPolygon_ = end->polygon;
    destination_ = mesh_->ToGround(path.end);
    arrived_ = WithinStopDistance();
    return true;
}

// An agent on a link keeps it and finishes crossing; its corridor restarts at the far end.
void Walker::ClearPath() {
    goal_.reset();
    Halt();
    if (!mesh_) return;
    const MeshPoint place = here();
    corridor_.reset(place.polygon, &place.position.x);
}

float Walker::DistanceLeft() const {
    if (!mesh_ || !goal_) return 0;
    std::vector<Vec3> corners = mesh_->Corners(
        here().position, pathEnd(), {corridor_.getPath(), static_cast<size_t>(corridor_.getPathCount())});
    // With no bend the ground points are compared, so an agent placed exactly on destination_ has
    // 0 left and arrives even with a stopDistance of 0.
    if (corners.size() <= 2 && !onLink()) return Distance(position_, destination_);
    if (onLink()) corners.insert(corners.begin(), mesh_->FromWorld(position_));
    return Route{std::move(corners)}.length();
}

bool Walker::WithinStopDistance() const {
    const float enough = std::max(0.0f, agent.stopDistance);
    return !onLink() && Distance(position_, destination_) <= enough && DistanceLeft() <= enough;
}

void Walker::Plan(float seconds) {
    // Someone who has arrived has only to notice that the stopping distance shrank.
    if (goal_ && mesh_)
        arrived_ =
            (arrived_ && Distance(position_, destination_) <= agent.stopDistance) || WithinStopDistance();
    const bool goes = mesh_ && !stopped && agent.speed > 0 && (hasPath() || onLink());
    if (!goes) return Halt();
    if (onLink()) {
        wanted = Normalized(link_.back() - position_) * agent.speed;
        if (!walking()) link_.pop_back();
        return;
    }

    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags{};
    std::array<dtPolyRef, kCornersAhead> polygons{};
    const int count = corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead,
                                            mesh_->query(), mesh_->filter());
    const Vec3 from = here().position;
    if (count == 0) corners[0] = pathEnd();
    const Vec3 ahead = Flat(corners[0] - from);
    if (count > 0 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && Length(ahead) < kLinkEntryDistance) {
        return BeginLink(polygons[0]);
    }

    endInSight_ = count == 0 || (flags[0] & DT_STRAIGHTPATH_END);
    // The bends after the next corner are left out: 3 m to it, 4 m straight on to the end and a
    // stopDistance of 1 give 6.
    walkLeft_ = std::max(0.0f, Length(ahead) + Length(Flat(pathEnd() - corners[0])) - agent.stopDistance);
    float speed = agent.speed;
    // The limit is the speed from which it can still stop in time: at acceleration 8 with 0.25 m
    // left, 2 m/s.
    if (agent.brakes)
        speed = std::min(speed, std::max(kCreepSpeed, std::sqrt(2 * agent.acceleration * walkLeft_)));
    const Vec3 direction = Normalized(ahead);
    // Right above or below the corner there is no direction; going forward keeps `wanted` from
    // being zero, which would mean standing still.
    wanted = (direction == Vec3{} ? agent.object().forward() : direction) * speed;
    if (count > 1) Straighten(corners[1], seconds);
}

// The search goes by the middles of polygon edges, which leaves needless bends in open ground.
void Walker::Straighten(Vec3 farCorner, float seconds) {
    sinceStraightened_ += seconds;
    if (sinceStraightened_ < kStraightenInterval) return;
    sinceStraightened_ = 0;
    const float reach = std::min(kStraightenReach, Length(Flat(farCorner - here().position)));
    corridor_.optimizePathVisibility(&farCorner.x, reach, mesh_->query(), mesh_->filter());
}

void Walker::BeginLink(dtPolyRef link) {
    std::array<dtPolyRef, 2> polygons{};
    Vec3 start, end;
    if (corridor_.moveOverOffmeshConnection(link, polygons.data(), &start.x, &end.x, mesh_->query())) {
        link_ = {mesh_->ToGround(end), mesh_->ToGround(start)};
    } else {
        ClearPath();
    }
}

void Walker::CrossLink(float seconds) {
    velocity = wanted;
    // Moves in a straight line at full speed; the corridor is not touched, as BeginLink has
    // already moved it across.
    position_ = MoveToward(position_, link_.back(), agent.speed * seconds);
    if (position_ == link_.back()) link_.pop_back();
    if (!onLink()) velocity = Flat(velocity);
}

bool Walker::IsClear(Vec3 offset) const {
    const MeshPoint from = here();
    const Vec3 to = from.position + offset;
    dtRaycastHit hit{};
    mesh_->query()->raycast(from.polygon, &from.position.x, &to.x, mesh_->filter(), 0, &hit);
    // Detour gives the share of the way to the first wall, or a huge number without one. A failed
    // ray leaves 0 and counts as blocked.
    return hit.t >= 1;
}

void Walker::Slide(Vec3 offset) {
    const Vec3 to = here().position + offset;
    // Stops at walls or slides along them, so the place reached may differ from `to`; position_ is
    // therefore read back from the corridor.
    corridor_.movePosition(&to.x, mesh_->query(), mesh_->filter());
    position_ = mesh_->ToGround(here().position);
}

void Walker::Advance(Vec3 steering, Vec3 shove, float seconds) {
    if (onLink()) return CrossLink(seconds);

    // Avoidance knows nothing of walls, and giving way into one could hold an agent there for good.
    constexpr float kWallSeconds = 0.1f;
    if (steering != wanted && !IsClear(steering * kWallSeconds)) steering = wanted;
    if (shove != Vec3{} && !IsClear(shove)) shove = {};

    velocity = MoveToward(velocity, steering, agent.acceleration * seconds);
    const Vec3 rest = Flat(pathEnd() - here().position);
    constexpr float kNearEnough = 0.011f;  // Detour no longer reports a corner this near.
    // This frame would reach or pass the end: at 3.5 m/s and 0.02 s it covers 0.07 m, so with 0.05
    // m left it goes straight onto it.
    if (endInSight_ && Length(rest) <= std::max(kNearEnough, Length(velocity) * seconds)) {
        Slide(rest);
        position_ = destination_;
    } else {
        Slide(velocity * seconds + shove);
    }
    arrived_ = WithinStopDistance();
    if (arrived_) Halt();
}

void Walker::Show(float seconds) {
    Object& object = agent.object();
    Quat rotation = object.rotation();
    if (agent.turnsObject && Normalized(Flat(velocity)) != Vec3{}) {
        rotation = TurnToward(rotation, LookAlong(Flat(velocity)), agent.turnSpeed * seconds);
    }
    object.Place(position_, rotation);
    // Read back rather than copied from position_, because Rejoin compares it exactly with what
    // the object reports.
    shown_ = object.position();
}

}  // namespace bw
