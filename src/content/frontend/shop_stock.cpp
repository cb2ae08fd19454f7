#include "content/frontend/shop_stock.h"

#include "content/player/gun_table.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {
namespace {

constexpr float kShortestBar = 0.2f;

std::vector<Gun> GunsOf(int (*slotOfChoice)(int)) {
    std::vector<Gun> guns;
    for (int choice = 1; slotOfChoice(choice) >= 0; ++choice)
        guns.push_back(static_cast<Gun>(slotOfChoice(choice)));
    return guns;
}

/// Logarithms, so that the best gun does not flatten the differences between the others.
Vec3 Merits(Gun gun) {
    const GunFigures& figures = FiguresOf(gun);
    return glm::log(figures.damage * Vec3{1 / figures.shotSeconds, figures.magazine, figures.carried});
}

}  // namespace

std::vector<Gun> ShopPrimaries() {
    return GunsOf(WeaponManager::PrimarySlot);
}

std::vector<Gun> ShopPistols() {
    return GunsOf(WeaponManager::PistolSlot);
}

std::vector<std::array<float, 3>> RateGuns(const std::vector<Gun>& guns) {
    const Vec3 least = Merits(guns.front());
    const Vec3 range = Merits(guns.back()) - least;
    std::vector<std::array<float, 3>> ratings;
    for (const Gun gun : guns) {
        const Vec3 bars = kShortestBar + (Merits(gun) - least) / range * (1 - kShortestBar);
        ratings.push_back({bars.x, bars.y, bars.z});
    }
    return ratings;
}

}  // namespace bw
