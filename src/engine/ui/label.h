#pragma once

#include <memory>
#include <string>

#include "engine/text/typeface.h"
#include "engine/ui/graphic.h"

namespace bw {

struct TextLayout;

/// Text in its object's rectangle, in any script. Text that does not fit is set smaller until it does.
class Label final : public Graphic {
public:
    /// Start is the left for most scripts and the right for Arabic.
    enum class Align { Start, Left, Center, Right };
    enum class Level { Top, Middle, Bottom };

    Typeface typeface = Typeface::Plain;
    float size = 24;  ///< Canvas units to the em, at most.
    Align align = Align::Center;
    Level level = Level::Middle;
    bool wraps = true;
    Color outline = kClear;
    Color shadow = kClear;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// Makes the first `characters` of `whole` the text, each standing where it will in the whole, so
    /// that nothing jumps while a line is typed out.
    void Reveal(std::string whole, int characters);

    void Draw(Surface& surface) const override;

private:
    std::string text_;
    std::string whole_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace bw
