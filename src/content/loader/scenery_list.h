#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/loader/area.h"
#include "content/loader/data_file.h"
#include "content/scenery/scenery.h"

namespace bw {

/// One piece that a file asks for, in the file's coordinates.
struct SceneryOrder {
    const SceneryKind* kind;
    SceneryForm form;  ///< With every measure filled in.
    Vec3 position;
    float yaw;
};

/// Lists of pieces that can be placed by name, like a single one.
using SceneryGroups = std::map<std::string, std::vector<SceneryOrder>, std::less<>>;

/// Each entry has a `kind` or a group's name, the keys of ReadStandings, and for a kind optionally a `size`
/// and a `variant`, or a list of variants to be taken in turn.
std::vector<SceneryOrder> ReadScenery(const Value& list, const SceneryGroups& groups);

/// Builds the pieces below `parent`, whose position is the file's origin. Away from `played` they lose
/// their details and colliders, and the low ones are left out; with an area of no corners, all is built.
void BuildOrders(const std::vector<SceneryOrder>& orders, Object& parent, const Area& played);

}  // namespace bw
