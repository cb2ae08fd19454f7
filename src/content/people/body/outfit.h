#pragma once

#include <optional>

#include "content/kit/palette.h"
#include "content/people/look.h"

namespace bw {

enum class Hat { None, PotHelmet, DishHelmet, FlaredHelmet, FieldCap, PeakedCap };
enum class Coat { Shirt, Tunic, Greatcoat };
enum class Footwear { Shoes, Gaiters, TallBoots };
/// What is worn over the coat.
enum class Harness { None, Braces, CrossBelt, Webbing };
enum class Load { None, Haversack, Satchel, Canister };

/// Everything that sets one look apart from another.
struct Outfit {
    Coat coat = Coat::Tunic;
    Color cloth;
    Color collar;
    Color trousers;
    float girth = 1;
    bool rolledSleeves = false;
    bool breeches = false;
    std::optional<Color> gloves;
    /// Of shoulder boards, collar tabs and badges.
    std::optional<Color> insignia;
    std::optional<Color> necktie;

    Footwear footwear = Footwear::Shoes;
    Color boots = Palette::kLeather;

    Harness harness = Harness::None;
    Color straps = Palette::kLeather;
    Load load = Load::None;
    bool holster = false;

    Hat hat = Hat::None;
    Color hatColor;
    Color hatBand;

    Color skin = Palette::kSkin;
    Color hair = Color::Hex(0x4a3524);
    bool moustache = false;
    bool spectacles = false;
    bool eyePatch = false;
    bool bandage = false;
};

/// `variant` is below kHostageVariants, and 0 but for a hostage.
Outfit OutfitOf(Look look, int variant = 0);

}  // namespace bw
