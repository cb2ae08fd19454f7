/*
 * Reads data files whole from a folder that the current world's DataFolder holds, found by
 * DefaultFolder at first and replaced by SetFolder.
 */
#include "engine/platform/resources.h"

#include <filesystem>
#include <fstream>

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace bw::Resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDataFolder = "share/breakwater";
constexpr int kFoldersAbove = 3;

struct DataFolder final : Service {
    std::string path = DefaultFolder();
};

}  // namespace

std::string DefaultFolder() {
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // The program's own folder is tried first: /opt/x/bin/game looks in /opt/x/bin, then in
    // /opt/x, where share may stand beside bin.
    for (int climbed = 0; climbed <= kFoldersAbove; ++climbed, folder = folder.parent_path()) {
        if (fs::is_directory(folder / kDataFolder, ignored)) {
            return fs::canonical(folder / kDataFolder, ignored).string();
        }
    }
    // Relative, so it then depends on the working directory.
    return std::string(kDataFolder);
}

const std::string& Folder() {
    return Use<DataFolder>().path;
}

void SetFolder(std::string folder) {
    Use<DataFolder>().path = std::move(folder);
}

std::string PathOf(std::string_view name) {
    return Concat(Folder(), '/', name);
}

std::optional<std::string> Read(std::string_view name) {
    const std::string path = PathOf(name);
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(path, failure);
    if (failure) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened, or has shrunk since it was measured, fails here; an empty one
    // gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace bw::Resources
