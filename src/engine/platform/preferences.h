#pragma once

#include <string>
#include <string_view>

/// The values that outlive a scene and a run. A key holds one integer, float or string; reading a
/// missing key, or one of another type, gives the fallback. Until a folder is opened, the current
/// world keeps them in memory only.
namespace bw::Preferences {

/// Loads the profile in `folder`, which is made if needed, and stores every later change there at
/// once. A damaged profile is moved aside. Trouble with the disk costs one warning, and play goes on;
/// what the disk refused, or a profile that could not be opened, is tried again at the next change.
void Open(const std::string& folder);
/// Where the damaged profile that Open found was kept; empty when there was none, or once forgotten.
std::string DamagedCopy();
/// For when the player has been told.
void ForgetDamagedCopy();
/// $XDG_DATA_HOME/breakwater, or the same under ~/.local/share.
std::string DefaultFolder();

bool Has(std::string_view key);
int ReadInt(std::string_view key, int fallback = 0);
float ReadFloat(std::string_view key, float fallback = 0);
std::string ReadString(std::string_view key, std::string_view fallback = {});

// Writing the value that a key already has costs nothing.
void WriteInt(std::string_view key, int value);
void WriteFloat(std::string_view key, float value);
void WriteString(std::string_view key, std::string_view value);

/// A write survives the end of the process as soon as it returns; after Save it survives a power cut.
/// Save also folds the profile's log into it, as leaving a scene does.
void Save();

/// While one exists, writes are stored together when it ends: all of them or none.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();
};

}  // namespace bw::Preferences
