/*
 * Renders small scenes into an offscreen window and compares single pixels with the colours
 * expected there. Most tests add coloured squares in front of the fixture's camera and call Shows
 * with a world point; Seen captures a new frame, lets the camera turn the point into a pixel and
 * reads that pixel. Because each look draws again, a test can change an object, light or setting
 * between two checks. The renderer's counters show how many draw calls were made and how many
 * meshes and textures are held.
 */
#include "engine/render/renderer.h"

#include "engine/platform/display.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/quality.h"
#include "engine/render/skinned_model.h"
#include "engine/window/window.h"
#include "support/world_test.h"

namespace bw {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr auto kStatic = Model::Mobility::Static;

/// A square of side 2 that faces -z, toward the camera.
Mesh Square() {
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        // The texture coordinates come from the corner, with -1 to 1 becoming 0 to 1.
        mesh.vertices.push_back({{corner, 0}, -kForward, corner / 2.0f + 0.5f});
    }
    return mesh;
}

// Without lighting a surface shows its material's colour as it is, so tests can compare with that
// colour directly.
Material Unlit(Color color, Blend blend = Blend::Opaque) {
    return {.color = color, .blend = blend, .lit = false};
}

TexturePtr Filled(int size, Color color) {
    return std::make_shared<Texture>(Texture{{size, size, color}});
}

struct RendererTest : WorldTest {
    RendererTest() {
        Display::SetSize({96, 96});
        // Tests begin at the lowest level, and those that need more, such as shadows, raise it
        // themselves.
        Quality::SetLevel(0);
        camera.background = Camera::Background::Plain;
    }

    Model& AddSquare(Vec3 position, const Material& material,
                     Model::Mobility mobility = Model::Mobility::Movable) {
        Object& object = Object::Make("Square");
        object.SetPosition(position);
        return object.Add<Model>(square, material, mobility);
    }

    /// The colour that a new frame has where the camera sees this point.
    Vec3 Seen(Vec3 point, const DrawList& overlay = {}) {
        const Bitmap frame = renderer.Capture(overlay);
        const IVec2 pixel = camera.ToScreen(point);
        // Screen y counts from the bottom and the bitmap's rows from the top, so the row is turned
        // round.
        const Color color = frame.at(pixel.x, frame.height - 1 - pixel.y).ToColor();
        return {color.r, color.g, color.b};
    }
    testing::AssertionResult Shows(Vec3 point, Color color, const DrawList& overlay = {}) {
        return Near(Seen(point, overlay), {color.r, color.g, color.b}, 0.02f);
    }

    Window window{{.size = {32, 32}, .offscreen = true}};
    // Declared after the window, so it is built after it and destroyed before it.
    Renderer renderer;
    Camera& camera = Object::Make("Camera").Add<Camera>();
    MeshPtr square = std::make_shared<Mesh>(Square());
};

TEST_F(RendererTest, DrawsFrontFacesWhereTheCameraSaysAtEveryQualityAndRenderSize) {
    // Far from the origin, where rounding errors in positions would be larger.
    const Vec3 far{3000, 0, -3000};
    camera.object().SetPosition(far);
    AddSquare(far + Vec3{3, 3, 10}, Unlit(kRed));
    // A negative scale reverses the order of the corners, which must not make the front count as
    // the back.
    AddSquare(far + Vec3{3, -3, 10}, Unlit(kGreen), kStatic).object().SetLocalScale({-1, 1, 1});
    AddSquare(far + Vec3{-3, 3, 10}, Unlit(kBlue)).object().SetEuler({0, 180, 0});
    for (const int level : {0, 1, 5, 0}) {
        Quality::SetLevel(level);
        EXPECT_TRUE(Shows(far + Vec3{3, 3, 10}, kRed));
        EXPECT_TRUE(Shows(far + Vec3{3, -3, 10}, kGreen)) << "mirrored";
        EXPECT_TRUE(Shows(far + Vec3{-3, 3, 10}, kBlack)) << "seen from behind";
        // Takes effect after the first round, so level 0 is seen at the full size and again, at
        // the end, at 48 by 48.
        Display::SetRenderSize({48, 48});
    }
}

TEST_F(RendererTest, ALaterCameraDrawsItsLayersOverAnEarlierOneAndTheInterfaceOverBoth) {
    AddSquare({0, 0, 3}, Unlit(kRed));
    // Behind the red square, so it can show in the middle only when the second camera draws over
    // the first one's picture, whatever the depth there.
    AddSquare({0, 0, 10}, Unlit(kGreen)).object().SetLayer(8);
    auto& second = Object::Make("Weapon camera").Add<Camera>();
    second.background = Camera::Background::Keep;
    second.layers = LayerMask::Of({8});
    second.drawOrder = 1;
    EXPECT_TRUE(Shows({0, 0, 3}, kGreen));
    // The green square's half width of 1 at depth 10 shrinks to 0.3 at depth 3, so 0.8 lies beside
    // it and still on the red one.
    EXPECT_TRUE(Shows({0.8f, 0, 3}, kRed));
    // Now the second camera draws first, and the first one covers its picture.
    second.drawOrder = -1;
    EXPECT_TRUE(Shows({0, 0, 3}, kRed));

    DrawList interface;
    // Overlay coordinates start at the bottom left, so the triangle covers the lower of the two
    // points below and not the upper one.
    interface.AddTriangle(nullptr, {{0, 0}, {}, kBlue}, {{60, 0}, {}, kBlue}, {{0, 60}, {}, kBlue});
    camera.effects.cover = kWhite;
    EXPECT_TRUE(Shows({-1, -1, 3}, kBlue, interface));
    EXPECT_TRUE(Shows({-1, 1, 3}, kWhite, interface));
}

TEST_F(RendererTest, SeeThroughThingsBlendFromFarToNear) {
    // Added nearer first, so the order of creation would blend wrongly.
    AddSquare({0, 0, 5}, Unlit(kRed.WithAlpha(0.5f), Blend::Alpha));
    AddSquare({0, 0, 6}, Unlit(kGreen.WithAlpha(0.5f), Blend::Alpha));
    // With an alpha of 0.4 a cutout surface is dropped entirely, so it adds no white.
    AddSquare({0, 0, 4}, Unlit(kWhite.WithAlpha(0.4f), Blend::Cutout));
    auto& glow = Object::Make("Glow").Add<ParticleEmitter>();
    glow.object().SetPosition({0, 0, 3});
    glow.material = Unlit(kBlue, Blend::Additive);
    glow.Emit(1);
    // Green at half over black is 0.5, red at half over that leaves 0.25 of it, and the glow adds
    // full blue. Blended the other way round, red and green would change places.
    EXPECT_TRUE(Shows({0, 0, 5}, {0.5f, 0.25f, 1}));
}

TEST_F(RendererTest, TheBackdropShowsStaticModelsPastTheFarPlaneButNothingThatMoves) {
    const Vec3 left{-3, 0, 20}, right{3, 0, 20};
    AddSquare(left, Unlit(kRed), kStatic);
    AddSquare(right, Unlit(kRed));
    camera.background = Camera::Background::Sky;
    // Both squares are at depth 20, so the far plane cuts them off until the backdrop reaches out
    // to 30.
    camera.farPlane = 10;
    EXPECT_FALSE(Shows(left, kRed));
    Atmosphere::Current().backdropDistance = 30;
    EXPECT_TRUE(Shows(left, kRed));
    EXPECT_FALSE(Shows(right, kRed));
}

TEST_F(RendererTest, StaticModelsShareACallAndFollowTheirObjects) {
    const Vec3 left{2, 0, 20}, right{6, 0, 20};
    Material textured{.texture = Filled(256, kRed), .lit = false};
    Model& first = AddSquare(left, textured, kStatic);
    // The first model must go on showing red, so changing this material afterwards may not affect
    // it.
    textured.texture = Filled(256, kGreen);
    Model& second = AddSquare(right, textured, kStatic);
    EXPECT_TRUE(Shows(left, kRed));
    EXPECT_TRUE(Shows(right, kGreen));
    // One call for two models, although their textures differ.
    EXPECT_EQ(renderer.stats().drawCalls, 1);

    first.object().SetActive(false);
    EXPECT_TRUE(Shows(left, kBlack));
    second.object().SetPosition(left);
    EXPECT_TRUE(Shows(left, kGreen));
    camera.object().SetPosition({0, 0, 40});
    camera.object().Face(left);
    // The camera now looks from the other side, so the square would show its undrawn back if the
    // turn did not reach the renderer.
    second.object().SetEuler({0, 200, 0});
    EXPECT_TRUE(Shows(left, kGreen)) << "turned toward the camera's new place";
    Destroy(second.object());
    Step();
    EXPECT_TRUE(Shows(left, kBlack));
}

TEST_F(RendererTest, ASkinFollowsItsBonesByTheirWeights) {
    Mesh mesh = Square();
    // Every corner follows bones 0 and 1, body and arm in the order given to Bind. The weights are
    // parts of 255, so each bone has about half.
    mesh.skin.assign(4, {{0, 1, 0, 0}, {127, 128, 0, 0}});
    Object& body = Object::Make("Body");
    body.SetPosition({0, 0, 10});
    Object& arm = body.AddChild("Arm", {0, 1, 0});
    body.Add<SkinnedModel>(std::make_shared<Mesh>(mesh), Unlit(kRed)).Bind({body, arm});
    EXPECT_TRUE(Shows({0, -0.7f, 10}, kRed));
    // Half the weight takes the square half the way, to x = 3, where it spans 2 to 4 and leaves
    // its old place empty.
    arm.Move({6, 0, 0});
    EXPECT_TRUE(Shows({3, 0, 10}, kRed));
    EXPECT_TRUE(Shows({0, 0, 10}, kBlack));
}

TEST_F(RendererTest, SunShadowsLampsAndFogChangeALitSurface) {
    Atmosphere& air = Atmosphere::Current();
    // The vector points toward the sun. The second square stands at +3, -3 from the wall, on the
    // line to the sun, and shades its middle.
    air.sun = {{1, 0, -1}, kRed};
    // With no ambient light, a surface in shadow is plain black.
    air.ambient = {kBlack, kBlack};
    const Vec3 wall{0, 0, 10};
    AddSquare(wall, {});
    AddSquare(wall + Vec3{3, 0, -3}, {}, kStatic);
    EXPECT_GT(Seen(wall).r, 0.7f) << "the lowest level has no shadow map";
    Quality::SetLevel(1);
    EXPECT_TRUE(Shows(wall, kBlack));

    auto& lamp = Object::Make("Lamp").Add<Light>();
    lamp.object().SetPosition({0, 0, 8});
    lamp.color = kGreen;
    EXPECT_GT(Seen(wall).g, 0.3f);
    // The wall is at depth 10, past the fog's end, so neither sun nor lamp matters any more.
    air.fog = {.color = kBlue, .start = 1, .end = 9};
    EXPECT_TRUE(Shows(wall, kBlue));
}

TEST_F(RendererTest, FogHidesWhatItsCurveSays) {
    Atmosphere::Fog& fog = Atmosphere::Current().fog;
    fog = {.color = kBlack, .start = 2, .end = 42};
    // 12 is a quarter of the way from 2 to 42, and 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_NEAR(fog.HiddenAt(12), 0.4375f, 1e-4f);
    EXPECT_EQ(fog.HiddenAt(1), 0);
    EXPECT_EQ(fog.HiddenAt(80), 1);
    // The surfaces mix in as much of it as the curve says.
    for (const float depth : {3.0f, 12.0f, 30.0f}) {
        Model& square = AddSquare({0, 0, depth}, Unlit(kWhite));
        // White seen through black fog: the brightness left is the part that the fog does not
        // hide.
        EXPECT_NEAR(Seen({0, 0, depth}).g, 1 - fog.HiddenAt(depth), 0.02f) << depth << " m";
        Destroy(square.object());
        Step();
    }
}

TEST_F(RendererTest, GpuCopiesFollowChangesAndGoWithTheirSource) {
    auto texture = std::make_shared<Texture>(Texture{{4, 4, kRed}});
    Model& model = AddSquare({0, 0, 5}, {.texture = texture, .lit = false});
    EXPECT_TRUE(Shows({0, 0, 5}, kRed));
    texture->bitmap = {8, 8, kGreen};
    // Raised together with the new bitmap, to tell the renderer that its copy is out of date.
    ++texture->revision;
    EXPECT_TRUE(Shows({0, 0, 5}, kGreen));
    EXPECT_EQ(renderer.stats().meshesHeld + renderer.stats().texturesHeld, 2);

    Destroy(model.object());
    // Destruction waits for the end of a frame; the two resets after it then release the test's
    // own references.
    Step();
    texture.reset();
    square.reset();
    renderer.Draw();
    EXPECT_EQ(renderer.stats().meshesHeld + renderer.stats().texturesHeld, 0);
}

TEST_F(RendererTest, BloomSpreadsLightAndTheScopeHidesTheCorners) {
    AddSquare({0, 0, 5}, Unlit(kWhite));
    camera.effects.bloom = 1;
    // Just outside the square, whose edge is at 1, so any light here comes from the bloom.
    EXPECT_GT(Seen({1.07f, 0, 5}).r, 0.03f);

    camera.backgroundColor = kRed;
    // Replaces all the effects, which also turns the bloom off again.
    camera.effects = {.scope = true};
    EXPECT_TRUE(Shows({1.3f, 1.3f, 5}, kRed));
    EXPECT_TRUE(Shows({2.7f, 2.7f, 5}, kBlack));
}

}  // namespace
}  // namespace bw
