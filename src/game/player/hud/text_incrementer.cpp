#include "game/player/hud/text_incrementer.h"

#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "game/common/show.h"

namespace bw {
namespace {

constexpr int kLastCount = 35;
constexpr int kCountsPerHole = 10;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void TextIncrementer::OnStart() {
    Instance = this;
    TextObj = Get<Label>();
}

void TextIncrementer::OnFrame() {
    StartRoutine(&TextIncrementer::Count);
}

/// Each frame's new run sets the count to 1 and every older run adds 1, so it shows the number of runs.
Routine TextIncrementer::Count() {
    if (!RunLoop) co_return;
    i = 1;
    for (;;) {
        TextObj->SetText(ToText(i));
        if (i % kCountsPerHole == 0) BulletHolesObjs.at(i / kCountsPerHole - 1)->SetActive(true);
        co_await NextFrame();

        if (i == kLastCount) {
            RunLoop = false;
            Schedule(&TextIncrementer::DeactiveHeadShootObj, kLingerSeconds);
        }
        if (++i <= kLastCount) continue;
        if (!RunLoop) co_return;
        i = 1;
    }
}

void TextIncrementer::Reset() {
    Show(BulletHolesObjs, false);
    RunLoop = true;
    i = 0;
}

void TextIncrementer::DeactiveHeadShootObj() {
    object().parent()->SetActive(false);
}

}  // namespace bw
