#pragma once

#include <optional>
#include <vector>

#include "content/scenery/skies.h"
#include "engine/platform/language.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace bw::gallery {

/// What the command line asked for. An entry has its own choice for whatever is empty.
struct Wishes {
    std::optional<IVec2> size;  ///< Of each picture in a sheet.
    std::optional<Sky> sky;
    std::optional<Vec3> eye;
    std::optional<Vec3> target;
    std::optional<float> fieldOfView;
    std::optional<float> yaw;
    std::optional<float> pitch;
    std::optional<int> frames;
    std::optional<std::string> levelFile;  ///< In place of the level's own.
    Language language = Language::English;
    int quality = 5;
    bool brief = false;  ///< One picture is enough: it goes on a contact sheet.
};

/// A fresh world with the game's scenes added, and the means to take pictures of it.
class Studio {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    Studio(Renderer& renderer, const Wishes& wishes);

    const Wishes& wishes() const { return wishes_; }

    /// Sets the screen's size, unless the command line chose one.
    void PreferSize(IVec2 pixels);
    /// Adds a sky, and a floor at this height with a line every metre.
    void BuildSet(float floorHeight = 0);

    void PlayFrames(int count);
    /// Plays exactly this long, in frames of about the usual length.
    void Play(float seconds);

    /// The studio's own camera, which is made on first use and draws over any other.
    Camera& camera();
    void Look(Vec3 eye, Vec3 target, float fieldOfView);
    /// Fills the picture with the box. At yaw 0 the camera looks at the front of something that faces +z,
    /// at 90 at its right side; a positive pitch looks down on it.
    void Frame(const Bounds& box, float yaw, float pitch);

    /// The cameras' picture with the interface on top.
    Bitmap Shoot();

private:
    Renderer& renderer_;
    Wishes wishes_;
    World world_;
    Ref<Camera> camera_;
};

/// The box around everything that is drawn on or below `root`, in its present pose.
Bounds DrawnBounds(const Object& root);

/// The pictures in rows of `columns`, each in a cell as large as the largest.
Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace bw::gallery
