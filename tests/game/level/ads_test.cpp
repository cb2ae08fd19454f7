#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"
#include "game/level/services/pontal_demo_script.h"
#include "game/level/services/score_points.h"
#include "support/world_test.h"

namespace bw {
namespace {

using Format = AdProvider::Format;

/// Always has an ad.
struct StockedAds final : AdProvider {
    struct StockedAd final : Ad {
        bool ready = false;
        bool shown = true;

        void Load() override { ready = true; }
        bool loaded() const override { return ready; }
        void Show() override { shown = true; }
        void Hide() override { shown = false; }
    };

    std::map<Format, StockedAd*> latest;
    std::vector<std::string> units;

    void Start() override {}
    std::string TestUnit(Format /*format*/) const override { return "sample"; }
    std::unique_ptr<Ad> Make(Format format, const std::string& unit, Place /*place*/) override {
        auto ad = std::make_unique<StockedAd>();
        // Banners and rectangles start out visible, so finding them hidden later proves that the
        // script called Hide.
        ad->shown = format == Format::Banner || format == Format::Rectangle;
        // The caller owns the ad; this pointer just observes it and is valid until the caller
        // drops that ad.
        latest[format] = ad.get();
        units.push_back(unit);
        return ad;
    }
};

class Ads : public WorldTest {
protected:
    Ads() {
        Object::Make("Points").Add<ScorePoints>().RewardedPointsPanel = banner;
        banner.SetActive(false);
        ads.Num = PontalDemoScript::Reward::Points;
    }

    static float Points() { return Preferences::ReadFloat(Pref::Points); }

    Object& banner = Object::Make("Banner");
    PontalDemoScript& ads = Object::Make("Ads").Add<PontalDemoScript>();
};

TEST_F(Ads, OfflineThereIsNoAdAndNoReward) {
    Step();
    // Forced on without any ad behind it: showing must clear the flag and leave the 200 points as
    // they were.
    ads.TesselRewardedAdIsLoaded = true;
    ads.ShowRewardBasedVideo();
    EXPECT_FALSE(ads.TesselRewardedAdIsLoaded);
    EXPECT_EQ(Points(), 200);
}

TEST_F(Ads, AreKeptLoadedAndHiddenAndARewardIsPaidOnce) {
    Use<AdProviders>().display = std::make_unique<StockedAds>();
    auto& stock = static_cast<StockedAds&>(*Use<AdProviders>().display);
    ads.istest = true;
    // A second script must not load a second set, so the units still number four.
    Object::Make("Second").Add<PontalDemoScript>();
    Step();
    ads.ShowInterstitial();
    EXPECT_EQ(stock.units, std::vector<std::string>(4, "sample"));
    for (const auto& [format, ad] : stock.latest) EXPECT_TRUE(ad->ready && !ad->shown);

    for (int viewing = 0; viewing < 2; ++viewing) {
        ads.ShowRewardBasedVideo();
        const Ad& ad = *stock.latest[Format::Rewarded];
        EXPECT_TRUE(stock.latest[Format::Rewarded]->shown);
        ad.rewardEarned();
        // Calls a copy of the callback, because closing may replace the ad and with it the
        // function being run.
        std::function(ad.closed)();
        EXPECT_FALSE(stock.latest[Format::Rewarded]->shown);
        // The first viewing adds 200 to the starting 200, and the second adds nothing.
        EXPECT_EQ(Points(), 400);
    }
    EXPECT_TRUE(banner.active());
    Play(1.1f);
    EXPECT_FALSE(banner.active());
}

}  // namespace
}  // namespace bw
