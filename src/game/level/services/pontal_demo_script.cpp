/*
 * Keeps one manager alive across scenes and has it load ads from a display provider and a video
 * provider. OnStart starts the display provider, settles the units, makes the banners and the two
 * full-screen ads, and starts the video provider, whose own ads are requested once it reports that
 * it has started. A closed full-screen display ad is replaced with a newly loaded one. Both
 * providers' rewarded ads end in GiveReward, which pays out what `Num` holds at that time.
 */
#include "game/level/services/pontal_demo_script.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/common/show.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/services/score_points.h"

namespace bw {
namespace {

using Format = AdProvider::Format;
using Place = AdProvider::Place;
using Failure = VideoAdProvider::Failure;

constexpr std::array kBannerPlaces{Place::TopCenter, Place::TopLeft, Place::TopRight};

AdProvider& DisplayAds() {
    return *Use<AdProviders>().display;
}

VideoAdProvider& VideoAds() {
    return *Use<AdProviders>().video;
}

void ShowEndScreenReward() {
    if (const auto ending = GameOverAndCompleteHandler::Instance) Show(ending->RewardedAdsPanel, true);
}

}  // namespace

// Finds the manager even before its OnCreate has run: Keep sets `_instance`, so the last return
// hands out what was just found. OnCreate then sees itself as the kept one.
Ref<PontalDemoScript> PontalDemoScript::Instance() {
    if (_instance) return _instance;
    if (const Ref<PontalDemoScript> found = FindFirst<PontalDemoScript>()) found->Keep();
    return _instance;
}

void PontalDemoScript::Keep() {
    _instance = this;
    object().OutliveScene();
}

void PontalDemoScript::OnCreate() {
    if (!_instance) Keep();
    // Past this line stands a duplicate, for instance from a scene loaded again; it is removed
    // with its whole object.
    if (_instance == this) return;
    SetEnabled(false);  // It must not start the providers again in the frame it has left.
    Destroy(object());
}

void PontalDemoScript::OnStart() {
    DisplayAds().Start();
    // The test units replace the configured ones before the first ad is made from them.
    if (istest) UseTestUnits();
    // With topleft and topright both set this gives 1, the top left. With none set `i` stays, and
    // must be 0 to 2, as `at` throws on other values.
    i = topcenter ? 0 : topleft ? 1 : topright ? 2 : i;
    initPontalBanner(BannerId, i);
    initPontalInterstitial(InterstitialId);
    InitTesseladd(istest);
    CreateAndLoadRewardedAd();
}

void PontalDemoScript::UseTestUnits() {
    BannerId = DisplayAds().TestUnit(Format::Banner);
    InterstitialId = DisplayAds().TestUnit(Format::Interstitial);
    rewardedId = DisplayAds().TestUnit(Format::Rewarded);
    gameId = VideoAds().TestGame();
}

void PontalDemoScript::initPontalBanner(const std::string& unit, int placement) {
    bannerView = DisplayAds().Make(Format::Banner, unit, kBannerPlaces.at(placement));
    // The rectangle uses the small banner's unit. Both are hidden as soon as their loading has
    // been asked for.
    rectanglebanner = DisplayAds().Make(Format::Rectangle, unit, Place::BottomRight);
    bannerView->Load();
    rectanglebanner->Load();
    HideBanner();
    HideBanner2();
}

void PontalDemoScript::initPontalInterstitial(const std::string& unit) {
    interstitial = DisplayAds().Make(Format::Interstitial, unit, Place::WholeScreen);
    // Reads the member and not `unit`, so the next ad follows a changed InterstitialId.
    interstitial->closed = [this] { initPontalInterstitial(InterstitialId); };
    interstitial->Load();
}

void PontalDemoScript::InitTesseladd(bool testMode) {
    // The listener is handed over to the provider, so its callbacks hold a Ref to this component.
    const Ref<PontalDemoScript> self = this;
    const auto describe = [](const Failure& failure) {
        return Concat(failure.error, " - ", failure.message);
    };

    VideoAdProvider::Listener listener;
    listener.started = [self] {
        Log::Info("Initialize Completed Tessel");
        self->Load_TesselInterstitialAd();
        self->Load_TesselRewardedAd();
    };
    listener.startFailed = [describe](const Failure& failure) {
        Log::Info("Tessel Ads Initialization Failed: ", describe(failure));
    };
    listener.loaded = [self](const std::string& unit) { self->NoteLoaded(unit, true); };
    listener.loadFailed = [describe](const std::string& unit, const Failure& failure) {
        Log::Info("Error loading Ad Unit: ", unit, " - ", describe(failure));
    };
    listener.showFailed = [self, describe](const std::string& unit, const Failure& failure) {
        Log::Info("Error showing Ad Unit ", unit, ": ", describe(failure));
        self->NoteLoaded(unit, false);
    };
    listener.watchedToEnd = [self](const std::string& unit) {
        // Other units, such as the interstitial, earn nothing.
        if (unit == self->_androidAdUnitIdRewarded) self->GiveReward();
    };

    Log::Info("Tessel Ads: Start");
    VideoAds().Start(gameId, testMode, std::move(listener));
}

void PontalDemoScript::CreateAndLoadRewardedAd() {
    rewardBasedVideo = DisplayAds().Make(Format::Rewarded, rewardedId, Place::WholeScreen);
    rewardBasedVideo->closed = [this] {
        Log::Info("HandleRewardedAdClosed event received");
        CreateAndLoadRewardedAd();
    };
    rewardBasedVideo->rewardEarned = [this] {
        ShowEndScreenReward();
        GiveReward();
    };
    rewardBasedVideo->Load();
}

void PontalDemoScript::NoteLoaded(const std::string& unit, bool loaded) {
    if (unit == _androidAdUnitIdRewarded) TesselRewardedAdIsLoaded = loaded;
    if (unit == _androidAdUnitIdInt) TesselInterstitialAdIsLoaded = loaded;
}

void PontalDemoScript::GiveReward() {
    if (Num == Reward::EndScreen) {
        HideBanner();
        HideBanner2();
        ShowEndScreenReward();
    } else if (Num == Reward::Points) {
        ScorePoints::Instance->GivePoints();
    }
    // Cleared after paying, so a second report without a new request earns nothing.
    Num = Reward::None;
}

void PontalDemoScript::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void PontalDemoScript::HideBanner2() {
    if (rectanglebanner) rectanglebanner->Hide();
}

void PontalDemoScript::ShowInterstitial() {
    if (!interstitial || !interstitial->loaded()) initPontalInterstitial(InterstitialId);
}

void PontalDemoScript::ShowTesselRewardedAd() {
    VideoAds().Show(_androidAdUnitIdRewarded);
}

void PontalDemoScript::ShowRewardBasedVideo() {
    if (rewardBasedVideo && rewardBasedVideo->loaded()) return rewardBasedVideo->Show();
    // The loaded flag is not consulted here; a failure to show comes back through the listener's
    // showFailed.
    ShowTesselRewardedAd();
}

void PontalDemoScript::Load_TesselRewardedAd() {
    VideoAds().Load(_androidAdUnitIdRewarded);
}

void PontalDemoScript::Load_TesselInterstitialAd() {
    VideoAds().Load(_androidAdUnitIdInt);
}

}  // namespace bw
