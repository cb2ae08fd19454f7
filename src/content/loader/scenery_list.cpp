/*
 * Turns a file's list of scenery into a flat list of orders, and builds such orders as objects,
 * fewer and simpler ones the farther they are from the played area. While reading, an entry that
 * names a group has the group's pieces copied to each of its standings, and one that names a kind
 * gets one completed piece per standing. Building therefore knows nothing of groups: each order
 * already holds its final place and yaw in the file's coordinates.
 */
#include "content/loader/scenery_list.h"

#include "content/loader/standings.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"

namespace bw {
namespace {

constexpr int kLastVariant = 9999;
/// Groups of groups multiply; no environment needs a tenth of this.
constexpr size_t kMostPieces = 100'000;

// Metres beyond the played area.
constexpr float kEverythingWithin = 20;
constexpr float kCollidersWithin = 35;
constexpr float kDetailsWithin = 45;
/// A piece is built up to this many of its heights farther away.
constexpr float kSeenPerHeight = 22;
/// One that covers so many square metres is a part of the land, however low.
constexpr float kLandArea = 100;

// ReadScenery looks among the groups first, so their names serve here only to complete the list of
// known ones. They come after the kinds, which keeps the index of a kind the same in `names` and
// in SceneryKinds().
const SceneryKind& ReadKind(const Value& kind, const SceneryGroups& groups) {
    if (const SceneryKind* found = FindSceneryKind(kind.Text())) return *found;
    std::vector<std::string_view> names;
    for (const SceneryKind& known : SceneryKinds()) names.push_back(known.name);
    for (const auto& [name, pieces] : groups) names.push_back(name);
    return SceneryKinds()[kind.IndexAmong(names)];
}

void AddPieces(const Value& entry, const SceneryKind& kind, std::vector<SceneryOrder>& orders) {
    const Vec3 size = entry["size"] ? entry["size"].Point() : Vec3{};
    const std::vector<Value> variants = entry["variant"].Numbers();
    size_t placed = 0;
    for (const Standing& standing : ReadStandings(entry)) {
        SceneryForm form{size};
        // A piece laid along a line takes its x measure from its stretch, whatever `size` says.
        if (standing.length > 0) form.size.x = standing.length;
        // The variants are dealt out over all standings of the entry: 3 and 7 over five places
        // give 3, 7, 3, 7, 3.
        if (!variants.empty()) form.variant = variants[placed++ % variants.size()].Whole(0, kLastVariant);
        try {
            orders.push_back({&kind, CompletedForm(kind, form), standing.position, standing.yaw});
        } catch (const std::invalid_argument& fault) {
            // CompletedForm knows nothing of the file, so its complaint is raised again through
            // the entry.
            entry.Fail(fault.what());
        }
    }
}

void AddGroups(const Value& entry, const std::vector<SceneryOrder>& group,
               std::vector<SceneryOrder>& orders) {
    for (const Standing& standing : ReadStandings(entry)) {
        // Checked before the copying, so a group of groups is stopped before it can swell the list
        // past the limit.
        if (orders.size() + group.size() > kMostPieces) entry.Fail("there is too much scenery");
        for (SceneryOrder piece : group) {
            // The piece is a copy, so the group can be placed again. Its position turns about the
            // group's origin: in a group placed at (10, 0, 0) with a yaw of 90, a piece at (0, 0,
            // 2) comes to stand at (12, 0, 0).
            piece.position = standing.position + FromEuler(0, standing.yaw, 0) * piece.position;
            piece.yaw += standing.yaw;
            orders.push_back(piece);
        }
    }
}

template <class Part>
void SwitchOff(const Object& piece, auto&& unwanted) {
    for (const Ref<Part>& part : piece.GetAllInTree<Part>()) {
        if (unwanted(*part)) part->SetEnabled(false);
    }
}

}  // namespace

std::vector<SceneryOrder> ReadScenery(const Value& list, const SceneryGroups& groups) {
    std::vector<SceneryOrder> orders;
    for (const Value& entry : list.Items()) {
        if (const auto group = groups.find(entry["kind"].Text()); group != groups.end()) {
            AddGroups(entry, group->second, orders);
        } else {
            AddPieces(entry, ReadKind(entry["kind"], groups), orders);
        }
    }
    return orders;
}

void BuildOrders(const std::vector<SceneryOrder>& orders, Object& parent, const Area& played) {
    for (const SceneryOrder& order : orders) {
        const Vec3 size = order.form.size;
        const Vec3 position = parent.position() + order.position;
        // Measured from about the edge of the piece by taking off half the diagonal of its
        // footprint: one of 6 by 8 metres whose centre is 40 metres out counts as 35 away.
        const float away = played.corners.empty() ? 0 : played.DistanceTo(position) - Length(Flat(size)) / 2;
        // A piece below the origin, as one that floats, counts as standing on the ground.
        const float height = std::max(order.position.y + size.y, 0.0f);
        // A piece half a metre high is built up to 20 + 22 * 0.5 = 31 metres away, one of 2 metres
        // up to 64. A footprint of 100 square metres or more is built at any distance.
        if (away > kEverythingWithin + kSeenPerHeight * height && size.x * size.z < kLandArea) continue;

        Object& piece = BuildScenery(order.kind->name, order.form);
        piece.Place(order.position, FromEuler(0, order.yaw, 0));
        piece.AttachTo(parent);
        if (away > kCollidersWithin) SwitchOff<Collider>(piece, [](const Collider&) { return true; });
        if (away > kDetailsWithin) {
            SwitchOff<Model>(piece, [](const Model& model) { return model.drawDistance < kInfinity; });
        }
    }
}

}  // namespace bw
