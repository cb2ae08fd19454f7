/*
 * Gives a fuzz input a throwaway data folder made of links to the game's files, and an empty
 * scratch folder beside it. The constructor makes the copy the Resources folder, Put replaces
 * links by real files, and the destructor deletes both folders.
 */
#include "fuzzers/stage.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/platform/resources.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

std::string MakeTemporaryFolder() {
    std::string path = (fs::temp_directory_path() / "breakwater-fuzz-XXXXXX").string();
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

/// A folder of links to what `original` holds.
void Mirror(const fs::path& original, const fs::path& copy) {
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(original)) {
        fs::create_symlink(entry.path(), copy / entry.path().filename());
    }
}

}  // namespace

FuzzStage::FuzzStage() : data_(MakeTemporaryFolder()), scratch_(MakeTemporaryFolder()) {
    world_ = std::make_unique<World>();
    Mirror(Resources::Folder(), data_);
    Resources::SetFolder(data_);
}

FuzzStage::~FuzzStage() {
    // Members outlive this body, so without the reset the world would still be there when its
    // folders are gone.
    world_.reset();
    std::error_code ignored;
    fs::remove_all(data_, ignored);
    fs::remove_all(scratch_, ignored);
}

void FuzzStage::Put(std::string_view name, std::string_view contents) {
    // Every folder on the way becomes a real one, whose other entries stay links.
    fs::path inside = data_;
    const fs::path relative(name);
    for (auto part = relative.begin(); part != std::prev(relative.end()); ++part) {
        inside /= *part;
        if (fs::is_symlink(inside)) {
            const fs::path original = fs::read_symlink(inside);
            // This removes the link, not the folder behind it.
            fs::remove(inside);
            Mirror(original, inside);
        }
    }
    const fs::path file = data_ / relative;
    // Writing through a link would overwrite the game's own file, so the link goes first. A name
    // that does not exist yet is no error here.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << contents;
}

}  // namespace bw
