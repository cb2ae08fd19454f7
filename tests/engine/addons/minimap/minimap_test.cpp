/*
 * Checks where the map and the radar put their items, and how radar markers fade, share an edge
 * and write their distances. The fixture supplies a main camera at the origin and one thing to be
 * marked. Most tests move the thing, ask the view to locate it and compare the answer in interface
 * units from the middle.
 */
#include "engine/addons/minimap/map.h"
#include "engine/addons/minimap/radar.h"
#include "engine/render/camera.h"
#include "support/interface_test.h"

namespace bw {
namespace {

class MinimapTest : public InterfaceTest {
protected:
    MinimapTest() {
        eye.SetTag(kMainCameraTag);
        eye.Add<Camera>();
    }

    Object& eye = Object::Make("Eye");
    Object& thing = Object::Make("Thing");
};

TEST_F(MinimapTest, TheMapTurnsWithTheViewAndKeepsFarItemsOnItsRim) {
    auto& map = AddBox(screen, {}, {200, 200}).Add<MapView>();
    map.range = 50;
    map.player = Object::Make("Player");
    map.player->SetPosition({5, 0, 0});
    auto& item = thing.Add<MapItem>();
    thing.SetPosition({15, 7, 0});
    // The box is 200 wide for a range of 50 m to each side, so a metre is 2 units. The item is 10
    // m to the right of the player, which gives 20, and its height of 7 plays no part.
    EXPECT_TRUE(Near(map.Locate(item).value(), {20, 0}));
    // The view now faces along x, so the same item is straight ahead. Looking steeply down must
    // not upset the heading.
    eye.SetEuler({90, 90, 0});
    EXPECT_TRUE(Near(map.Locate(item).value(), {0, 20}));

    thing.SetPosition({5, 0, 900});
    // Far to the left of the turned view. It is held at the rim, half its own size inside the edge
    // at -100, so that all of it shows.
    EXPECT_TRUE(Near(map.Locate(item).value(), {item.size / 2 - 100, 0}));
    item.Remove();
    // Switching the object off and on must not bring back an item that was removed; only enabling
    // the item does.
    thing.SetActive(false);
    thing.SetActive(true);
    EXPECT_FALSE(map.Locate(item));
    item.SetEnabled(true);
    EXPECT_TRUE(map.Locate(item));
    item.staysOnRim = false;
    EXPECT_FALSE(map.Locate(item));
}

TEST_F(MinimapTest, RadarMarkersSitOnTheirItemOrAtTheEdgeTowardIt) {
    const auto& radar = screen.Add<RadarView>();
    auto& item = thing.Add<RadarItem>();
    item.height = 0;
    const auto markerAt = [&](Vec3 position) {
        thing.SetPosition(position);
        return radar.Locate(item).value();
    };

    EXPECT_TRUE(Near(markerAt({0, 0, 30}).position, {}));
    EXPECT_EQ(markerAt({0, 0, 30}).outward, Vec2{});
    EXPECT_EQ(markerAt({0, 0, 30}).distance, 30);
    // A little ahead, exactly level with and a little behind the camera. A plain projection would
    // divide by zero at depth 0 and change sides beyond it, yet the marker has to stay on the
    // right edge.
    for (const float depth : {2.0f, 0.0f, -2.0f}) EXPECT_NEAR(markerAt({30, 0, depth}).position.x, 607, 0.1f);
    // Low on the right, it waits halfway up that side, above the thumbs' controls.
    EXPECT_TRUE(Near(markerAt({30, -10, 5}).position, {607, 0}));
    EXPECT_TRUE(Near(markerAt({0, 0, -30}).position, {0, -327}));

    item.range = 20;
    EXPECT_FALSE(radar.Locate(item));
    // The item is 30 m away, so a range of 40 would show it again. That leaves the removal as the
    // only reason for it to be missing.
    item.range = 40;
    item.Remove();
    EXPECT_FALSE(radar.Locate(item));
}

TEST_F(MinimapTest, ARadarMarkerOverTheCrosshairIsFaint) {
    auto& radar = screen.Add<RadarView>();
    auto& item = thing.Add<RadarItem>();
    item.height = 0;
    const auto opacityAt = [&](Vec3 position) {
        thing.SetPosition(position);
        return radar.Opacity(radar.Locate(item).value());
    };
    EXPECT_EQ(opacityAt({0, 0, 30}), 1);
    radar.clearRadius = 40;
    EXPECT_NEAR(opacityAt({0, 0, 30}), 0.3f, 1e-4f);
    EXPECT_EQ(opacityAt({10, 0, 30}), 1);  // Far off the middle.
    EXPECT_EQ(opacityAt({30, 0, 0}), 1);   // At the edge.
    // Just off the middle, between the faint and the full marker, so the opacity has to blend and
    // not jump.
    const float between = opacityAt({2.9f, 0, 30});
    EXPECT_GT(between, 0.3f);
    EXPECT_LT(between, 1);
}

TEST_F(MinimapTest, OfRadarMarkersInViewOneOverAnotherOnlyTheNearerWritesItsDistance) {
    const auto& radar = screen.Add<RadarView>();
    Object& behind = Object::Make("Behind");
    Object& aside = Object::Make("Aside");
    for (Object* object : {&thing, &behind, &aside}) object->Add<RadarItem>().height = 0;
    // Nearly in line with the thing but twice as far, so its marker lies under the nearer one and
    // its distance must be left out.
    behind.SetPosition({0.1f, 0, 60});
    thing.SetPosition({0, 0, 30});
    aside.SetPosition({-10, 0, 30});

    const auto distances = radar.Distances(radar.LocateAll());
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_EQ(distances[0].text, "30 m");
    // The root of 10 squared and 30 squared, about 31.6 m.
    EXPECT_EQ(distances[1].metres, Distance(Vec3{}, aside.position()));
}

TEST_F(MinimapTest, RadarMarkersThatWaitOnOneEdgeDoNotCoverEachOther) {
    const auto& radar = screen.Add<RadarView>();
    Object& near = Object::Make("Near");
    Object& far = Object::Make("Far");
    Object& ahead = Object::Make("Ahead");
    for (Object* object : {&thing, &near, &far, &ahead}) object->Add<RadarItem>().height = 0;
    // Three things off to the right, all but on one bearing, so that their markers meet on the right edge.
    thing.SetPosition({30, 0, 0.2f});
    near.SetPosition({20, 0, 0.1f});
    far.SetPosition({90, 0, 0.5f});
    ahead.SetPosition({0, 0, 30});

    const auto markers = radar.LocateAll();
    ASSERT_EQ(markers.size(), 4u);
    for (size_t one = 0; one < markers.size(); ++one) {
        const RadarView::Marker& marker = markers[one].second;
        const float size = markers[one].first->size;
        // The marker ahead is in view, so making room on the edge must not move it.
        if (marker.outward == Vec2{}) {
            EXPECT_TRUE(Near(marker.position, radar.Locate(*markers[one].first)->position))
                << "moved in view";
            continue;
        }
        EXPECT_NEAR(marker.position.x, 607, 0.1f) << "left its edge";
        EXPECT_GE(marker.position.y, 0) << "down among the thumbs' controls";
        EXPECT_LT(marker.position.y, 327) << "off the screen";
        // Starts after the current marker, so that no pair is compared twice.
        for (size_t other = one + 1; other < markers.size(); ++other) {
            // Two markers are clear of each other if they are far enough apart along either axis.
            const Vec2 apart = glm::abs(marker.position - markers[other].second.position);
            EXPECT_TRUE(apart.x >= size * 1.9f || apart.y >= size * 1.7f) << one << " covers " << other;
        }
    }
}

}  // namespace
}  // namespace bw
