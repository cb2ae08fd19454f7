#pragma once

#include <map>

#include "gallery/studio.h"

namespace bw::gallery {

/// How a clip is laid out as a strip of poses.
struct Strip {
    float seconds = 1;  ///< From the first pose to the last.
    int poses = 8;
    float yaw = 70;  ///< See Studio::Frame.
    float pitch = 8;
};

/// A camera's place in a scene.
struct Viewpoint {
    Vec3 eye;
    Vec3 target;
    float fieldOfView = 60;
};

/// Everything the gallery can show, by name. Names read like paths: "weapon/rifle", "clip/walk".
class Catalogue {
public:
    /// Builds something in the studio's world and returns its picture.
    using Entry = std::function<Bitmap(Studio&)>;

    static const Catalogue& All();

    /// Throws when the name is taken.
    void Add(const std::string& name, Entry entry);
    /// Shown from four sides, on a floor under its lowest point.
    void AddModel(const std::string& name, Template build);
    /// `build` makes something that plays the clip by itself, on a floor at height 0.
    void AddClip(const std::string& name, Template build, Strip strip);
    /// `build` makes the screen's objects, and its cameras if it has any.
    void AddScreen(const std::string& name, std::function<void()> build);
    void AddPlace(const std::string& name, const std::string& scene, const Viewpoint& viewpoint);

    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

/// Each file in topics/ adds its entries with one of these:
///
///     const Topic kWeapons([](Catalogue& catalogue) { catalogue.AddModel("weapon/rifle", BuildRifle); });
struct Topic {
    /// `fill` runs when the catalogue is first needed, once all statics exist.
    explicit Topic(void (*fill)(Catalogue&));
};

/// The picture of an entry made by AddClip, for entries that work out their strip only when shown.
Bitmap ShootClip(Studio& studio, const Template& build, const Strip& strip);

/// A scene through its own cameras, unless a viewpoint is given here or on the command line.
Bitmap ShootScene(Studio& studio, const std::string& scene, std::optional<Viewpoint> viewpoint = {});

}  // namespace bw::gallery
