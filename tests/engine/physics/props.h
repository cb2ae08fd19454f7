#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "support/world_test.h"

/// Plain things to build small physical worlds from.
namespace bw::Props {

/// As far from the origin as any place in the game.
inline const Vec3 kFarAway{2881, -0.665f, 1251};

inline Object& At(std::string name, Vec3 position) {
    Object& object = Object::Make(std::move(name));
    object.SetPosition(position);
    return object;
}

inline BoxShape& Block(Vec3 center, Vec3 size = Vec3{1}, std::string name = "block") {
    return At(std::move(name), center).Add<BoxShape>(size);
}

/// A slab whose top lies at `top`.
inline BoxShape& Floor(Vec3 top = {}, float side = 60) {
    return Block(top - kUp * 0.5f, {side, 1, side}, "floor");
}

inline RigidBody& Ball(Vec3 position, float radius = 0.5f, float mass = 1) {
    Object& ball = At("ball", position);
    ball.Add<SphereShape>(radius);
    return ball.Add<RigidBody>(mass);
}

inline RigidBody& Crate(Vec3 position) {
    return Block(position, Vec3{1}, "crate").object().Add<RigidBody>();
}

/// Level ground of one-metre squares, centred on its object.
inline std::shared_ptr<const CollisionMesh> Grid(std::uint32_t squares) {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    const std::uint32_t row = squares + 1;
    for (std::uint32_t i = 0; i < row * row; ++i) {
        positions.push_back(Vec3(i % row, 0, i / row) - Vec3(squares, 0, squares) / 2.0f);
        if (i % row == squares || i / row == squares) continue;
        indices.insert(indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
    return MakeCollisionMesh(positions, indices);
}

using Lines = std::vector<std::string>;

/// Notes the trigger and contact notices that its object gets.
struct Witness final : Component {
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.object().name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.object().name()); }
    void OnContactBegin(const Contact& contact) override {
        lines.push_back("begin " + contact.other.object().name());
        firstPoint = contact.points.at(0);
        impactVelocity = contact.relativeVelocity;
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& contact) override {
        lines.push_back("end " + contact.other.object().name());
    }

    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
    int stays = 0;
    ContactPoint firstPoint;
    Vec3 impactVelocity;
};

/// Runs a function at every physics step.
struct EachStep final : Component {
    explicit EachStep(std::function<void()> action) : action(std::move(action)) {}
    void OnPhysicsStep() override { action(); }

    std::function<void()> action;
};

}  // namespace bw::Props
