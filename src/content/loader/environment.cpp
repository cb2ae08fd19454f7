/*
 * Gathers an environment from its main file and the district files that it lists, then builds it
 * as one object with scenery and ambient sound. The main file and the districts add to the same
 * groups and scenery in turn, so what is read first is known to what follows. Reading only
 * collects data; objects are made in Build.
 */
#include "content/loader/environment.h"

#include "engine/audio/sound_source.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"

namespace bw {
namespace {

constexpr float kAmbienceVolume = 0.5f;

constexpr Word<Sfx> kAmbiences[] = {
    {"suburbs", Sfx::SuburbsAmbience}, {"port", Sfx::PortAmbience}, {"industrial", Sfx::IndustrialAmbience}};

Value OpenFile(Environment environment, std::string_view name) {
    return Value::Read(Resources::PathOf(Concat("environments/", FolderOf(environment), '/', name, ".toml")));
}

/// What the environment's own file and a district's have in common.
void ReadGroupsAndScenery(const Value& file, EnvironmentData& data) {
    for (const Value& group : file["group"].Items()) {
        const std::string name = group["name"].Text();
        // Group names share one space with the built-in scenery kinds and with the groups of all
        // files read so far, so a district cannot redefine a group of the main file.
        if (FindSceneryKind(name) || data.groups.contains(name)) {
            group["name"].Fail(Concat("the name \"", name, "\" is taken"));
        }
        // Each group is read with the groups gathered before it, so the order of groups in a file
        // matters.
        data.groups.emplace(name, ReadScenery(group["scenery"], data.groups));
    }
    const std::vector<SceneryOrder> scenery = ReadScenery(file["scenery"], data.groups);
    data.scenery.insert(data.scenery.end(), scenery.begin(), scenery.end());
}

}  // namespace

std::string_view FolderOf(Environment environment) {
    // Indexed by the enumerator's value, so the order must match Environment. A value beyond the
    // table makes at() throw.
    constexpr std::array<std::string_view, 3> kFolders{"suburbs", "port", "industrial"};
    return kFolders.at(static_cast<size_t>(environment));
}

EnvironmentData EnvironmentData::Read(Environment environment) {
    const Value file = OpenFile(environment, "environment");
    EnvironmentData data{.origin = file["origin"].Point(), .ambience = file["ambience"].Choice(kAmbiences)};
    ReadGroupsAndScenery(file, data);
    // Counts the main file's orders before the districts add theirs, and marks where the rotation
    // splits the list. With three from the land and two from districts, L1 L2 L3 D1 D2 becomes D1
    // D2 L1 L2 L3.
    const auto land = static_cast<std::ptrdiff_t>(data.scenery.size());
    for (const Value& name : file["districts"].Items()) {
        const Value district = OpenFile(environment, name.Text());
        ReadGroupsAndScenery(district, data);
        district.RejectUnknownKeys();
    }
    // Has to wait until `districts` has been asked for, or that key would be reported as unknown.
    file.RejectUnknownKeys();
    // The land is built last, so that it is drawn last, and not beneath what stands on it.
    std::rotate(data.scenery.begin(), data.scenery.begin() + land, data.scenery.end());
    return data;
}

Object& EnvironmentData::Build(const Area& played) const {
    Object& root = Object::Make("Environment");
    root.SetPosition(origin);
    BuildOrders(scenery, root, played);

    auto& sound = root.Add<SoundSource>();
    sound.clip = Sounds::Get(ambience);
    sound.volume = kAmbienceVolume;
    sound.loops = sound.playOnEnable = true;
    return root;
}

}  // namespace bw
