#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace bw {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class ProfileError : public std::runtime_error {
public:
    ProfileError(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

    /// The file's contents are at fault, not the disk or its rights.
    bool damaged;
};

/// The file behind the preferences. Every operation throws ProfileError when it fails.
class ProfileDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// With write access the file is made when it is missing.
    ProfileDatabase(const std::string& path, Access access);

    /// Checks the whole file and returns what it holds.
    PreferenceMap ReadAll();
    /// Stores all of `values` or none.
    void Write(const PreferenceMap& values);
    /// Folds the log into the file and empties it. Returns once everything written is on the disk itself.
    void Flush();

private:
    void Execute(const char* sql);
    /// Like Execute, but waits out another copy that holds the file, where the library would not.
    void ExecuteWhenFree(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace bw
