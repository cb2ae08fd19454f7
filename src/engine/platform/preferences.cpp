#include "engine/platform/preferences.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/detail/profile_database.h"
#include "engine/scene/world.h"

namespace bw::Preferences {
namespace {

namespace fs = std::filesystem;

/// Renames a damaged profile, with its side files, to a name that is free. Returns that name.
std::string MoveAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = Concat(path, ".damaged-", number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    return aside;
}

class Store final : public Service {
public:
    void Open(const std::string& folder) {
        folder_ = folder;
        path_ = (fs::path(folder) / "profile.db").string();
        values_.clear();
        unsaved_.clear();
        damagedCopy_.clear();
        try {
            Connect();
        } catch (const std::runtime_error& trouble) {
            Warn(trouble);
            LoadWithoutWriting();
        }
    }

    const std::string& damagedCopy() const { return damagedCopy_; }
    void ForgetDamagedCopy() { damagedCopy_.clear(); }

    bool Has(std::string_view key) const { return values_.contains(key); }

    template <class T>
    T Read(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Write(std::string_view key, const PreferenceValue& value) {
        const auto found = values_.find(key);
        if (found != values_.end() && found->second == value) return;
        values_[std::string(key)] = value;
        unsaved_[std::string(key)] = value;
        StoreUnsaved();
    }

    void Save() {
        StoreUnsaved();
        WithDatabase([&] { database_->Flush(); });
    }

    /// Leaving a scene folds the log, so that it never grows far beyond the data.
    void OnSceneCleared() override { Save(); }

    void BeginBatch() { ++openBatches_; }
    void EndBatch() {
        --openBatches_;
        StoreUnsaved();
    }

private:
    /// What the profile holds, read with write access. A damaged one is moved aside, and an empty one
    /// takes its place.
    PreferenceMap LoadOrStartAfresh() {
        try {
            database_.emplace(path_, ProfileDatabase::Access::ReadWrite);
            return database_->ReadAll();
        } catch (const ProfileError& error) {
            if (!error.damaged) throw;
            database_.reset();
            damagedCopy_ = MoveAside(path_);
            Log::Warning("The profile is damaged (", error.what(), "). It is kept as ", damagedCopy_,
                         ", and the game starts afresh.");
            database_.emplace(path_, ProfileDatabase::Access::ReadWrite);
            return database_->ReadAll();
        }
    }

    /// Opens the profile for writing. What it holds fills in the keys that play has not changed since.
    void Connect() {
        try {
            fs::create_directories(folder_);
            for (auto& [key, value] : LoadOrStartAfresh()) values_.try_emplace(key, std::move(value));
        } catch (const std::runtime_error&) {
            database_.reset();
            throw;
        }
    }

    void LoadWithoutWriting() {
        try {
            values_ = ProfileDatabase(path_, ProfileDatabase::Access::ReadOnly).ReadAll();
        } catch (const std::runtime_error&) {
            values_.clear();  // There is nothing to read either, and the warning has been given.
        }
    }

    /// What a full disk refuses stays unsaved, and goes out with the next write that succeeds.
    void StoreUnsaved() {
        if (openBatches_ > 0 || unsaved_.empty()) return;
        WithDatabase([&] {
            database_->Write(unsaved_);
            unsaved_.clear();
        });
    }

    /// A profile that could not be opened, for want of space or of rights, is tried again first.
    void WithDatabase(const std::function<void()>& work) {
        if (folder_.empty()) return;  // Nothing was opened: the values live in memory only.
        try {
            if (!database_) Connect();
            work();
        } catch (const std::runtime_error& trouble) {
            Warn(trouble);
        }
    }

    void Warn(const std::exception& trouble) {
        if (std::exchange(warned_, true)) return;
        Log::Warning("Progress cannot be saved to ", path_, " (", trouble.what(),
                     "). Play goes on without it.");
    }

    std::string folder_;
    std::string path_;
    std::string damagedCopy_;
    std::optional<ProfileDatabase> database_;
    PreferenceMap values_;
    PreferenceMap unsaved_;
    int openBatches_ = 0;
    bool warned_ = false;
};

}  // namespace

void Open(const std::string& folder) {
    Use<Store>().Open(folder);
}

std::string DamagedCopy() {
    return Use<Store>().damagedCopy();
}

void ForgetDamagedCopy() {
    Use<Store>().ForgetDamagedCopy();
}

std::string DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return (fs::path(dataHome) / "breakwater").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : ".") / ".local/share/breakwater").string();
}

bool Has(std::string_view key) {
    return Use<Store>().Has(key);
}
int ReadInt(std::string_view key, int fallback) {
    return Use<Store>().Read(key, fallback);
}
float ReadFloat(std::string_view key, float fallback) {
    return Use<Store>().Read(key, fallback);
}
std::string ReadString(std::string_view key, std::string_view fallback) {
    return Use<Store>().Read(key, std::string(fallback));
}

void WriteInt(std::string_view key, int value) {
    Use<Store>().Write(key, value);
}
void WriteFloat(std::string_view key, float value) {
    Use<Store>().Write(key, value);
}
void WriteString(std::string_view key, std::string_view value) {
    Use<Store>().Write(key, std::string(value));
}

void Save() {
    Use<Store>().Save();
}

Batch::Batch() {
    Use<Store>().BeginBatch();
}
Batch::~Batch() {
    Use<Store>().EndBatch();
}

}  // namespace bw::Preferences
