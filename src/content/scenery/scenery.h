#pragma once

#include <span>
#include <string_view>

#include "engine/scene/object.h"

namespace bw {

class PieceBuilder;

/// Which one of a kind. A piece stands on the ground about its origin and faces +z; a long one runs along x.
struct SceneryForm {
    Vec3 size;        ///< In metres. A 0 takes the kind's usual measure.
    int variant = 0;  ///< Any number from 0 gives another look; the first few differ most.
};

struct SceneryKind {
    std::string_view name;
    Vec3 usualSize;
    /// Gets the form with every measure filled in.
    void (*shape)(PieceBuilder& piece, const SceneryForm& form);
    /// Adds what is not a mesh or a collider; most kinds have none.
    void (*equip)(Object& root, const SceneryForm& form) = nullptr;
    /// The shape is drawn at the usual size, and stretched to the one asked for.
    bool stretched = false;
};

std::span<const SceneryKind> SceneryKinds();
/// Null when there is none of that name.
const SceneryKind* FindSceneryKind(std::string_view name);

/// With the usual measure for each 0. Throws as BuildScenery does.
SceneryForm CompletedForm(const SceneryKind& kind, SceneryForm form);

/// A new root object with static models and tagged colliders. Equal pieces share their meshes for as long
/// as one of them exists. Throws std::invalid_argument for an unknown kind, a negative variant, or a measure
/// that is under a quarter or over a hundred times the usual one.
Object& BuildScenery(std::string_view kind, SceneryForm form = {});

/// The same, stood at `position` and turned by `yaw`.
Object& PlaceScenery(std::string_view kind, Vec3 position, float yaw = 0, const SceneryForm& form = {});

/// One piece of a fixed scene, written as a row of a table.
struct SceneryPlacing {
    std::string_view kind;
    Vec3 position;
    float yaw = 0;
    SceneryForm form;
};

/// Places every row.
void PlaceScenery(std::span<const SceneryPlacing> table);

}  // namespace bw
