#pragma once

#include "engine/platform/language.h"

/// The machine as the current world sees it. The setters are for runs that must not depend on it.
namespace bw::Device {

/// From the locale in LC_ALL, LC_MESSAGES or LANG.
Language UserLanguage();
void SetUserLanguage(Language language);

int MemoryMegabytes();
void SetMemoryMegabytes(int megabytes);

/// Asks the program's loop to end after this frame.
void RequestQuit();
bool QuitRequested();

}  // namespace bw::Device
