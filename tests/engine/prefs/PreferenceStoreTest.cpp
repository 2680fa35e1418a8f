/*
 * Exercises the preference store on real files in a folder made for each test. Values are written
 * through one store and read through another, so that they must have gone through the file, and a
 * second SQLite connection looks at the journal mode or holds the write lock. The captured log is
 * part of the contract: a missing key or another kind of value logs nothing, a failed write logs
 * one line.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

#include "PrefsFixture.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;

namespace {

using PreferenceStoreTest = PrefsFixture;

// A second connection to the same file, as another process would hold it.
struct OtherConnection {
    explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    // Answers SQLite's result code, so a test can assert that a lock was really taken.
    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3* db = nullptr;
};

}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningExactly) {
    // The length is given because the string holds a NUL, at which the plain constructor would
    // stop after "a". The last byte, 0xff, is not valid UTF-8.
    const std::string binary("a\0b\xff", 4);
    {
        PreferenceStore store(File());
        ASSERT_TRUE(store.isOpen());
        // The lowest int, written as a difference because 2147483648 does not fit an int. The 7
        // written below replaces it.
        EXPECT_TRUE(store.SetInt("int", -2147483647 - 1));
        EXPECT_TRUE(store.SetFloat("float", 1.025f));
        // The smallest positive float, which becomes 0 if denormals are flushed anywhere on the
        // way.
        EXPECT_TRUE(store.SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
        EXPECT_TRUE(store.SetString("text", "{\"levelIndex\":3} \xc3\xa9"));
        EXPECT_TRUE(store.SetString("bytes", binary));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetInt("int", 7)) << "a second write replaces the first";
    }
    // The first store was closed with its block, so these reads can only be served from the file.
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("int"), 7);
    EXPECT_EQ(store.GetFloat("float"), 1.025f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetString("text"), "{\"levelIndex\":3} \xc3\xa9");
    EXPECT_EQ(store.GetString("bytes"), binary);
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string is a value: the default must not take its place.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PreferenceStoreTest, MissingKeyOrOtherKindAnswersTheDefault) {
    PreferenceStore store(File());
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    // Digits on purpose: GetInt must answer 42 below and not convert the text to 12.
    store.SetString("text", "12");
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetInt("float", 42), 42);
    EXPECT_EQ(store.GetInt("text", 42), 42);
    EXPECT_EQ(store.GetFloat("int", -1.5f), -1.5f);
    EXPECT_EQ(store.GetFloat("text", -1.5f), -1.5f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_TRUE(store.HasKey("int"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PreferenceStoreTest, DeleteOneKeyThenAll) {
    PreferenceStore store(File());
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetFloat("c", 3);
    EXPECT_TRUE(store.DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("never there"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    // Opened while the first store is still open, to see that the deletion reached the file and
    // not just that store's view.
    PreferenceStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(PreferenceStoreTest, CreatesMissingDirectoriesAndUsesAWriteAheadLog) {
    const std::string path = File("a/b/c/preferences.db");
    {
        PreferenceStore store(path);
        ASSERT_TRUE(store.isOpen());
        store.SetInt("x", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    // Write-ahead mode is recorded in the database file, so a fresh connection reports what the
    // closed store chose.
    OtherConnection other(path);
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(other.db, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // Comes after the text has been compared, as finalizing frees it, and before other closes, as
    // sqlite3_close refuses a connection with an unfinalized statement.
    sqlite3_finalize(mode);
}

TEST_F(PreferenceStoreTest, WriteWhileAnotherProcessHoldsTheFileFailsWithOneLineAndKeepsTheValue) {
    PreferenceStore store(File());
    ASSERT_TRUE(store.SetInt("coins", 3));
    {
        OtherConnection other(File());
        // IMMEDIATE takes the write lock at once, without needing a write. A plain BEGIN would
        // take no lock yet.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        EXPECT_FALSE(store.SetInt("coins", 4));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(File()), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("\"coins\""), std::string::npos) << log.errors[0];
        other.Exec("ROLLBACK");
    }
    // The refused 4 must not show up, neither from the file nor from anything the store remembers.
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_TRUE(store.SetInt("coins", 5)) << "the store recovers once the file is free";
    EXPECT_EQ(store.GetInt("coins"), 5);
}
