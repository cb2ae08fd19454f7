/*
 * Holds the looks of the people as data and hands out a copy by kind. OutfitOf picks from a table,
 * and for a hostage it then writes one set of civilian colours over the copy. The body builders
 * read the result; harness, for instance, decides which straps and pouches they draw. Fields that
 * an outfit leaves out keep Outfit's defaults, and the named ones must follow its order of
 * declaration.
 */
#include "content/people/body/outfit.h"

namespace bw {
namespace {

using namespace Palette;

// Dark enough to fail the tan test in AddBeltGear, so a holster on such straps takes their colour.
constexpr Color kBlackLeather = Color::Hex(0x2f2b29);
constexpr Color kEnemyMark = Color::Hex(0xc2452f);

const Outfit kPlayer{
    .cloth = Color::Hex(0x747a58),
    .collar = Color::Hex(0x5b6245),
    .trousers = Color::Hex(0x68644e),
    .rolledSleeves = true,
    .insignia = kSignalYellow,
    .footwear = Footwear::Gaiters,
    .boots = Color::Hex(0x564030),
    .harness = Harness::Webbing,
    .straps = Color::Hex(0xaba27f),
    .load = Load::Haversack,
    .holster = true,
    .hat = Hat::PotHelmet,
    .hatColor = Color::Hex(0x5e664b),
    .hatBand = Color::Hex(0x7f7d60),
};

// On the dish helmet hatBand colours the chin strap.
const Outfit kAlly{
    .cloth = Color::Hex(0x998762),
    .collar = Color::Hex(0x867554),
    .trousers = Color::Hex(0x8a7a5a),
    .insignia = Color::Hex(0x4d7fb0),
    .footwear = Footwear::Gaiters,
    .boots = kBlackLeather,
    .harness = Harness::Webbing,
    .straps = Color::Hex(0x7f8556),
    .load = Load::Satchel,
    .hat = Hat::DishHelmet,
    .hatColor = Color::Hex(0x7a7548),
    .hatBand = kCanvas,
    .skin = Color::Hex(0xc79e88),
    .hair = Color::Hex(0x8a4a26),
    .moustache = true,
};

// hatColor also tints the canister on the back, and hatBand the badges on the helmet's sides.
const Outfit kRifleman{
    .cloth = Color::Hex(0x66747c),
    .collar = Color::Hex(0x37434a),
    .trousers = Color::Hex(0x555c66),
    .insignia = kEnemyMark,
    .footwear = Footwear::TallBoots,
    .boots = kBlackLeather,
    .harness = Harness::Webbing,
    .straps = kBlackLeather,
    .load = Load::Canister,
    .hat = Hat::FlaredHelmet,
    .hatColor = Color::Hex(0x48515a),
    .hatBand = kEnemyMark,
    .skin = Color::Hex(0xc8a48e),
    .hair = Color::Hex(0x8c7446),
};

// The cross belt means one diagonal strap and no pouches, so only the holster hangs from the belt.
const Outfit kPistolSoldier{
    .coat = Coat::Shirt,
    .cloth = Color::Hex(0x8e9aa0),
    .collar = Color::Hex(0x37434a),
    .trousers = Color::Hex(0x454c58),
    .girth = 0.96f,
    .rolledSleeves = true,
    .insignia = kEnemyMark,
    .footwear = Footwear::TallBoots,
    .boots = kBlackLeather,
    .harness = Harness::CrossBelt,
    .straps = kBlackLeather,
    .holster = true,
    .hat = Hat::FieldCap,
    .hatColor = Color::Hex(0x525d66),
    .hatBand = Color::Hex(0x424b54),
};

const Outfit kOfficer{
    .cloth = Color::Hex(0x41536e),
    .collar = Color::Hex(0x232b38),
    .trousers = Color::Hex(0x8b9098),
    .breeches = true,
    .gloves = kLinen,
    .insignia = Color::Hex(0xd8dadd),
    .footwear = Footwear::TallBoots,
    .boots = kBlackLeather,
    .harness = Harness::CrossBelt,
    .straps = Color::Hex(0x66422e),
    .holster = true,
    .hat = Hat::PeakedCap,
    .hatColor = Color::Hex(0x4b5e7a),
    .hatBand = kEnemyMark,
    .skin = Color::Hex(0xcca994),
    .hair = Color::Hex(0xb09a62),
};

const Outfit kBoss{
    .coat = Coat::Greatcoat,
    .cloth = Color::Hex(0x35343a),
    .collar = Color::Hex(0x84302d),
    .trousers = Color::Hex(0x2e2d32),
    .girth = 1.16f,
    .gloves = kBlackLeather,
    .insignia = kBrass,
    .footwear = Footwear::TallBoots,
    .boots = kBlackLeather,
    .harness = Harness::CrossBelt,
    .straps = Color::Hex(0x84302d),
    .holster = true,
    .hat = Hat::PeakedCap,
    .hatColor = Color::Hex(0x35343a),
    .hatBand = kSignalRed,
    .skin = Color::Hex(0xc09882),
    .hair = Color::Hex(0x9a9894),
    .moustache = true,
    .eyePatch = true,
};

const Outfit kScientist{
    .coat = Coat::Greatcoat,
    .cloth = Color::Hex(0xc9ccce),
    .collar = Color::Hex(0xb2b6b9),
    .trousers = Color::Hex(0x4f4a48),
    .girth = 0.95f,
    .necktie = Color::Hex(0x7a2f35),
    .skin = Color::Hex(0xcbaa98),
    .hair = Color::Hex(0xa5a5a5),
    .moustache = true,
    .spectacles = true,
};

// OutfitOf replaces cloth, collar, trousers, hair and moustache, so change those in kCivvies; the
// rest is common to all hostages.
const Outfit kHostage{
    .coat = Coat::Shirt,
    .cloth = Color::Hex(0xbfb8a4),
    .collar = Color::Hex(0xa9a18c),
    .trousers = Color::Hex(0x6b4f40),
    .girth = 0.92f,
    .rolledSleeves = true,
    .harness = Harness::Braces,
    .straps = Color::Hex(0x54382a),
    .skin = Color::Hex(0xb98f74),
    .hair = Color::Hex(0x2e241d),
    .bandage = true,
};

}  // namespace

/// What sets one hostage apart from the others held with him.
struct Civvies {
    Color cloth;
    Color trousers;
    Color hair;
    bool moustache;
};

constexpr std::array<Civvies, kHostageVariants> kCivvies{{
    {Color::Hex(0xbfb8a4), Color::Hex(0x6b4f40), Color::Hex(0x2e241d), false},
    {Color::Hex(0x8e9aa3), Color::Hex(0x3f4247), Color::Hex(0x6b5440), true},
    {Color::Hex(0x9c6a55), Color::Hex(0x4d4a3b), Color::Hex(0x8d8a84), true},
    {Palette::kLinen.Shaded(0.93f), Color::Hex(0x3c3a45), Color::Hex(0x1d1a18), false},
}};

Outfit OutfitOf(Look look, int variant) {
    // Indexed by the value of Look, so the order must match the enum, and a new look needs its
    // entry at the same place.
    static const std::array<const Outfit*, kLookCount> outfits{
        &kPlayer, &kAlly, &kRifleman, &kPistolSoldier, &kOfficer, &kBoss, &kScientist, &kHostage};
    // A copy, so the changes below leave the shared constant as it is.
    Outfit outfit = *outfits.at(static_cast<size_t>(look));
    // The other looks ignore the variant, so any number will do for them.
    if (look != Look::Hostage) return outfit;
    // Throws std::out_of_range from kHostageVariants upward, and for a negative variant too, which
    // the cast turns into a huge index.
    const Civvies& civvies = kCivvies.at(static_cast<size_t>(variant));
    outfit.cloth = civvies.cloth;
    // Derived from the cloth, so that a variant needs no collar of its own.
    outfit.collar = civvies.cloth.Shaded(0.88f);
    outfit.trousers = civvies.trousers;
    outfit.hair = civvies.hair;
    outfit.moustache = civvies.moustache;
    return outfit;
}

}  // namespace bw
