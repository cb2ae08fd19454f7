#pragma once

#include <memory>
#include <string>

#include "engine/platform/ads.h"
#include "engine/scene/object.h"

namespace bw {

/// The ads manager. It keeps the ads of two providers loaded and hidden; the game shows no banner and no
/// interstitial. The first one made outlives every scene, so it belongs on a root object.
class PontalDemoScript final : public Component {
public:
    enum class Reward { None, EndScreen, Points };

    // The display provider's units.
    std::string BannerId;
    std::string InterstitialId;
    std::string rewardedId;
    // The video provider's game and units.
    std::string gameId;
    std::string _androidAdUnitIdRewarded = "Android_Rewarded";
    std::string _androidAdUnitIdInt = "Android_Interstitial";

    bool istest = false;
    // The small banner's place: the first of these that is set, or else `i`, which counts them from 0.
    bool topcenter = false;
    bool topleft = false;
    bool topright = false;
    int i = 0;

    bool TesselRewardedAdIsLoaded = false;
    bool TesselInterstitialAdIsLoaded = false;
    Reward Num = Reward::None;  ///< What the next rewarded ad earns.

    /// The kept manager; none when no scene has had one.
    static Ref<PontalDemoScript> Instance();

    bool CheckToShowAdsOrNot() const { return true; }
    void HideBanner();
    void HideBanner2();
    void ShowBanner() {}
    void ShowBanner2() {}
    /// Only sees to it that one is being loaded.
    void ShowInterstitial();
    void ShowTesselInterstitial() {}
    void ShowTesselRewardedAd();
    /// The display provider's rewarded ad if it has one, or else the video provider's.
    void ShowRewardBasedVideo();
    void Load_TesselRewardedAd();
    void Load_TesselInterstitialAd();

private:
    void OnCreate() override;
    void OnStart() override;

    void Keep();
    void UseTestUnits();
    void initPontalBanner(const std::string& unit, int placement);
    void initPontalInterstitial(const std::string& unit);
    void InitTesseladd(bool testMode);
    void CreateAndLoadRewardedAd();
    void NoteLoaded(const std::string& unit, bool loaded);
    void GiveReward();

    static inline Ref<PontalDemoScript> _instance;

    std::unique_ptr<Ad> bannerView;
    std::unique_ptr<Ad> rectanglebanner;
    std::unique_ptr<Ad> interstitial;
    std::unique_ptr<Ad> rewardBasedVideo;
};

}  // namespace bw
