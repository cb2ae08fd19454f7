#include "content/scenery/scenery.h"

#include "content/scenery/kinds/shapes.h"
#include "engine/core/strings.h"

namespace bw {
namespace {

using namespace Scenery;

constexpr float kLeastScale = 0.25f;
constexpr float kGreatestScale = 100;

/// A building's height is that of its walls. shapes.h says what else a size or a variant means.
const SceneryKind kKinds[] = {
    {"ground", {40, 1, 40}, Ground},
    {"horizon", {200, 45, 200}, Horizon},
    {"dirt", {5, 1, 4}, DirtPatch},
    {"tufts", {6, 0.35f, 6}, Tufts},
    {"crater", {4, 0.35f, 4}, Crater},
    {"road", {20, 0.1f, 10.4f}, Road},
    {"crossroads", {10.4f, 0.1f, 10.4f}, Crossroads},
    {"t-junction", {10.4f, 0.1f, 10.4f}, TJunction},
    {"path", {4, 0.03f, 1.3f}, Path},
    {"house", {9, 6, 7.5f}, House},
    {"cottage", {9, 3.3f, 6.5f}, House},
    {"shop", {9, 6.2f, 8}, Shop},
    {"shed", {3.2f, 2.1f, 2.6f}, Shed},
    {"church", {9, 7, 22}, Church},
    {"ruin", {9, 6, 7.5f}, Ruin},
    {"rubble", {3.5f, 0.8f, 3}, Rubble},
    {"tree", {6, 8, 6}, Tree},
    {"poplar", {3, 13, 3}, Poplar},
    {"pine", {4.5f, 10, 4.5f}, Pine},
    {"dead-tree", {4, 6, 4}, DeadTree},
    {"bush", {1.8f, 1.2f, 1.8f}, Bush},
    {"hedge", {6, 1.4f, 0.9f}, Hedge},
    {"garden-wall", {6, 1.1f, 0.36f}, GardenWall},
    {"fence", {6, 1.05f, 0.1f}, Fence},
    {"sandbags", {3, 1.05f, 0.55f}, Sandbags},
    {"sandbag-nest", {4.2f, 1.05f, 1.6f}, SandbagNest},
    {"tank-trap", {1.5f, 1.2f, 1.5f}, TankTrap},
    {"barbed-wire", {4, 1.1f, 1}, BarbedWire},
    {"crate", {0.9f, 0.9f, 0.9f}, Crate},
    {"barrel", {0.6f, 0.9f, 0.6f}, Barrel},
    {"lamp-post", {0.4f, 4, 0.4f}, LampPost},
    {"telegraph-line", {24, 7.5f, 1.6f}, TelegraphLine},
    {"signpost", {1, 2.6f, 1}, Signpost},
    {"wrecked-lorry", {2.2f, 2.3f, 5.6f}, WreckedLorry},
    {"smoke", {5, 30, 5}, Scorch, AddSmoke},
};

std::shared_ptr<const Piece> PieceOf(const SceneryKind& kind, const SceneryForm& form) {
    static std::map<std::tuple<std::string_view, float, float, float, int>, std::weak_ptr<const Piece>>
        pieces;
    std::weak_ptr<const Piece>& known =
        pieces[{kind.name, form.size.x, form.size.y, form.size.z, form.variant}];
    if (std::shared_ptr<const Piece> piece = known.lock()) return piece;

    PieceBuilder builder(static_cast<std::uint64_t>(form.variant) * 7919 +
                         static_cast<std::uint64_t>(form.size.x * 10));
    kind.shape(builder, form);
    auto piece = std::make_shared<const Piece>(builder.FinishPiece());
    known = piece;
    return piece;
}

}  // namespace

std::span<const SceneryKind> SceneryKinds() {
    return kKinds;
}

const SceneryKind* FindSceneryKind(std::string_view name) {
    const SceneryKind* found = std::ranges::find(kKinds, name, &SceneryKind::name);
    return found == std::end(kKinds) ? nullptr : found;
}

SceneryForm CompletedForm(const SceneryKind& kind, SceneryForm form) {
    if (form.variant < 0)
        throw std::invalid_argument(Concat("the variant of a ", kind.name, " cannot be negative"));
    for (int axis = 0; axis < 3; ++axis) {
        const float usual = kind.usualSize[axis];
        if (form.size[axis] == 0) form.size[axis] = usual;
        if (!(form.size[axis] >= usual * kLeastScale && form.size[axis] <= usual * kGreatestScale)) {
            throw std::invalid_argument(Concat("the size of a ", kind.name, " in ", "xyz"[axis],
                                               " must be from ", usual * kLeastScale, " to ",
                                               usual * kGreatestScale));
        }
    }
    return form;
}

Object& BuildScenery(std::string_view kindName, SceneryForm form) {
    const SceneryKind* kind = FindSceneryKind(kindName);
    if (!kind) throw std::invalid_argument(Concat("there is no scenery called \"", kindName, '"'));
    form = CompletedForm(*kind, form);
    const std::shared_ptr<const Piece> piece = PieceOf(*kind, form);

    Object& root = Object::Make(std::string(kindName));
    Furnish(root, piece);
    if (kind->equip) kind->equip(root, form);
    return root;
}

Object& PlaceScenery(std::string_view kind, Vec3 position, float yaw, const SceneryForm& form) {
    return Spawn([&]() -> Object& { return BuildScenery(kind, form); }, position, FromEuler(0, yaw, 0));
}

}  // namespace bw
