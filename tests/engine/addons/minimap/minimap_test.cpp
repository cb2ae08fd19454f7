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
    EXPECT_TRUE(Near(map.Locate(item).value(), {20, 0}));
    eye.SetEuler({90, 90, 0});
    EXPECT_TRUE(Near(map.Locate(item).value(), {0, 20}));

    thing.SetPosition({5, 0, 900});
    EXPECT_TRUE(Near(map.Locate(item).value(), {item.size / 2 - 100, 0}));
    item.Remove();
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
    for (const float depth : {2.0f, 0.0f, -2.0f}) EXPECT_NEAR(markerAt({30, 0, depth}).position.x, 607, 0.1f);
    EXPECT_TRUE(Near(markerAt({0, 0, -30}).position, {0, -327}));

    item.range = 20;
    EXPECT_FALSE(radar.Locate(item));
    item.range = 40;
    item.Remove();
    EXPECT_FALSE(radar.Locate(item));
}

}  // namespace
}  // namespace bw
