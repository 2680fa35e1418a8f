#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/prefs/StoreFiles.h"

namespace engine {
namespace {

// Long enough to ride out another process's short write, short enough not to freeze the game
// when the file is held for good.
constexpr int kBusyTimeoutMilliseconds = 500;

constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
// One statement, so each write is its own transaction.
constexpr const char* kUpsert = "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// SQLite's message, with the system's reason when there is one.
std::string Problem(sqlite3* db, int rc) {
    std::string problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (int err = db ? sqlite3_system_errno(db) : 0) problem += std::string(" (") + std::strerror(err) + ")";
    return problem;
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

}  // namespace

// One prepared statement, finalised when it goes out of scope.
class PreferenceStore::Query {
public:
    Query(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ok() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

namespace {

// Empty when the freshly opened connection is ready for use, else why not.
// rc: SQLite's code of the step that failed.
std::string Configure(sqlite3* db, int& rc) {
    // SQLite falls back to reading a file it may not write; a store that cannot save is a fault.
    rc = SQLITE_READONLY;
    if (sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    // synchronous=FULL: a save happens when the app goes to the background, which is also when a
    // phone may lose power; one more sync per save costs little at that rate.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    if (rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr); rc != SQLITE_OK) return Problem(db, rc);
    // A damaged page may lie anywhere; the store is small, so check it all once.
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    std::string problem;
    if (rc = check ? sqlite3_step(check) : SQLITE_ERROR; rc != SQLITE_ROW) {
        problem = Problem(db, rc);
    } else if (const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0)); !verdict || std::string_view(verdict) != "ok") {
        problem = std::string("the file is damaged (") + (verdict ? verdict : "") + ")";
        rc = SQLITE_CORRUPT;
    } else {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(check);
    return problem;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) { Open(); }

PreferenceStore::~PreferenceStore() {
    if (db_) sqlite3_close(db_);
    if (!privateCopy_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(privateCopy_).parent_path(), ec);
    }
}

void PreferenceStore::Open() {
    const std::filesystem::path directory = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    if (!directory.empty()) std::filesystem::create_directories(directory, ec);
    if (ec) {
        Fail("cannot create the directory " + Quoted(directory.string()) + " for " + Quoted(path_) + ": " + ec.message());
        return;
    }
    const bool existed = std::filesystem::exists(path_, ec);
    // The write-ahead log lives beside the file, so even an existing store needs a writable directory.
    std::string readOnly;
    if (access(directory.empty() ? "." : directory.c_str(), W_OK | X_OK) != 0)
        readOnly = "the directory " + Quoted(directory.string()) + " is not writable (" + std::strerror(errno) + ")";
    else if (existed && access(path_.c_str(), W_OK) != 0)
        readOnly = std::string("the file is not writable (") + std::strerror(errno) + ")";
    if (!readOnly.empty()) {
        if (!existed) Fail("cannot open " + Quoted(path_) + ": " + readOnly);
        else OpenReadOnly(readOnly);
        return;
    }

    // A journal SQLite cannot read is dropped by it without a word: a copy keeps what it held.
    if (std::string journal = StoreFiles::JournalDamage(path_); !journal.empty() && StoreFiles::StoreDamage(path_).empty()) {
        std::string error;
        std::optional<std::string> copy = StoreFiles::KeepAside(path_, error);
        Log::Error("prefs: " + Quoted(path_) + " cannot be read whole: " + journal +
                   (copy ? "; the store and its journal are kept as " + Quoted(*copy) : "; " + error) + ", and play goes on from what the store holds");
    }
    std::string damage = StoreFiles::StoreDamage(path_);
    std::string problem = damage.empty() ? Connect(path_, damage) : "";
    if (!damage.empty()) problem = Renew(damage);
    if (!problem.empty()) Fail("cannot open " + Quoted(path_) + ": " + OneLine(problem) + (existed ? "; the file is left as it is" : ""));
}

std::string PreferenceStore::Connect(const std::string& file, std::string& damage) {
    sqlite3* db = nullptr;
    std::string problem;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) problem = Problem(db, rc);
    else problem = Configure(db, rc);
    if (problem.empty()) {
        db_ = db;
        return "";
    }
    sqlite3_close(db);
    // Only a file SQLite reads as broken is damaged; a busy or unreadable one is just not open.
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) damage = problem;
    return problem;
}

std::string PreferenceStore::Renew(const std::string& damage) {
    std::string error;
    std::optional<std::string> copy = StoreFiles::KeepAside(path_, error);
    if (!copy) return damage + ", and " + error;
    // Once the copy exists the broken files may go: a new store takes their place.
    if (!StoreFiles::Remove(path_, error)) return damage + "; a copy is kept as " + Quoted(*copy) + ", but " + error;
    std::string stillDamaged;
    if (std::string problem = Connect(path_, stillDamaged); !problem.empty()) return problem;
    Log::Error("prefs: " + Quoted(path_) + " cannot be read: " + OneLine(damage) + "; it is kept as " + Quoted(*copy) +
               " and a new store takes its place");
    return "";
}

void PreferenceStore::OpenReadOnly(const std::string& why) {
    std::string error;
    std::optional<std::string> copy = StoreFiles::CopyToPrivateFolder(path_, error);
    std::string damage;
    std::string problem = !copy ? error : Connect(*copy, damage);
    if (copy) privateCopy_ = *copy;
    if (!problem.empty()) {
        Fail("cannot open " + Quoted(path_) + ": " + OneLine(problem) + "; the file is left as it is");
        return;
    }
    readOnly_ = true;
    Log::Error("prefs: " + Quoted(path_) + " cannot be written: " + why + "; what it holds is read, and nothing is saved");
}

void PreferenceStore::Fail(const std::string& line) {
    problem_ = line;
    Log::Error("prefs: " + line);
}

int PreferenceStore::Find(Query& query, std::string_view key) const {
    query.BindText(1, key);
    int rc = query.ok() ? sqlite3_step(query.get()) : SQLITE_ERROR;
    if (rc == SQLITE_ROW) return sqlite3_column_type(query.get(), 0);
    if (rc != SQLITE_DONE) Log::Error("prefs: reading " + Quoted(key) + " from " + Quoted(path_) + " failed: " + sqlite3_errmsg(db_));
    return 0;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    if (!db_) return defaultValue;
    Query query(db_, kSelect);
    return Find(query, key) == SQLITE_INTEGER ? sqlite3_column_int(query.get(), 0) : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    if (!db_) return defaultValue;
    Query query(db_, kSelect);
    // Stored as a double, which holds every float exactly.
    return Find(query, key) == SQLITE_FLOAT ? static_cast<float>(sqlite3_column_double(query.get(), 0)) : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return FindString(key).value_or(std::string(defaultValue));
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    if (!db_) return std::nullopt;
    Query query(db_, kSelect);
    if (Find(query, key) != SQLITE_TEXT) return std::nullopt;
    const auto* text = static_cast<const char*>(sqlite3_column_blob(query.get(), 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(query.get(), 0)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    if (!db_) return false;
    Query query(db_, kSelect);
    return Find(query, key) != 0;
}

bool PreferenceStore::Writable(const std::string& change) const {
    if (readOnly_) return false;  // said once, at opening
    if (db_) return true;
    Log::Error("prefs: " + change + " failed: the store " + Quoted(path_) + " is not open");
    return false;
}

bool PreferenceStore::Write(Query& query, const std::string& change) {
    if (query.ok() && sqlite3_step(query.get()) == SQLITE_DONE) return true;
    Log::Error("prefs: " + change + " in " + Quoted(path_) + " failed: " + sqlite3_errmsg(db_));
    return false;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    const std::string change = "writing " + Quoted(key);
    if (!Writable(change)) return false;
    Query query(db_, kUpsert);
    query.BindText(1, key);
    sqlite3_bind_int(query.get(), 2, value);
    return Write(query, change);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    const std::string change = "writing " + Quoted(key);
    if (!Writable(change)) return false;
    Query query(db_, kUpsert);
    query.BindText(1, key);
    sqlite3_bind_double(query.get(), 2, static_cast<double>(value));
    return Write(query, change);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const std::string change = "writing " + Quoted(key);
    if (!Writable(change)) return false;
    Query query(db_, kUpsert);
    query.BindText(1, key);
    query.BindText(2, value);
    return Write(query, change);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    const std::string change = "deleting " + Quoted(key);
    if (!Writable(change)) return false;
    Query query(db_, "DELETE FROM prefs WHERE key = ?1");
    query.BindText(1, key);
    return Write(query, change);
}

bool PreferenceStore::CopyKey(std::string_view from, std::string_view to) {
    const std::string change = "copying " + Quoted(from) + " to " + Quoted(to);
    if (!Writable(change)) return false;
    Query query(db_, "INSERT INTO prefs (key, value) SELECT ?2, value FROM prefs WHERE key = ?1 "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    query.BindText(1, from);
    query.BindText(2, to);
    return Write(query, change) && sqlite3_changes(db_) > 0;
}

bool PreferenceStore::DeleteAll() {
    const std::string change = "deleting every key";
    if (!Writable(change)) return false;
    Query query(db_, "DELETE FROM prefs");
    return Write(query, change);
}

}  // namespace engine
