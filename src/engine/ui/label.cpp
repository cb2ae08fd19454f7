/*
 * Lays out a label's text and draws it aligned in its rectangle. A partly revealed text is laid
 * out whole and drawn only up to its shown characters, so lines do not shift as more appear.
 */
#include "engine/ui/label.h"

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/surface.h"

namespace bw {
namespace {

float ShareOf(Label::Align align, bool rightToLeft) {
    if (align == Label::Align::Center) return 0.5f;
    return align == Label::Align::Right || (align == Label::Align::Start && rightToLeft) ? 1.0f : 0.0f;
}

float ShareOf(Label::Level level) {
    return level == Label::Level::Top ? 1 : level == Label::Level::Middle ? 0.5f : 0;
}

}  // namespace

void Label::SetText(std::string text) {
    whole_ = text;
    text_ = std::move(text);
}

void Label::Reveal(std::string whole, int characters) {
    // The cut must come before `whole` is moved from.
    text_ = Utf8::First(whole, characters);
    whole_ = std::move(whole);
}

void Label::Draw(Surface& surface) const {
    if (text_.empty()) return;
    const Rect box = surface.rect();
    const TextRequest request{whole_, typeface, size, box.size().x, box.size().y, wraps};
    // Colours and alignment are not in the request, so changing them keeps the layout.
    if (!layout_ || layout_->request != request) layout_ = LayOutText(request);
    const Vec2 alignment{ShareOf(align, layout_->rightToLeft), ShareOf(level)};
    surface.Text(*layout_, box, {color, outline, shadow, alignment, Utf8::Length(text_)});
}

}  // namespace bw
