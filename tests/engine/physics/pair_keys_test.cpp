#include "engine/physics/internal/pair_keys.h"

#include <random>
#include <unordered_set>

#include <gtest/gtest.h>

namespace bw {
namespace {

// Keys from few ids crowd together, so that erasing one often has to move others up.
TEST(PairKeys, AgreesWithAPlainSetThroughGrowthAndErasure) {
    std::mt19937_64 chance(7);
    std::uniform_int_distribution<std::uint64_t> id(1, 90);
    PairKeys keys;
    std::unordered_set<std::uint64_t> truth;
    for (int round = 0; round < 40000; ++round) {
        const std::uint64_t key = id(chance) << 32 | id(chance);
        if (chance() % 3 == 0) {
            keys.Erase(key);
            truth.erase(key);
        } else {
            ASSERT_EQ(keys.Insert(key), truth.insert(key).second) << "round " << round;
        }
        ASSERT_EQ(keys.size(), truth.size());
    }
    for (const std::uint64_t key : truth) EXPECT_FALSE(keys.Insert(key));
}

}  // namespace
}  // namespace bw
