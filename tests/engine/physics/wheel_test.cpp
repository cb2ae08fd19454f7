/*
 * Drives a four-wheeled cart on a flat slab and checks its height, speed, wheel rpm, braking,
 * climbing and turning. The fixture builds ground and cart and plays two seconds, so both tests
 * start with the cart settled on its wheels. A test then sets torques once and lets time pass,
 * which relies on the wheels keeping them.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "support/world_test.h"

namespace bw {
namespace {

class WheelTest : public WorldTest {
protected:
    WheelTest() {
        ground.Add<BoxShape>(Vec3{400, 1, 400}, Vec3{0, -0.5f, 0});
        cart.SetPosition({0, 0.7f, 0});
        cart.Add<BoxShape>(Vec3{1.8f, 0.5f, 3.6f}, Vec3{0, 0.3f, 0});
        for (const Vec3& place :
             {Vec3{1, 0, 1.4f}, Vec3{-1, 0, 1.4f}, Vec3{1, 0, -1.4f}, Vec3{-1, 0, -1.4f}}) {
            wheels.push_back(&cart.AddChild("Wheel", place).Add<Wheel>());
        }
        Play(2);
    }

    void SetTorques(float motor, float brake) {
        for (Wheel* wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }

    Object& ground = Object::Make("Ground");
    Object& cart = Object::Make("Cart");
    // Members are initialised in the order they are declared, so `cart` has to stay above `body`.
    RigidBody& body = cart.Add<RigidBody>(1000.0f);
    std::vector<Wheel*> wheels;
};

TEST_F(WheelTest, TorquePersistsRpmIsSignedAndBrakingNeverReverses) {
    EXPECT_NEAR(cart.position().y, 0.55f, 0.01f);
    SetTorques(-200, 0);
    Play(2);
    // Four wheels of radius 0.4 push with 4 * 200 / 0.4 = 2000 N, which gives 1000 kg a speed of 4
    // after two seconds, or about 95 rpm.
    EXPECT_NEAR(body.velocity().z, -4, 0.1f);
    EXPECT_NEAR(wheels[0]->rpm(), -95, 3);

    SetTorques(-200, 900);
    for (int step = 0; step < 150; ++step) {
        Step();
        // Checked after every step, since a cart that rolled back and then stopped would pass a
        // check at the end.
        ASSERT_LT(body.velocity().z, 0.02f);
    }
    EXPECT_TRUE(Near(body.velocity(), {}, 0.01f));
}

TEST_F(WheelTest, ItClimbsAKerbAndTurnsAtSpeedWithoutTipping) {
    // The box reaches from z = 4 to 204 with its top at 0.2, so the cart's rest height goes from
    // 0.55 to 0.75.
    Object::Make("Kerb").Add<BoxShape>(Vec3{200, 0.2f, 200}, Vec3{0, 0.1f, 104});
    SetTorques(300, 0);
    Play(4);
    EXPECT_NEAR(cart.position().y, 0.75f, 0.02f);

    wheels[0]->steerAngle = wheels[1]->steerAngle = 25;
    Play(1.5f);
    EXPECT_GT(WrapAngle(cart.euler().y), 45);
    EXPECT_LT(Angle(cart.up(), kUp), 3);
}

}  // namespace
}  // namespace bw
