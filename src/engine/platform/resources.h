#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The game's data files. A name is a path inside the data folder, such as "localization/English.txt".
namespace bw::Resources {

/// `share/breakwater` beside the program or up to three folders above it, which is where both the build
/// tree and an installation have it.
std::string DefaultFolder();
/// The one that the current world reads from.
const std::string& Folder();
/// Makes the current world read from another folder.
void SetFolder(std::string folder);

std::string PathOf(std::string_view name);
/// The whole file; none when it is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);

}  // namespace bw::Resources
