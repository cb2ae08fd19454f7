#pragma once

#include <functional>
#include <string_view>

#include "engine/core/strings.h"

/// Lines for the terminal. A warning is trouble outside the program (a missing device, a full disk);
/// an error is a fault in the program or its data, and fails any test that did not expect it.
namespace bw::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
/// Writes the line unless this process has written the same one this way before.
void WriteOnce(Level level, std::string_view line);

void Info(const auto&... pieces) {
    Write(Level::Info, Concat(pieces...));
}
void Warning(const auto&... pieces) {
    Write(Level::Warning, Concat(pieces...));
}
void WarningOnce(const auto&... pieces) {
    WriteOnce(Level::Warning, Concat(pieces...));
}
void Error(const auto&... pieces) {
    Write(Level::Error, Concat(pieces...));
}

/// Errors written since the process began.
int ErrorCount();
/// Also hands every line to `listener`; an empty one ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace bw::Log
