/*
 * Opens preference stores that are damaged, locked or shut off by permissions, and checks that
 * each ends up closed, read-only or replaced. Every entry of the fault table pairs a function that
 * sets up the trouble in a fresh directory with the outcome expected of it. The test prepares the
 * fault, then hands the path and the captured error log to the checker for that outcome. Checkers
 * answer an empty string for success and a sentence otherwise, because some run in a forked child
 * that sends only text back. They count error lines from zero, so preparing a fault must not log
 * any.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "PrefsFixture.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

// Answers nullopt when the file cannot be opened, which keeps a missing or unreadable file apart
// from an empty one. The checkers compare these optionals directly, so two absent files count as
// equal.
std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A store file with a few keys, closed again.
void MakeStore(const fs::path& path) {
    PreferenceStore store(path.string());
    // The values follow from the index: key1 holds 'a' + 1, so a hundred 'b's, which CheckReadOnly
    // expects to read back.
    for (int i = 0; i < 20; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

void Chmod(const fs::path& path, fs::perms perms) { fs::permissions(path, perms, fs::perm_options::replace); }

// What opening a faulty store must do.
enum class Outcome {
    Closed,     // left as it is; reads answer defaults, writes fail with a line each
    ReadOnly,   // read as it is; writes are refused
    KeptAside,  // copied aside whole; a new store takes its place and saves
};

struct Fault {
    const char* name;
    Outcome outcome;
    // Root reads and writes regardless of permissions, so these run in a child without privileges.
    bool unprivileged;
    // Sets the fault up under dir and answers the store's path; hold keeps whatever must stay alive.
    std::function<fs::path(const fs::path& dir, std::shared_ptr<void>& hold)> prepare;
};

void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }

// The files a process killed after a write leaves: the store and a journal that holds the write.
fs::path KilledAfterAWrite(const fs::path& dir) {
    const fs::path live = dir / "live";
    fs::create_directory(live);
    PreferenceStore writer((live / "preferences.db").string());
    writer.SetString("SaveData", "{\"levelIndex\":4}");
    // Copy while the writer is still open: SQLite folds the journal into the database and deletes
    // it when the last connection closes, and then there would be no -wal file to copy.
    fs::copy_file(live / "preferences.db", dir / "preferences.db");
    fs::copy_file(live / "preferences.db-wal", dir / "preferences.db-wal");
    return dir / "preferences.db";
}

fs::path CutShortBesideItsJournal(const fs::path& dir, std::size_t keep) {
    fs::path path = KilledAfterAWrite(dir);
    fs::resize_file(path, keep);
    return path;
}

const Fault kFaults[] = {
    {"EmptyBesideItsJournal", Outcome::KeptAside, false, [](const fs::path& dir, std::shared_ptr<void>&) { return CutShortBesideItsJournal(dir, 0); }},
    {"OneByteBesideItsJournal", Outcome::KeptAside, false, [](const fs::path& dir, std::shared_ptr<void>&) { return CutShortBesideItsJournal(dir, 1); }},
    {"EmptyAlone", Outcome::KeptAside, false,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         MakeStore(dir / "preferences.db");
         fs::resize_file(dir / "preferences.db", 0);
         return dir / "preferences.db";
     }},
    {"OneByteAlone", Outcome::KeptAside, false,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         MakeStore(dir / "preferences.db");
         fs::resize_file(dir / "preferences.db", 1);
         return dir / "preferences.db";
     }},
    {"JournalCutTo100Bytes", Outcome::KeptAside, false,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         fs::path path = KilledAfterAWrite(dir);
         // A write-ahead log starts with a 32-byte header and each frame with 24 bytes more, so
         // 100 bytes leave 44 of the first page: no frame is complete.
         fs::resize_file(dir / "preferences.db-wal", 100);
         return path;
     }},
    {"JournalWithAGarbledHeader", Outcome::KeptAside, false,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         fs::path path = KilledAfterAWrite(dir);
         std::string journal = *ReadBytes((dir / "preferences.db-wal").string());
         journal[20] = static_cast<char>(journal[20] ^ 0x5a);  // a salt: only the checksum tells
         WriteBytes(dir / "preferences.db-wal", journal);
         return path;
     }},
    {"NotADatabase", Outcome::KeptAside, false,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         WriteBytes(dir / "preferences.db", std::string(4096, 'x') + "this was never a preference store");
         return dir / "preferences.db";
     }},
    {"DamagedPage", Outcome::KeptAside, false,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         fs::path path = dir / "preferences.db";
         MakeStore(path);
         std::string bytes = *ReadBytes(path.string());
         // SQLite keeps the page size big-endian in bytes 16 and 17: 0x10 0x00 gives 4096. The
         // casts stop a byte from 0x80 up from being sign-extended where char is signed.
         const std::size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
         // Offset pageSize is the first byte of page two. The file header on page one stays whole,
         // so the damage shows only when the table itself is read.
         bytes[pageSize] = '\x55';  // the page type of the table's first page: no valid type
         WriteBytes(path, bytes);
         return path;
     }},
    {"LockedByAnotherProcess", Outcome::Closed, false,
     [](const fs::path& dir, std::shared_ptr<void>& hold) {
         fs::path path = dir / "preferences.db";
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         // The lock is held by a second connection within this process. BEGIN EXCLUSIVE takes it
         // at once, and the open transaction keeps it until the connection closes.
         sqlite3_exec(db, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
         // The shared_ptr<void> remembers this deleter, so the connection closes and the lock goes
         // when the test drops hold, after the check.
         hold = std::shared_ptr<sqlite3>(db, [](sqlite3* d) { sqlite3_close(d); });
         return path;
     }},
    {"DirectoryIsAFile", Outcome::Closed, false,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         // With a regular file in the directory's place, nothing below it can be opened or
         // created. ReadBytes answers nullopt here, so CheckClosed has no contents to compare.
         WriteBytes(dir / "save", "a file where the save directory should be");
         return dir / "save" / "preferences.db";
     }},
    {"ReadOnlyDirectory", Outcome::Closed, true,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         fs::create_directory(dir / "ro");
         // Read and enter, but no write. The owner bits count when the tests run as an ordinary
         // user, the others bits when root made the folder and the child has become another user.
         Chmod(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
         return dir / "ro" / "preferences.db";
     }},
    {"ReadOnlyDirectoryHoldingAStore", Outcome::ReadOnly, true,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         fs::create_directory(dir / "ro");
         MakeStore(dir / "ro" / "preferences.db");
         Chmod(dir / "ro" / "preferences.db", fs::perms::all);
         Chmod(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
         return dir / "ro" / "preferences.db";
     }},
    {"UnreadableFile", Outcome::Closed, true,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         MakeStore(dir / "preferences.db");
         Chmod(dir / "preferences.db", fs::perms::none);
         return dir / "preferences.db";
     }},
    {"ReadOnlyFile", Outcome::ReadOnly, true,
     [](const fs::path& dir, std::shared_ptr<void>&) {
         MakeStore(dir / "preferences.db");
         Chmod(dir / "preferences.db", fs::perms::owner_read | fs::perms::others_read);
         return dir / "preferences.db";
     }},
};

std::string CheckOneLine(const std::string& path, const std::vector<std::string>& errors) {
    if (errors.size() != 1) return "expected one error line at opening, got " + std::to_string(errors.size());
    if (errors[0].find(path) == std::string::npos) return "the error line does not name the file: " + errors[0];
    if (errors[0].find('\n') != std::string::npos) return "the error is more than one line: " + errors[0];
    return "";
}

// Empty when the store behaved, else what went wrong.
std::string CheckClosed(const std::string& path, const std::vector<std::string>& errors) {
    const std::optional<std::string> before = ReadBytes(path);
    {
        PreferenceStore store(path);
        if (store.isOpen()) return "the store opened";
        if (std::string problem = CheckOneLine(path, errors); !problem.empty()) return problem;
        if (store.problem().empty() || errors[0].find(store.problem()) == std::string::npos) return "the store does not say why it is closed";
        // Where the file was made by MakeStore, key1 does exist in it, so the default proves that
        // nothing was read.
        if (store.GetString("key1", "default") != "default" || store.GetInt("n", 9) != 9 || store.HasKey("key1"))
            return "a read did not answer its default";
        if (store.SetString("key1", "new")) return "a write succeeded";
        if (errors.size() != 2) return "the failed write gave no error line";
        if (errors[1].find("\"key1\"") == std::string::npos) return "the write's error line does not name the key: " + errors[1];
    }
    // Compared after the scope has closed the store, since closing can write too. Where the file
    // is missing or unreadable, before is empty and there is nothing to compare.
    if (before && ReadBytes(path) != before) return "the file was changed or deleted";
    return "";
}

std::string CheckReadOnly(const std::string& path, const std::vector<std::string>& errors) {
    const std::optional<std::string> before = ReadBytes(path);
    {
        PreferenceStore store(path);
        if (!store.isOpen() || store.isWritable()) return "the store is not open for reading only";
        if (std::string problem = CheckOneLine(path, errors); !problem.empty()) return problem;
        if (errors[0].find("nothing is saved") == std::string::npos) return "the line does not say nothing is saved: " + errors[0];
        if (store.GetString("key1") != std::string(100, 'b')) return "the stored value was not read";
        if (store.SetString("key1", "new")) return "a write succeeded";
        // Unlike a closed store, a read-only one has announced the refusal at opening, so the
        // write adds no line.
        if (errors.size() != 1) return "a refused write repeated the line of the opening";
    }
    if (ReadBytes(path) != before) return "the file was changed or deleted";
    return "";
}

std::string CheckKeptAside(const std::string& path, const std::vector<std::string>& errors) {
    // Read before the store is opened, as a new one then takes over the path. Without a journal
    // the second is nullopt, and the copy must then have none either.
    const std::optional<std::string> before = ReadBytes(path), journal = ReadBytes(path + "-wal");
    const std::string copy = path + ".unreadable-1";
    {
        PreferenceStore store(path);
        if (!store.isWritable()) return "no new store took the damaged one's place";
        if (std::string problem = CheckOneLine(path, errors); !problem.empty()) return problem;
        if (errors[0].find(copy) == std::string::npos) return "the line does not say where the copy is: " + errors[0];
        if (ReadBytes(copy) != before || ReadBytes(copy + "-wal") != journal) return "the copy differs from the damaged files";
        if (!store.SetString("key1", "new")) return "the new store does not save";
    }
    if (PreferenceStore(path).GetString("key1") != "new") return "the new store lost its write";
    return "";
}

std::string CheckFaultyStore(Outcome outcome, const std::string& path, const std::vector<std::string>& errors) {
    switch (outcome) {
    case Outcome::Closed: return CheckClosed(path, errors);
    case Outcome::ReadOnly: return CheckReadOnly(path, errors);
    case Outcome::KeptAside: return CheckKeptAside(path, errors);
    }
    return "unknown outcome";
}

// Runs body in a child process without root's privileges and answers its result.
std::string RunUnprivileged(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string result;
        constexpr uid_t kNobody = 65534;
        // An ordinary user is already bound by permissions and runs the body as is. For root the
        // group goes first, because after setuid the process may no longer change it.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            result = "SKIP: cannot give up root's privileges";
        else
            result = body();
        // _exit ends the child here, without exit handlers or a second flush of buffers inherited
        // from the parent; returning would run the rest of the tests twice.
        if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
        _exit(0);
    }
    // The parent has to drop its write end, or read would never see the end of the pipe and the
    // loop would hang.
    close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child with more to say than the pipe holds would
    // otherwise block in write while the parent blocks here.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child crashed";
    return result;
}

class PreferenceStoreFault : public PrefsFixture, public ::testing::WithParamInterface<Fault> {};

}  // namespace

TEST_P(PreferenceStoreFault, OneErrorLineNamingTheFileThenKeptAsideReadOnlyOrClosed) {
    const Fault& fault = GetParam();
    // The child runs as another user, who must be able to reach the folder.
    Chmod(dir.path(), fs::perms::all);
    std::shared_ptr<void> hold;
    // Runs in the parent, with its full rights, even when the check is to run in a child.
    const std::string path = fault.prepare(dir.path(), hold).string();
    auto check = [&] { return CheckFaultyStore(fault.outcome, path, log.errors); };
    const std::string problem = fault.unprivileged ? RunUnprivileged(check) : check();
    if (problem.rfind("SKIP", 0) == 0) GTEST_SKIP() << problem;
    // A child's log lines stay in its own memory, so here the log can be empty and the message
    // then relies on problem alone.
    EXPECT_EQ(problem, "") << (log.errors.empty() ? "" : log.errors[0]);
}

INSTANTIATE_TEST_SUITE_P(Faults, PreferenceStoreFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });
