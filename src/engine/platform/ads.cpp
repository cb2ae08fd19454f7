/*
 * Gives a world the ad providers it has until others are put in their place: display ads that
 * never load, and video ads that answer requests with a failure. The video side answers inside the
 * call itself, so a listener hears startFailed before Start returns.
 */
#include "engine/platform/ads.h"

#include <optional>

namespace bw {
namespace {

class AbsentAd final : public Ad {
    void Load() override {}
    bool loaded() const override { return false; }
    void Show() override {}
    void Hide() override {}
};

class OfflineAds final : public AdProvider {
    void Start() override {}
    std::unique_ptr<Ad> Make(Format /*format*/, const std::string& /*unit*/, Place /*place*/) override {
        return std::make_unique<AbsentAd>();
    }
    std::string TestUnit(Format /*format*/) const override { return "offline"; }
};

class OfflineVideoAds final : public VideoAdProvider {
    void Start(const std::string& /*game*/, bool /*testMode*/, Listener listener) override {
        listener_ = std::move(listener);
        // Calls the stored copy, since the argument has just been moved from.
        listener_->startFailed(offline_);
    }
    // Before Start there is no listener, and the request is dropped without a notice.
    void Load(const std::string& unit) override {
        if (listener_) listener_->loadFailed(unit, offline_);
    }
    void Show(const std::string& unit) override {
        if (listener_) listener_->showFailed(unit, offline_);
    }
    std::string TestGame() const override { return "offline"; }

    Failure offline_{"offline", "this build shows no ads"};
    std::optional<Listener> listener_;
};

}  // namespace

AdProviders::AdProviders()
    : display(std::make_unique<OfflineAds>()), video(std::make_unique<OfflineVideoAds>()) {}

}  // namespace bw
