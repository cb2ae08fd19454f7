/*
 * A call repeated each second lowers the time, while OnFrame watches for zero, reports the loss
 * and refreshes the label.
 */
#include "game/level/objectives/timer_class.h"

#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"
#include "game/level/game_over_and_complete_handler.h"

namespace bw {

void TimerClass::OnStart() {
    SplitTime();
    ScheduleRepeating(&TimerClass::decreaseTimeRemaining, 1, 1);
}

void TimerClass::decreaseTimeRemaining() {
    time = std::max(time - 1, 0.0f);
    SplitTime();
}

void TimerClass::OnFrame() {
    // The flag is touched only once the time is up, so the loss is reported in that first frame
    // and not again.
    if (time <= 0 && !std::exchange(expired_, true)) {
        if (GameOverAndCompleteHandler::Instance) GameOverAndCompleteHandler::Instance->GameOverFunc();
        Preferences::WriteString(Pref::RestartLevelName, Scenes::CurrentName());
    }
    SplitTime();
    if (txt) txt->SetText(now);
}

void TimerClass::SplitTime() {
    const int left = std::max(static_cast<int>(time), 0);
    minutes = left / 60;
    seconds = left % 60;
    // 125 seconds give "2:05".
    now = Concat(minutes, seconds < 10 ? ":0" : ":", seconds);
}

}  // namespace bw
