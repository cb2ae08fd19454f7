#pragma once

#include <optional>
#include <span>
#include <vector>

#include "content/kit/outline.h"
#include "engine/core/rng.h"
#include "engine/render/mesh.h"

namespace bw {

/// Weights for a vertex that follows one bone.
SkinWeights OnBone(int bone);
/// Weights for a vertex at a joint; `share` (0..1) goes to the second bone.
SkinWeights OnBones(int first, int second, float share);

/// One cross-section of a loft.
struct Ring {
    std::vector<Vec3> points;
    std::optional<Color> color;       ///< Of the band that follows this ring, and of those after it.
    std::optional<SkinWeights> skin;  ///< Without it the ring follows the builder's current bones.

    /// `outline` laid level about `center` (its y runs along z), then turned.
    static Ring Level(const Outline& outline, Vec3 center, Quat rotation = {});
    /// `outline` stood about `center`, across the z axis.
    static Ring Upright(const Outline& outline, Vec3 center);
};

enum class Ends { Closed, Open };

/// Collects flat-shaded, vertex-coloured shapes into one mesh. Shapes take the current paint, bones and
/// frame. Texture coordinates are in metres, projected along the mesh's axis that a face most looks along.
///
///     MeshBuilder mesh;
///     mesh.Paint(Palette::kTimber).Box({0, 0.7f, 0}, {1.2f, 0.05f, 0.8f}, 0.01f);
///     mesh.Mirrored([&](float) {
///         const auto leg = mesh.At({0.5f, 0, 0}, {0, 0, 5});
///         mesh.Cylinder({}, {0, 0.7f, 0}, 0.03f);
///     });
///     return mesh.Finish();
class MeshBuilder {
public:
    /// Keeps a frame in force until it goes out of scope.
    class [[nodiscard]] Frame {
    public:
        Frame(MeshBuilder& builder, const Mat4& inner) : builder_(builder), outer_(builder.frame_) {
            builder_.frame_ = outer_ * inner;
        }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame() { builder_.frame_ = outer_; }

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    /// The seed drives the variation of colour between faces.
    explicit MeshBuilder(std::uint64_t seed = 1) : rng_(seed) {}

    MeshBuilder& Paint(Color color);
    /// How much lighter or darker a face may come out; 0.03 at first.
    MeshBuilder& Vary(float amount);
    /// How far lofts and round shapes lean from facets (0, at first) toward smooth shading (1).
    MeshBuilder& Soften(float amount);
    /// Makes the mesh a skinned one. Shapes added before the first call follow bone 0.
    MeshBuilder& Skin(SkinWeights weights);

    /// Frames nest. A negative scale mirrors, and faces still look outward.
    Frame At(const Pose& pose) { return {*this, pose.ToMatrix()}; }
    Frame At(Vec3 position, Vec3 euler) { return At(Pose{position, FromEuler(euler)}); }
    Frame Moved(Vec3 position) { return At(Pose{position}); }
    /// Calls `build(1)`, then `build(-1)` with x mirrored.
    template <class Build>
    void Mirrored(Build&& build) {
        for (const float side : {1.0f, -1.0f}) {
            const Frame mirror = At(Pose{.scale = {side, 1, 1}});
            build(side);
        }
    }

    // Single faces, whose corners run clockwise as seen from the front.
    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A convex face that shows from both sides.
    void Sheet(const std::vector<Vec3>& corners);

    void Box(Vec3 center, Vec3 size, float bevel = 0);
    /// A box between the centres of its bottom and its top, each with its own size in x and z.
    void TaperedBox(Vec3 bottom, Vec2 bottomSize, Vec3 top, Vec2 topSize, float bevel = 0);
    /// A bar of the given width and height; the height points as nearly to `up` as it can.
    void Beam(Vec3 from, Vec3 to, Vec2 size, Vec3 up = kUp);
    void Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    /// A pipe or rope along a line of points.
    void Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// Turns a line of (radius, height) points about the y axis.
    void Lathe(const std::vector<Vec2>& profile, int sides = 10, Ends ends = Ends::Closed);
    void Ellipsoid(Vec3 center, Vec3 radii, int sides = 8, int bands = 5);
    /// Gives an outline in x and y a depth along z, half to each side. The bevel eases both rims.
    void Extrude(const Outline& outline, float depth, float bevel = 0);
    /// Skins two or more rings that have the same number of points and run the same way round.
    void Loft(const std::vector<Ring>& rings, Ends ends = Ends::Closed);
    /// Adds a finished mesh with its own colours and texture coordinates, on the current bones.
    void Append(const Mesh& other);

    /// From the current frame to the mesh's axes.
    const Mat4& frame() const { return frame_; }
    /// What has been built so far, for passes that bend or shade it.
    Mesh& mesh() { return mesh_; }
    /// Hands the mesh over and leaves the builder empty.
    MeshPtr Finish();

private:
    /// A face's corner in the mesh's axes, with the normal that a smooth surface would have there.
    struct Corner {
        Vec3 position;
        SkinWeights skin;
        Vec3 roundNormal;
    };

    Corner Place(Vec3 point) const;
    bool mirrored() const;
    void AddFace(std::span<const Corner> corners, Color color, bool reversed);
    void AddCap(std::span<const Corner> corners, Color color, bool reversed);
    /// Adds a face's vertices and returns the index of the first.
    std::uint32_t AddVertices(std::span<const Corner> corners, Vec3 normal, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool reversed);

    Mesh mesh_;
    Rng rng_;
    Mat4 frame_{1};
    Color paint_;
    float variation_ = 0.03f;
    float softness_ = 0;
    SkinWeights skin_;
    bool skinned_ = false;
};

}  // namespace bw
