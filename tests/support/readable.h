#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/platform/display.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace bw {

/// The smallest text that reads on a screen of 854 x 480; larger screens must draw it larger in step.
inline constexpr float kSmallestPixels = 10;

/// Each shown text of the current world that a player cannot read: cut off, set too small or off the screen.
inline std::vector<std::string> Unreadable() {
    std::vector<std::string> faults;
    const Vec2 screen = Vec2(Display::Size());
    const float smallestPixels = kSmallestPixels * std::min(screen.x / 854, screen.y / 480);
    for (const Ref<Label>& label : FindAll<Label>()) {
        const Object& object = label->object();
        if (label->text().empty() || !label->enabled() || !Ui::Shown(object)) continue;
        const std::optional<Rect> rect = Ui::ScreenRect(object);
        const Vec2 size = Ui::SizeOf(object);
        if (!rect || size.x <= 0 || size.y <= 0) continue;
        const auto layout =
            LayOutText({label->text(), label->typeface, label->size, size.x, size.y, label->wraps});
        const float pixels = layout->size * rect->size().y / size.y;
        const float ems = 1 + TextLayout::kLineHeight * static_cast<float>(layout->lines.size() - 1);
        float widest = 0;
        for (const TextLayout::Line& line : layout->lines)
            widest = std::max(widest, line.width * layout->size);
        const std::string where = Concat(object.name(), " \"", label->text(), "\" (", pixels, " px)");
        if (widest > size.x * 1.01f || ems * layout->size > size.y * 1.01f)
            faults.push_back(where + " is cut off");
        if (pixels < smallestPixels) faults.push_back(where + " is too small");
        if (rect->min.x < -1 || rect->min.y < -1 || rect->max.x > screen.x + 1 || rect->max.y > screen.y + 1)
            faults.push_back(where + " is off the screen");
    }
    return faults;
}

/// Each shown text under `root` that is set in several lines, one of which holds a single word of several.
/// Texts without blanks, as in Chinese and Japanese, may break anywhere and are passed over.
inline std::vector<std::string> LoneWords(const Object& root) {
    std::vector<std::string> faults;
    root.VisitTree(Hidden::Skip, [&](const Object& object) {
        const Ref<Label> label = object.Get<Label>();
        if (!label || !label->enabled() || label->text().find(' ') == std::string::npos) return;
        const Vec2 size = Ui::SizeOf(object);
        const auto layout =
            LayOutText({label->text(), label->typeface, label->size, size.x, size.y, label->wraps});
        if (layout->lines.size() < 2) return;
        const std::u32string text = Utf8::Decode(label->text());
        for (const TextLayout::Line& line : layout->lines) {
            if (line.glyphs.empty()) continue;
            const auto [first, last] = std::ranges::minmax(line.glyphs, {}, &ShapedGlyph::character);
            const std::u32string_view part(text.data() + first.character,
                                           last.character - first.character + 1);
            if (part.find(U' ') == part.npos)
                faults.push_back(
                    Concat(object.name(), " \"", label->text(), "\" leaves a word alone on a line"));
        }
    });
    return faults;
}

inline std::vector<std::string> Concatenated(std::vector<std::string> first,
                                             const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Each pair of buttons within reach that lie over each other, so that one takes some of the other's
/// presses.
inline std::vector<std::string> Overlapping() {
    const auto within = [](const Object& inner, const Object& outer) {
        for (const Object* object = &inner; object; object = object->parent().get())
            if (object == &outer) return true;
        return false;
    };
    std::vector<std::pair<const Object*, Rect>> buttons;
    for (const Ref<Button>& button : FindAll<Button>()) {
        const Object& object = button->object();
        if (!Ui::Reachable(object)) continue;
        if (const std::optional<Rect> rect = Ui::ScreenRect(object)) buttons.emplace_back(&object, *rect);
    }
    std::vector<std::string> faults;
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& [a, first] = buttons[i];
            const auto& [b, second] = buttons[j];
            if (first.Overlaps(second, 1) && !within(*a, *b) && !within(*b, *a))
                faults.push_back(Concat(a->name(), " and ", b->name(), " overlap"));
        }
    }
    return faults;
}

}  // namespace bw
