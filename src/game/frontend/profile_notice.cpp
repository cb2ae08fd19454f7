/*
 * Holds back the loading bar while the player reads about a damaged profile.
 */
#include "game/frontend/profile_notice.h"

#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "game/frontend/loading_screens.h"

namespace bw {

void ProfileNotice::OnCreate() {
    const std::string kept = Preferences::DamagedCopy();
    if (kept.empty()) return;
    if (Where) Where->SetText(kept);
    if (Bar) Bar->SetEnabled(false);
    if (Panel) Panel->SetActive(true);
}

// The copy is forgotten first, so that OnCreate finds nothing to report if the scene is loaded
// again.
void ProfileNotice::Close() {
    Preferences::ForgetDamagedCopy();
    if (Bar) Bar->SetEnabled(true);
    if (Panel) Panel->SetActive(false);
}

}  // namespace bw
