#pragma once

#include <string>

#include "engine/scene/object.h"

namespace bw {

class Label;

/// Types a text into a label, one character at a time. A sound source on its object plays meanwhile, and a
/// DialogueHandling there gets its Next button at the end.
class TypeWriterEffect final : public Component {
public:
    float delay = 0.1f;  ///< Seconds for each character.
    std::string fullText;
    std::string currentText;
    Ref<Label> Text;
    bool VideoCutscene = false;  ///< When it starts, it types what its own label holds into `Text`.

    /// Any earlier typing stops where it is. Nothing is typed into a hidden label.
    void ShowText(std::string text, Ref<Label> textField);

private:
    void OnStart() override;

    Routine Type();
};

}  // namespace bw
