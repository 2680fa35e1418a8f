#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

// Long enough to ride out another process's short write, short enough not to freeze the game
// when the file is held for good.
constexpr int kBusyTimeoutMilliseconds = 500;

constexpr std::uintmax_t kHeaderBytes = 100;  // the database header every store file starts with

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
std::string Configure(sqlite3* db) {
    // SQLite falls back to reading a file it may not write; a store that cannot save is a fault.
    if (sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    // synchronous=FULL: a save happens when the app goes to the background, which is also when a
    // phone may lose power; one more sync per save costs little at that rate.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    if (int rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr); rc != SQLITE_OK) return Problem(db, rc);
    // A damaged page may lie anywhere; the store is small, so check it all once.
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    std::string problem;
    if (int rc = check ? sqlite3_step(check) : SQLITE_ERROR; rc != SQLITE_ROW)
        problem = Problem(db, rc);
    else if (const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0)); !verdict || std::string_view(verdict) != "ok")
        problem = std::string("the file is damaged (") + (verdict ? verdict : "") + ")";
    sqlite3_finalize(check);
    return problem;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) { Open(); }

PreferenceStore::~PreferenceStore() {
    if (db_) sqlite3_close(db_);
}

void PreferenceStore::Open() {
    const std::filesystem::path directory = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    if (!directory.empty()) std::filesystem::create_directories(directory, ec);
    if (ec) {
        Log::Error("prefs: cannot create the directory " + Quoted(directory.string()) + " for " + Quoted(path_) + ": " +
                   ec.message() + "; reads give defaults and nothing is saved");
        return;
    }

    sqlite3* db = nullptr;
    std::string problem;
    const bool existed = std::filesystem::exists(path_, ec);
    // A file cut short of its header beside a journal that holds the saved pages: opened, the
    // pair would read as a new, empty store and the next write would lose the journal.
    const std::uintmax_t size = existed ? std::filesystem::file_size(path_, ec) : 0;
    const std::uintmax_t journal = std::filesystem::exists(path_ + "-wal", ec) ? std::filesystem::file_size(path_ + "-wal", ec) : 0;
    if (existed && size < kHeaderBytes && journal > 0)
        problem = "the file is cut short (" + std::to_string(size) + " bytes) beside its journal " + Quoted(path_ + "-wal");
    // The write-ahead log lives beside the file, so even an existing store needs a writable directory.
    else if (access(directory.empty() ? "." : directory.c_str(), W_OK | X_OK) != 0)
        problem = "the directory " + Quoted(directory.string()) + " is not writable (" + std::strerror(errno) + ")";
    else if (int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); rc != SQLITE_OK)
        problem = Problem(db, rc);
    else
        problem = Configure(db);
    if (!problem.empty()) {
        Log::Error("prefs: cannot open " + Quoted(path_) + ": " + OneLine(problem) + (existed ? "; the file is left as it is" : "") +
                   "; reads give defaults and nothing is saved");
        sqlite3_close(db);
        return;
    }
    db_ = db;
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
    if (!db_) return std::string(defaultValue);
    Query query(db_, kSelect);
    if (Find(query, key) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = static_cast<const char*>(sqlite3_column_blob(query.get(), 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(query.get(), 0)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    if (!db_) return false;
    Query query(db_, kSelect);
    return Find(query, key) != 0;
}

bool PreferenceStore::Writable(const std::string& change) const {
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
