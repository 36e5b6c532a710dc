/*
 * Builds a small database, harms chosen pages or puts junk in its place, and checks what
 * SalvageTable carries from it into a fresh database that already has the table. The fixture owns
 * a temporary folder with both files. Values are generated from the number in their key, so a
 * wrong value shows from the row alone. Page numbers are looked up while the file is still sound,
 * since the lookups read it through SQLite. Loops whose cases add rows clear both files between
 * rounds, or one case's rows would count in the next.
 */
#include "engine/services/SqliteSalvage.h"

#include "engine/services/Files.h"
#include "engine/services/Sqlite.h"
#include "support/FileSizeLimit.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

// The primary key gives the tests a second tree to damage, and NOT NULL gives them a value that
// the fresh table refuses.
constexpr const char* kThings = "CREATE TABLE things (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
// Must match the 600 written out in FillDamaged's SQL.
constexpr int kRows = 600;

class Salvage : public testing::Test {
protected:
    void SetUp() override { Query(m_fresh, kThings); }

    /// Gives the damaged file kRows rows, each value 100 digits long.
    void FillDamaged()
    {
        Query(m_damaged, std::string(kThings) +
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                             "INSERT INTO things SELECT printf('key%04d', i), printf('%0100d', i) FROM n;");
    }

    /// Rows whose value is not the one that their key was given.
    int WrongRows()
    {
        // substr counts from 1, so 'key0042' gives '0042' and then 42, whose value must be 42
        // padded with zeros to 100 digits. Missing rows do not count here, so callers check the
        // number of rows too.
        return std::stoi(Query(m_fresh, "SELECT count(*) FROM things WHERE value != "
                                        "printf('%0100d', CAST(substr(key, 4) AS INTEGER))")[0]);
    }

    // Stands before the two paths, whose initializers use it.
    TempFolder m_folder;
    fs::path m_damaged = m_folder / "damaged.db";
    fs::path m_fresh = m_folder / "fresh.db";
};

TEST_F(Salvage, CopiesEveryRowThatStillReadsAndSkipsDamagedPages)
{
    struct Case {
        const char* damage;
        bool index;
        std::vector<int> leaves; ///< In key order; -1 is the last.
    };
    const Case cases[] = {
        {"the key index", true, {}},    {"the first leaf", false, {0}},      {"a leaf in the middle", false, {3}},
        {"the last leaf", false, {-1}}, {"two leaves apart", false, {1, 5}}, {"the index and a leaf", true, {2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        fs::remove(m_damaged);
        fs::remove(m_fresh);
        Query(m_fresh, kThings);
        FillDamaged();
        // Path order is the tree's own order, so position 0 is the leaf with the lowest rowids. A
        // leaf of this table has one cell for a row.
        const std::vector<std::string> leaves = Query(
            m_damaged, "SELECT pageno, ncell FROM dbstat WHERE name = 'things' AND pagetype = 'leaf' ORDER BY path");
        // Keeps position 5 in range and apart from the last leaf.
        ASSERT_GT(leaves.size(), 6u);

        std::vector<int> pages;
        int lost = 0;
        for (const int leaf : test.leaves) {
            const std::string& row = leaves[leaf < 0 ? leaves.size() - 1 : static_cast<std::size_t>(leaf)];
            pages.push_back(std::stoi(row));
            // From '12|33', stoi reads page 12 and stops at the bar; the 33 after it are the rows
            // lost with that page.
            lost += std::stoi(row.substr(row.find('|') + 1));
        }
        // The index repeats keys that the table's leaves hold too, so its damage adds nothing to
        // the rows lost.
        if (test.index)
            pages.push_back(
                std::stoi(Query(m_damaged, "SELECT rootpage FROM sqlite_schema WHERE name LIKE '%autoindex%'")[0]));
        for (const int page : pages)
            DamagePage(m_damaged, page);
        ASSERT_NE(Query(m_damaged, "PRAGMA integrity_check(1)")[0], "ok");

        EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, kRows - lost);
        EXPECT_EQ(Query(m_fresh, "SELECT count(*) FROM things")[0], std::to_string(kRows - lost));
        EXPECT_EQ(WrongRows(), 0);
    }
}

TEST_F(Salvage, TakesTheSharedColumnsOfAnyShapeAndTheNewestOfDuplicates)
{
    struct Case {
        const char* shape;
        const char* sql;
        std::vector<std::string> rows;
    };
    // Of the two 'coins' rows the later one wins. The number 12 comes back as the text '12'
    // through the fresh column's TEXT type.
    const Case cases[] = {
        {"without a key, with an extra column",
         "CREATE TABLE things (key, value, extra);"
         "INSERT INTO things VALUES ('coins', '2500', 'x'), ('level', 12, 'y'), ('coins', '7777', 'z');",
         {"coins|7777", "level|12"}},
        {"a view",
         "CREATE TABLE kept (key, value); INSERT INTO kept VALUES ('coins', '5'), ('level', '3');"
         "CREATE VIEW things AS SELECT * FROM kept;",
         {"coins|5", "level|3"}},
        {"without rowids",
         "CREATE TABLE things (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO things VALUES ('coins', 1);",
         {"coins|1"}},
        {"a value that the new table refuses",
         "CREATE TABLE things (key, value); INSERT INTO things VALUES ('a', NULL);",
         {}},
        {"without the table", "CREATE TABLE other (key, value); INSERT INTO other VALUES ('a', 'b');", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shape);
        fs::remove(m_damaged);
        Query(m_fresh, "DELETE FROM things");
        Query(m_damaged, test.sql);
        const Salvaged salvaged = SalvageTable(m_damaged, m_fresh, "things");
        EXPECT_EQ(salvaged.rows, static_cast<int>(test.rows.size()));
        // Neither a refused row nor an absent table counts as a failure of the salvage.
        EXPECT_EQ(salvaged.status, SQLITE_OK);
        EXPECT_EQ(Query(m_fresh, "SELECT key, value FROM things ORDER BY key"), test.rows);
    }
}

TEST_F(Salvage, ReadsTheLogAndLeavesTheDamagedFilesAsTheyAre)
{
    {
        sqlite3* handle = nullptr;
        sqlite3_open(m_damaged.c_str(), &handle);
        const sqlite::Database database(handle);
        // As after a kill: the last writes are only in the log.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // With exclusive locking set before the log is first used, SQLite keeps the log's index in
        // memory and makes no -shm file. One found at the end would therefore come from the
        // salvage.
        sqlite::Execute(handle, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;");
        sqlite::Execute(handle, kThings);
        sqlite::Execute(handle, "INSERT INTO things VALUES ('coins', '2810'), ('level', '22')");
    }
    const fs::path log = m_damaged.string() + "-wal";
    const std::optional<std::string> file = ReadFile(m_damaged);
    const std::optional<std::string> written = ReadFile(log);
    // With an empty log the rows would be in the main file, and the test would show nothing about
    // reading the log.
    ASSERT_TRUE(written && !written->empty());

    EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, 2);
    EXPECT_THAT(Query(m_fresh, "SELECT value FROM things ORDER BY key"), ElementsAre("2810", "22"));
    EXPECT_EQ(ReadFile(m_damaged), file);
    EXPECT_EQ(ReadFile(log), written);
    EXPECT_FALSE(fs::exists(m_damaged.string() + "-shm"));
}

TEST_F(Salvage, NothingReadsFromWhatIsNoDatabase)
{
    for (const char* damaged : {"absent.db", "damaged.db"}) {
        SCOPED_TRACE(damaged);
        WriteFile(m_damaged, std::string(8192, 'x'));
        const Salvaged salvaged = SalvageTable(m_folder / damaged, m_fresh, "things");
        EXPECT_EQ(salvaged.rows, 0);
        // What cannot be read gives no rows but no error either; the status stays that of a
        // salvage that went well.
        EXPECT_EQ(salvaged.status, SQLITE_OK);
    }
}

TEST_F(Salvage, AFreshFileThatCannotTakeTheRowsGainsNoneAndSaysWhy)
{
    FillDamaged();
    EXPECT_EQ(SalvageTable(m_damaged, m_folder / "absent.db", "things").status, SQLITE_CANTOPEN);
    EXPECT_FALSE(fs::exists(m_folder / "absent.db"));

    Salvaged salvaged;
    {
        // Room for 10,000 more bytes, where 600 values of 100 digits need over 60,000, so the
        // writing fails partway.
        const FileSizeLimit full(fs::file_size(m_fresh) + 10'000);
        salvaged = SalvageTable(m_damaged, m_fresh, "things");
    }
    EXPECT_EQ(salvaged.rows, 0);
    EXPECT_NE(salvaged.status, SQLITE_OK);
    // Rows written before the limit was met must be gone as well: the fresh file takes all or
    // nothing.
    EXPECT_THAT(Query(m_fresh, "SELECT count(*) FROM things"), ElementsAre("0"));
}

} // namespace
} // namespace engine
