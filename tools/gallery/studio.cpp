/*
 * Steps a world by hand, aims a camera at it and captures what is drawn, with helpers that measure
 * an object and lay pictures out on a sheet. Wishes from the command line win over the arguments
 * in PreferSize, BuildSet, Look and Frame, so callers pass only defaults. BuildSet replaces the
 * whole atmosphere and Frame moves the fog of the current one, so the set has to be built before
 * the subject is framed.
 */
#include "gallery/studio.h"

#include "content/game_scenes.h"
#include "content/kit/mesh_builder.h"
#include "engine/core/strings.h"
#include "engine/platform/display.h"
#include "engine/render/model.h"
#include "engine/render/quality.h"
#include "engine/render/skinned_model.h"
#include "engine/ui/ui.h"
#include "game/level/services/localize.h"

namespace bw::gallery {
namespace {

constexpr float kModelFieldOfView = 26;
constexpr float kMargin = 1.08f;
constexpr int kGutter = 2;

TexturePtr GridTexture() {
    constexpr int kSize = 128;
    Bitmap bitmap(kSize, kSize, kWhite);
    // Only one row and one column are darkened, so that a repeated tile shows a single line at
    // each seam, not two.
    for (int i = 0; i < kSize; ++i) bitmap.at(i, 0) = bitmap.at(0, i) = kWhite.Shaded(0.8f);
    return std::make_shared<const Texture>(Texture{std::move(bitmap)});
}

// Takes each vertex into its bone's space and out again through the bone's present pose, so the
// box follows the pose. Only the first bone of a vertex counts, which makes the box approximate
// where several bones blend.
void AddSkinnedVertices(const SkinnedModel& model, Bounds& box) {
    for (size_t i = 0; i < model.mesh->skin.size(); ++i) {
        const size_t bone = model.mesh->skin[i].bones[0];
        const Vec3 onBone = model.inverseBindPoses.at(bone) * Vec4{model.mesh->vertices[i].position, 1};
        box.Add(model.bones.at(bone)->PointToWorld(onBone));
    }
}

}  // namespace

Studio::Studio(Renderer& renderer, const Wishes& wishes) : renderer_(renderer), wishes_(wishes) {
    Quality::SetLevel(wishes.quality);
    PreferSize({1280, 720});
    Localize::SetPlayerLanguage(wishes.language);
    AddGameScenes();
}

void Studio::PreferSize(IVec2 pixels) {
    Display::SetSize(wishes_.size.value_or(pixels));
}

void Studio::BuildSet(float floorHeight) {
    constexpr float kReach = 700;
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere = AtmosphereOf(wishes_.sky.value_or(Sky::Morning));
    atmosphere.sun.toward = FromEuler(0, 180, 0) * atmosphere.sun.toward;  // Onto the model's front.

    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x8C8A7C));
    mesh.Quad({-kReach, 0, -kReach}, {-kReach, 0, kReach}, {kReach, 0, kReach}, {kReach, 0, -kReach});
    Object& floor = Object::Make("Studio floor");
    floor.SetPosition({0, floorHeight, 0});
    floor.Add<Model>(mesh.Finish(), Material{.texture = GridTexture()}).castsShadow = false;
}

void Studio::PlayFrames(int count) {
    for (int i = 0; i < count; ++i) world_.Step(kFrameTime);
}

void Studio::Play(float seconds) {
    // Stretches the frames to fill the time exactly: 0.04 seconds are 2.4 usual frames, so 2 steps
    // of 0.02 are played. At least one step is always made.
    const int count = std::max(1, Round(seconds / kFrameTime));
    for (int i = 0; i < count; ++i) world_.Step(seconds / static_cast<float>(count));
}

Camera& Studio::camera() {
    if (!camera_) {
        camera_ = Object::Make("Studio camera").Add<Camera>();
        camera_->drawOrder = kInfinity;
    }
    return *camera_;
}

void Studio::Look(Vec3 eye, Vec3 target, float fieldOfView) {
    camera().fieldOfView = wishes_.fieldOfView.value_or(fieldOfView);
    camera().object().SetPosition(wishes_.eye.value_or(eye));
    camera().object().Face(wishes_.target.value_or(target));
}

void Studio::Frame(const Bounds& box, float yaw, float pitch) {
    const Quat rotation = FromEuler(wishes_.pitch.value_or(pitch), wishes_.yaw.value_or(yaw) + 180, 0);
    // How far the view widens per unit of depth, less the margin. The field of view is the
    // vertical one, so the aspect widens x.
    const Vec2 slope = Vec2{camera().aspect(), 1} * std::tan(Radians(kModelFieldOfView / 2)) / kMargin;
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the side on x, y and z: 5 is binary 101 and gives (0.5,
        // -0.5, 0.5) times the size, then seen in the camera's axes.
        const Vec3 offset =
            Inverse(rotation) * (box.size() * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
        // A corner fits when |x| <= (distance + z) * slope, so those nearer to the camera ask for
        // more distance. A cube of side 2 seen head-on in a square picture needs 1 / 0.214 + 1,
        // about 5.7.
        distance = std::max(
            {distance, std::abs(offset.x) / slope.x - offset.z, std::abs(offset.y) / slope.y - offset.z});
    }
    camera().nearPlane = std::max(distance / 20, 0.02f);
    camera().farPlane = distance + 1000;
    // However far back the camera must stand, the fog begins behind the subject.
    Atmosphere::Fog& fog = Atmosphere::Current().fog;
    // Both ends move alike, so the fog keeps its depth, and it is never drawn nearer. At distance
    // 100, with a diagonal of 20 and fog from 60, the shift is 50.
    const float shift = std::max(distance + Length(box.size()) / 2 - fog.start, 0.0f);
    fog.start += shift;
    fog.end += shift;
    Look(box.center() - rotation * kForward * distance, box.center(), kModelFieldOfView);
}

Bitmap Studio::Shoot() {
    DrawList interface;
    Ui::Paint(interface);
    return renderer_.Capture(interface);
}

Bounds DrawnBounds(const Object& root) {
    Bounds box;
    for (const Ref<Drawable>& drawable : root.GetAllInTree<Drawable>()) {
        if (!drawable->enabled() || drawable->bounds().empty()) continue;
        if (const auto* skinned = dynamic_cast<const SkinnedModel*>(drawable.get())) {
            AddSkinnedVertices(*skinned, box);
        } else {
            box.Add(drawable->bounds());
        }
    }
    if (box.empty()) throw std::runtime_error(Concat('"', root.name(), "\" has nothing to draw."));
    return box;
}

Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    columns = std::min(columns, count);
    IVec2 cell;
    for (const Bitmap& picture : pictures)
        cell = glm::max(cell, IVec2{picture.width, picture.height} + kGutter);
    // Cells include a gutter, and the last one is cut off at the right and bottom. Seven pictures
    // of 640 by 360 in 3 columns fill 3 rows, 1924 by 1084. At least one picture is needed, as
    // `columns` is a divisor.
    Bitmap sheet(cell.x * columns - kGutter, cell.y * ((count + columns - 1) / columns) - kGutter, kBlack);
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * cell.x, i / columns * cell.y);
    return sheet;
}

}  // namespace bw::gallery
