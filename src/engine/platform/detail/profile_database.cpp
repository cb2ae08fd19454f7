#include "engine/platform/detail/profile_database.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include <sqlite3.h>

#include "engine/core/strings.h"

namespace bw {
namespace {

/// How long to wait for another copy of the game that is writing.
constexpr int kBusyMilliseconds = 1000;
/// The log is folded into the file once it holds this many pages, and cut back to their size after. The
/// data are a page or two, so a small disk never fills with the log.
constexpr int kLogPages = 4;
constexpr int kPageBytes = 4096;

void Check(sqlite3* connection, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw ProfileError(sqlite3_errmsg(connection), damaged);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int index, int value) { Check(connection_, sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, float value) { Check(connection_, sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        const int length = static_cast<int>(value.size());
        Check(connection_, sqlite3_bind_text(statement_, index, value.data(), length, SQLITE_STATIC));
    }

    /// Returns whether there is a row.
    bool Step() {
        const int status = sqlite3_step(statement_);
        Check(connection_, status);
        return status == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    /// None for what no preference can hold.
    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_TEXT: return Text(column);
            case SQLITE_INTEGER: {
                const std::int64_t whole = sqlite3_column_int64(statement_, column);
                if (std::in_range<int>(whole)) return static_cast<int>(whole);
                return std::nullopt;
            }
            case SQLITE_FLOAT: {
                const double real = sqlite3_column_double(statement_, column);
                if (std::abs(real) <= std::numeric_limits<float>::max()) return static_cast<float>(real);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

/// An address that reads the file without making the side files that a read-only folder refuses.
std::string ReadOnlyAddress(const std::string& path) {
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        address += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    }
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(path + "-wal", ignored);
    return address + (hasLog ? "?vfs=unix-none" : "?immutable=1");
}

}  // namespace

ProfileDatabase::ProfileDatabase(const std::string& path, Access access)
    : connection_(nullptr, sqlite3_close) {
    const bool writing = access == Access::ReadWrite;
    const std::string address = writing ? std::filesystem::absolute(path).string() : ReadOnlyAddress(path);
    const int flags =
        writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
    connection_.reset(opened);
    Check(opened, status);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Closing must not fold the log into a file that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!writing) {
        Execute("PRAGMA locking_mode = EXCLUSIVE");  // Keeps the log's index in memory.
        return;
    }
    // Two copies that open a new file at once both try to switch its log, and the loser is told
    // "busy" at once, without waiting, so it waits here instead.
    ExecuteWhenFree("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute(Concat("PRAGMA wal_autocheckpoint = ", kLogPages).c_str());
    Execute(Concat("PRAGMA journal_size_limit = ", kLogPages * kPageBytes).c_str());
    ExecuteWhenFree("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceMap ProfileDatabase::ReadAll() {
    Statement check(connection_.get(), "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw ProfileError("it fails its own check", true);

    PreferenceMap values;
    Statement rows(connection_.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) {
        if (std::optional<PreferenceValue> value = rows.Value(1))
            values.emplace(rows.Text(0), std::move(*value));
    }
    if (sqlite3_db_readonly(connection_.get(), "main") == 0) {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    return values;
}

void ProfileDatabase::Write(const PreferenceMap& values) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : values) {
            Statement insert(connection_.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
            insert.Bind(1, key);
            std::visit([&](const auto& typed) { insert.Bind(2, typed); }, value);
            insert.Step();
        }
        Execute("COMMIT");
    } catch (const ProfileError&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void ProfileDatabase::Flush() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void ProfileDatabase::ExecuteWhenFree(const char* sql) {
    constexpr int kPauseMilliseconds = 5;
    for (int waited = 0;; waited += kPauseMilliseconds) {
        const int status = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
        if (status != SQLITE_BUSY || waited >= kBusyMilliseconds) return Check(connection_.get(), status);
        sqlite3_sleep(kPauseMilliseconds);
    }
}

void ProfileDatabase::Execute(const char* sql) {
    Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace bw
