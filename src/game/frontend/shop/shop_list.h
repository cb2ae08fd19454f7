#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bw {

/// One of the shop's two lists, and what the profile knows of it. Entry 0 is free and always owned.
struct ShopList {
    struct Entry {
        int price = 0;
        int hintUntilLevel =
            0;  ///< The hint holds until this level is completed. It never blocks a purchase.
        std::string_view hint;
    };

    std::span<const Entry> entries;
    std::string_view choiceKey;
    std::string (*ownedKey)(int entry);

    static const ShopList& Primaries();
    static const ShopList& Pistols();

    bool Has(int entry) const { return entry >= 0 && entry < std::ssize(entries); }
    bool Owned(int entry) const;
    bool Affordable(int entry) const;
    /// Among the first `count` entries.
    int HighestOwned(size_t count) const;
    /// Makes the entry the player's choice, and pays for it unless he owns it; all in one write. False,
    /// with nothing changed, when he can do neither.
    bool Take(int entry) const;
};

}  // namespace bw
