#pragma once
// A key-value store of strings, ints and floats in one SQLite file. Every write is a single
// transaction in a write-ahead log, so a process killed at any moment leaves each key holding
// its old or its new value, never a torn one.
//
// Every fault at opening is one error line naming the file:
// - a damaged store (cut short, garbled, a journal that cannot be read whole) is copied aside
//   ("preferences.db.unreadable-1") and a new store takes its place;
// - a store in a folder or file that cannot be written is read from a private copy, and every
//   write is refused without another line;
// - a store that cannot be opened at all (unreadable, held by another process, its folder
//   cannot be made) is left as it is and stays closed: reads answer their defaults and every
//   write fails with an error line.
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    // Opens the file, creating it (and its directory) when missing.
    explicit PreferenceStore(std::string path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    bool isWritable() const { return isOpen() && !readOnly_; }
    // Why the store is closed (the line it logged at opening), empty when it is open.
    const std::string& problem() const { return problem_; }
    const std::string& path() const { return path_; }

    // A key that is missing, or holds a value of another kind, answers the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // The text under key; nothing when the key is missing or holds another kind.
    std::optional<std::string> FindString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // Each returns false, after an error line, when the change did not reach the file.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    // Copies the value under from, whatever its kind, to the key to; false when from is missing.
    bool CopyKey(std::string_view from, std::string_view to);
    bool DeleteAll();

private:
    class Query;
    void Open();
    // Opens file as the connection; answers why not, with damage set when SQLite found it broken.
    std::string Connect(const std::string& file, std::string& damage);
    // Keeps the damaged store aside and opens a new one; answers why not.
    std::string Renew(const std::string& damage);
    void OpenReadOnly(const std::string& why);
    void Fail(const std::string& line);
    // Positions the query on the key's row; answers the SQLite type of its value, 0 when it has none.
    int Find(Query& query, std::string_view key) const;
    // `change` names the change for the error line, as in: writing "coin".
    bool Writable(const std::string& change) const;
    bool Write(Query& query, const std::string& change);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::string privateCopy_;  // the copy a read-only store is read from; removed with the store
    std::string problem_;
};

}  // namespace engine
