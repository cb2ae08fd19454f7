#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/service.h"

namespace bw {

/// One place for an ad. Its notices may end its life, so a provider calls a copy of them.
class Ad {
public:
    std::function<void()> closed;
    std::function<void()> rewardEarned;

    virtual ~Ad() = default;

    virtual void Load() = 0;
    virtual bool loaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A provider whose ads are objects.
class AdProvider {
public:
    enum class Format { Banner, Rectangle, Interstitial, Rewarded };
    enum class Place { TopCenter, TopLeft, TopRight, BottomRight, WholeScreen };

    virtual ~AdProvider() = default;

    virtual void Start() = 0;
    virtual std::unique_ptr<Ad> Make(Format format, const std::string& unit, Place place) = 0;
    /// The unit that serves sample ads.
    virtual std::string TestUnit(Format format) const = 0;
};

/// A provider whose ads are known by the names of their units, and which reports to one listener.
class VideoAdProvider {
public:
    struct Failure {
        std::string error;
        std::string message;
    };
    struct Listener {
        std::function<void()> started;
        std::function<void(const Failure&)> startFailed;
        std::function<void(const std::string& unit)> loaded;
        std::function<void(const std::string& unit, const Failure&)> loadFailed;
        std::function<void(const std::string& unit, const Failure&)> showFailed;
        std::function<void(const std::string& unit)> watchedToEnd;
    };

    virtual ~VideoAdProvider() = default;

    /// Every member of the listener must be set.
    virtual void Start(const std::string& game, bool testMode, Listener listener) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual void Show(const std::string& unit) = 0;
    /// The game that serves sample ads.
    virtual std::string TestGame() const = 0;
};

/// The current world's providers. Until they are replaced, they are offline: they never have an ad.
struct AdProviders final : Service {
    std::unique_ptr<AdProvider> display;
    std::unique_ptr<VideoAdProvider> video;

    AdProviders();
};

}  // namespace bw
