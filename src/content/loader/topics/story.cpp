/*
 * Reads the story entry into a briefing and, where shots are given, a cutscene tied to that
 * briefing. Both go through ReadShot, which lays the entry's own settings over a default from
 * UsualShot. That default depends on the speaker, the player and the sights gathered by earlier
 * topics, so Story must run after whatever adds to the sights or to the lists of what is hidden.
 */
#include "content/loader/topics/topics.h"
#include "content/story/briefing.h"
#include "content/story/cutscene.h"
#include "engine/core/strings.h"
#include "game/level/story/dialogue_keys.h"
#include "game/level/story/skip_cutscene.h"

namespace bw::Topics {
namespace {

constexpr float kLineSeconds = 12;
constexpr float kShotSeconds = 4;

constexpr Word<Speaker> kSpeakers[] = {{"hart", Speaker::Hart},
                                       {"avery", Speaker::Avery},
                                       {"ruiz", Speaker::Ruiz},
                                       {"strahl", Speaker::Strahl},
                                       {"lindqvist", Speaker::Lindqvist}};
constexpr Word<Shot::View> kViews[] = {{"wide", Shot::View::Wide},
                                       {"medium", Shot::View::Medium},
                                       {"near", Shot::View::Near},
                                       {"close", Shot::View::Close}};

/// Shows a speaker who is there, and otherwise what the mission is about: from afar, and then nearer.
Shot UsualShot(const LevelBuild& level, Speaker speaker, size_t line) {
    // Only these two speakers can be shown in person; for the others this is null, and the choice
    // falls to the sights.
    const Ref<Object> present = speaker == Speaker::Avery  ? level.player.root
                                : speaker == Speaker::Ruiz ? level.Find("ally")
                                                           : nullptr;
    if (present && level.player.onFoot) return {.subject = present, .view = Shot::View::Close};
    // A player who is not on foot is shown at medium range rather than close, and also fills in
    // when there are no sights.
    if (present || level.sights.empty()) return {.subject = level.player.root, .view = Shot::View::Medium};
    if (line == 0) return {.place = level.sights.front(), .view = Shot::View::Wide};
    return {.place = level.sights[std::min(line, level.sights.size() - 1)], .view = Shot::View::Medium};
}

Shot ReadShot(const LevelBuild& level, const Value& entry, Shot shot, float seconds) {
    if (const Value look = entry["look"]) {
        // Replaces the whole default shot, so its view goes back to that of a new `Shot` unless
        // "view" is given.
        shot = look.IsText() ? Shot{.subject = level.Named(look)} : Shot{.place = level.Place(look)};
    }
    shot.view = entry["view"].Choice(kViews, shot.view);
    shot.seconds = entry["seconds"].Positive(seconds);
    shot.approach = level.player.root->position();
    for (const Value& point : entry["path"].Items()) shot.path.push_back(level.Place(point));
    return shot;
}

std::vector<BriefingLine> ReadLines(const LevelBuild& level, const Value& list) {
    const size_t count = DialogueLineCount(level.number);
    // Without a list, `count` copies of the missing value stand in, so each line gets the
    // defaults.
    const std::vector<Value> entries = list ? list.Items() : std::vector(count, list);
    if (entries.size() != count)
        list.Fail(Concat("the briefing of level ", level.number, " has ", count, " lines"));
    std::vector<BriefingLine> lines;
    for (const Value& entry : entries) {
        const std::string_view key = DialogueKey(level.number, static_cast<int>(lines.size()));
        if (!level.HasText(key)) entry.Fail(Concat("there is no text \"", key, "\" for the briefing"));
        // `lines` does not hold this line yet, so with 4 lines the sizes 0 to 2 default to Hart
        // and 3, the last, to Avery.
        const Speaker speaker =
            entry["speaker"].Choice(kSpeakers, lines.size() + 1 < count ? Speaker::Hart : Speaker::Avery);
        lines.push_back(
            {speaker, ReadShot(level, entry, UsualShot(level, speaker, lines.size()), kLineSeconds)});
    }
    return lines;
}

std::vector<CutsceneShot> ReadCutscene(const LevelBuild& level, const Value& list) {
    // A missing list passes here and gives no shots, in which case Story builds no cutscene.
    if (list && !SkipCutscene::SlotOf(level.number))
        list.Fail("only levels 2 to 9 and 11 can have a cutscene");
    std::vector<CutsceneShot> shots;
    for (const Value& entry : list.Items()) {
        shots.push_back({ReadShot(level, entry, UsualShot(level, Speaker::Hart, shots.size()), kShotSeconds),
                         entry["caption"] ? level.TextKey(entry["caption"]) : ""});
    }
    return shots;
}

}  // namespace

void Story(LevelBuild& level, const Value& value) {
    BriefingSettings settings{.level = level.number,
                              .lines = ReadLines(level, value["briefing"]),
                              .placeKey = value["place"] ? level.TextKey(value["place"]) : "",
                              .timeLimit = value["ends_after"].Positive(0),
                              .controls = level.player.controls,
                              .playCamera = level.player.camera,
                              .hidden = level.hud};
    // Copies the list as it stands now, so an object added to it later would stay out of what the
    // briefing hides.
    settings.hidden.insert(settings.hidden.end(), level.afterBriefing.begin(), level.afterBriefing.end());
    Object& briefing = BuildBriefing(settings);
    briefing.SetParent(level.root);

    const std::vector<CutsceneShot> shots = ReadCutscene(level, value["cutscene"]);
    if (!shots.empty()) BuildCutscene(level.number, shots, briefing).SetParent(level.root);
}

}  // namespace bw::Topics
