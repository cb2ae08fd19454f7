#pragma once

#include <string>

#include "engine/scene/object.h"

namespace bw {

/// Readies one fixed text for Arabic and puts it into the Label of its object, at its start.
class FixGUITextCS final : public Component {
public:
    std::string text;
    bool tashkeel = true;      ///< Keeps the diacritics.
    bool hinduNumbers = true;  ///< Writes Eastern Arabic digits.
    /// Takes the label's own text instead, and only while the language is Arabic.
    bool ConvertNumber = false;

private:
    void OnStart() override;
};

}  // namespace bw
