#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Launches the chapter that is in the centre of the carousel.
class LevelButtonHandler final : public Component {
public:
    static inline Ref<LevelButtonHandler> Instance;

    std::vector<Ref<Object>> LoadingPanels;

    /// The play button. A locked card and the last one only click.
    void CityLevel_1();
    /// Sends the carousel's panel on to the shop, or past it for a level that is not fought on foot.
    void ShowInterstitial_Ad();
    void DisableLoadingObj();

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace bw
