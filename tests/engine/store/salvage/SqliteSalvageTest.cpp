/*
 * Damages SQLite files in exact, known ways and checks which rows SalvageTable still brings into a
 * fresh file. Most tests fill the damaged file through the fixture, find their target through
 * dbstat or sqlite_schema while the file is sound, then harm it by DamagePage, by an edit of its
 * raw bytes or by a rewritten schema. Values follow from the number in their key, so a row that
 * was mixed up or taken from elsewhere shows. The byte arithmetic follows SQLite's file format
 * and, where 4096 is written out, needs pages of that size.
 */
#include "engine/store/salvage/SqliteSalvage.h"

#include "engine/services/Files.h"
#include "engine/store/Sqlite.h"
#include "support/FileSizeLimit.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

// Its key makes the index sqlite_autoindex_things_1, which several tests damage or rely on to tell
// which of two rows is right.
constexpr const char* kThings = "CREATE TABLE things (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
// Must match the 600 written out in the SQL that fills the table.
constexpr int kRows = 600;

/// Every 100th value runs on over overflow pages.
constexpr const char* kValueOf = "printf('%0*d', CASE WHEN {0} % 100 = 0 THEN 6000 ELSE 100 END, {0})";

// Both files live in one temporary folder. The fresh file starts with its empty table, while the
// damaged one does not exist until a test makes it; tests that loop over cases reset the two
// themselves.
class Salvage : public testing::Test {
protected:
    void SetUp() override { Query(m_fresh, kThings); }

    /// Gives the damaged file kRows rows, each value at least 100 digits long, and a list of free pages, which a
    /// table dropped after them leaves.
    void FillDamaged(int pageSize = 4096)
    {
        // The page size has to come first, as it takes effect only while the database has no
        // content yet. Rows 100, 200 and so on to 600 get 6000 digits, more than a page of either
        // size used here can hold. The dropped table comes last, so that its pages stay free
        // instead of being taken by the rows.
        Query(m_damaged, fmt::format("PRAGMA page_size = {};", pageSize) + kThings +
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                             "INSERT INTO things SELECT printf('key%04d', i), " +
                             fmt::format(kValueOf, "i") +
                             " FROM n;"
                             "CREATE TABLE dropped (a, b, c); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                             "FROM n WHERE i < 2000) INSERT INTO dropped SELECT i, i, i FROM n; DROP TABLE dropped;");
    }

    /// Rows whose value is not the one that their key was given.
    int WrongRows()
    {
        // The same formula is applied to the number in the key: 'key0200' gives 200, so 6000
        // digits are expected and a broken chain of overflow pages would show. Missing rows are
        // not counted, which is why callers compare the number of rows as well.
        return std::stoi(Query(m_fresh, fmt::format("SELECT count(*) FROM things WHERE value != {}",
                                                    fmt::format(kValueOf, "CAST(substr(key, 4) AS INTEGER)")))[0]);
    }

    /// Makes the damaged file anew with one table of 400 rows, row `i` of which holds the values that `row` gives of
    /// it, and gives its bytes.
    std::string FillOneTable(const char* table, const char* columns, const char* row)
    {
        fs::remove(m_damaged);
        // The page size is left at SQLite's default, which the callers that compute offsets take
        // to be 4096.
        Query(m_damaged, fmt::format("CREATE TABLE {0} ({1}); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < 400) INSERT INTO {0} SELECT {2} FROM n;",
                                     table, columns, row));
        return *ReadFile(m_damaged);
    }

    /// Salvages the table into a fresh file of its shape, and gives what `rows` reads there.
    std::vector<std::string> SalvageOneTable(const char* table, const char* columns, const std::string& rows)
    {
        // The result of SalvageTable is dropped here: callers judge by the rows that the fresh
        // file holds afterwards.
        fs::remove(m_fresh);
        Query(m_fresh, fmt::format("CREATE TABLE {} ({});", table, columns));
        SalvageTable(m_damaged, m_fresh, table);
        return Query(m_fresh, rows);
    }

    // Stands before the two paths, whose initializers use it.
    TempFolder m_folder;
    fs::path m_damaged = m_folder / "damaged.db";
    fs::path m_fresh = m_folder / "fresh.db";
};

/// The pages of the damaged file that a query gives, in its first column.
std::vector<int> Pages(const fs::path& file, const std::string& query)
{
    std::vector<int> pages;
    // stoi stops at the first character that is no digit, so columns after the first do no harm. A
    // query without rows gives an empty list.
    for (const std::string& row : Query(file, query))
        pages.push_back(std::stoi(row));
    return pages;
}

// The rows expected are all 600 less those on damaged leaves of the table. Damage to the schema, a
// root, the index or the list of free pages must cost nothing, since the rows themselves still
// stand on their leaves.
TEST_F(Salvage, KeepsEveryRowThatStandsWholeWhateverPageIsDamaged)
{
    // The pages are given by a function because their numbers are known only once the file of the
    // round is filled, and they differ with the page size.
    struct Case {
        const char* damage;
        std::function<std::vector<int>(const fs::path&)> pages;
    };
    // Takes a position in the tree's order, with -1 for the last leaf. The inner function copies
    // the position, as it is called long after this one has returned.
    const auto leaf = [](int leaf) {
        return [leaf](const fs::path& file) {
            const std::vector<int> leaves =
                Pages(file, "SELECT pageno FROM dbstat WHERE name = 'things' AND pagetype = 'leaf' ORDER BY path");
            return std::vector<int>{leaves.at(leaf < 0 ? leaves.size() - 1 : static_cast<std::size_t>(leaf))};
        };
    };
    const auto query = [](const char* sql) { return [sql](const fs::path& file) { return Pages(file, sql); }; };
    const Case cases[] = {
        {"the first page, with the schema", query("SELECT 1")},
        {"the table's root", query("SELECT rootpage FROM sqlite_schema WHERE name = 'things'")},
        {"the key index", query("SELECT rootpage FROM sqlite_schema WHERE name LIKE '%autoindex%'")},
        {"the first leaf", leaf(0)},
        {"a leaf in the middle", leaf(3)},
        {"the last leaf", leaf(-1)},
        {"two leaves apart",
         [&leaf](const fs::path& file) {
             return std::vector<int>{leaf(1)(file)[0], leaf(5)(file)[0]};
         }},
        {"the index and a leaf",
         [&leaf, &query](const fs::path& file) {
             return std::vector<int>{query("SELECT rootpage FROM sqlite_schema WHERE name LIKE '%autoindex%'")(file)[0],
                                     leaf(2)(file)[0]};
         }},
        {"the first page and the root",
         [&query](const fs::path& file) {
             return std::vector<int>{1, query("SELECT rootpage FROM sqlite_schema WHERE name = 'things'")(file)[0]};
         }},
        {"the list of free pages",
         [](const fs::path& file) {
             // Bytes 32 to 35 of the file's header hold the first page of the list of free pages,
             // highest byte first. The lower two are enough for a file this small: 1 and 2 there
             // would give page 258.
             const std::string header = ReadFile(file)->substr(32, 4);
             return std::vector<int>{static_cast<unsigned char>(header[2]) << 8 |
                                     static_cast<unsigned char>(header[3])};
         }},
    };
    // The smaller pages spread the same rows over more leaves and the long values over more
    // overflow pages.
    for (const int pageSize : {4096, 1024}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{} at {} bytes a page", test.damage, pageSize));
            fs::remove(m_damaged);
            fs::remove(m_fresh);
            Query(m_fresh, kThings);
            FillDamaged(pageSize);
            // With no free page the header would name page 0, and the case of the list of free
            // pages would have nothing to damage.
            ASSERT_NE(Query(m_damaged, "PRAGMA freelist_count")[0], "0");

            // Both the page numbers and the counts of cells below must be read before the damage,
            // which may leave SQLite unable to answer.
            const std::vector<int> pages = test.pages(m_damaged);
            int lost = 0;
            for (const int page : pages) {
                const std::vector<std::string> cells = Query(
                    m_damaged,
                    fmt::format("SELECT ncell FROM dbstat WHERE name = 'things' AND pagetype = 'leaf' AND pageno = {}",
                                page));
                // A page that is no leaf of the table gives no count and so loses nothing. If the
                // one damaged leaf has 35 cells, 565 rows are expected.
                lost += cells.empty() ? 0 : std::stoi(cells[0]);
            }
            for (const int page : pages)
                DamagePage(m_damaged, page, pageSize);
            // Makes sure that the damage is one that SQLite itself notices; otherwise the round
            // would pass on a sound file.
            ASSERT_NE(Query(m_damaged, "PRAGMA integrity_check(1)")[0], "ok");

            EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, kRows - lost);
            EXPECT_EQ(Query(m_fresh, "SELECT count(*) FROM things")[0], std::to_string(kRows - lost));
            EXPECT_EQ(WrongRows(), 0);
        }
    }
}

// A reader that steps on from the last rowid it saw could go round forever when a cell sends it
// backwards. The test damages such a cell and also the next leaf, and expects the call to return
// with the rows of that one leaf missing.
TEST_F(Salvage, EndsWhenADamagedCellGivesARowidBelowTheLastOneRead)
{
    struct Case {
        const char* cell;
        /// Which cell of the first leaf, from its end, is given the rowid.
        int fromEnd;
        // Written as a single byte, so it must stay below 128, where a varint is the number
        // itself.
        unsigned char rowid;
    };
    // The row keeps its key under any rowid, also under one that another row holds.
    const Case cases[] = {
        {"the last cell, as rowid 0", 1, 0},
        {"a cell in the middle, as the first row's rowid", 5, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cell);
        fs::remove(m_damaged);
        fs::remove(m_fresh);
        Query(m_fresh, kThings);
        FillDamaged();
        const std::vector<int> leaves =
            Pages(m_damaged, "SELECT pageno FROM dbstat WHERE name = 'things' AND pagetype = 'leaf' ORDER BY path");
        // These are the rows of the second leaf, the only ones that may be lost. The first leaf
        // keeps its rows, even the one whose rowid is changed.
        const int lost = std::stoi(Query(
            m_damaged, fmt::format("SELECT ncell FROM dbstat WHERE name = 'things' AND pageno = {}", leaves.at(1)))[0]);

        // A leaf's cell is its payload's size and then its rowid, each a varint; the first leaf's rowids take a byte.
        std::string bytes = *ReadFile(m_damaged);
        // Pages are numbered from 1, so page 3 starts at byte 8192.
        const auto page = static_cast<std::size_t>(leaves[0] - 1) * 4096;
        const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
        // A leaf's header takes 8 bytes, with the number of cells in bytes 3 and 4, highest byte
        // first.
        const std::size_t cells = byte(page + 3) << 8 | byte(page + 4);
        // The header is followed by a two-byte pointer for each cell, in rowid order. With 35
        // cells and fromEnd 5 this is cell 30, whose pointer stands 68 bytes into the page.
        const std::size_t pointer = page + 8 + 2 * (cells - static_cast<std::size_t>(test.fromEnd));
        // The pointer counts from the start of the page, not of the file.
        std::size_t at = page + (byte(pointer) << 8 | byte(pointer + 1));
        // A set high bit says that the varint goes on; this stops at the last byte of the
        // payload's size.
        while ((byte(at) & 0x80) != 0)
            ++at;
        // The step inside the assertion is needed: it moves from the size's last byte to the rowid
        // that the next line overwrites. A rowid of more than one byte would be only partly
        // replaced, hence the check.
        ASSERT_LT(byte(++at), 0x80);
        bytes[at] = static_cast<char>(test.rowid);
        WriteFile(m_damaged, bytes);
        // The next leaf fails, so that the reading seeks again after it.
        DamagePage(m_damaged, leaves[1]);

        EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, kRows - lost);
        EXPECT_EQ(WrongRows(), 0);
    }
}

/// Where each cell of the table's leaves holds its rowid, a varint after that of its payload's size, and how long it
/// is.
std::vector<std::pair<std::size_t, std::size_t>> RowidsOnLeaves(const fs::path& file, const std::string& table)
{
    const std::string bytes = *ReadFile(file);
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
    // Gives the place after the varint that starts at `at`: for bytes 0x81 0x0c it moves on by
    // two, for 0x0c alone by one.
    const auto pastVarint = [&byte](std::size_t at) {
        while ((byte(at) & 0x80) != 0)
            ++at;
        return at + 1;
    };
    std::vector<std::pair<std::size_t, std::size_t>> rowids;
    for (const int leaf :
         Pages(file, fmt::format("SELECT pageno FROM dbstat WHERE name = '{}' AND pagetype = 'leaf'", table))) {
        const auto page = static_cast<std::size_t>(leaf - 1) * 4096;
        // Bytes 3 and 4 of the page count its cells, and their two-byte pointers follow the 8-byte
        // header.
        for (std::size_t cell = 0; cell < static_cast<std::size_t>(byte(page + 3) << 8 | byte(page + 4)); ++cell) {
            const std::size_t at = pastVarint(page + (byte(page + 8 + 2 * cell) << 8 | byte(page + 9 + 2 * cell)));
            // The length matters to the caller, which overwrites rowids in place: rowid 5 takes
            // one byte, rowid 300 takes two.
            rowids.emplace_back(at, pastVarint(at) - at);
        }
    }
    return rowids;
}

// One row's rowid is overwritten with another's, so that the table seems to hold one row twice.
// Where a separate key tells the two apart, both must come through; where the rowid is all that
// identifies a row, one of them has to give way.
TEST_F(Salvage, TwoRowsUnderOneRowidAreTwoRowsWhereTheyHoldTwoKeys)
{
    struct Case {
        const char* table;
        /// The table's columns, and the values of its row `i` of 1 to 400.
        const char* columns;
        // The expressions must give 400 distinct rows, and distinct keys where the table has one.
        const char* row;
        /// Whether the table has a key beside its rowid, so that damage to a rowid costs no row.
        bool keyed;
    };
    // In 'numbered' the id is the rowid itself, so damage to the rowid changes the id that is
    // read. In 'loose' no column is a key, so the rowid alone identifies a row.
    const Case cases[] = {
        {"things", "key TEXT PRIMARY KEY, value TEXT NOT NULL", "printf('key%04d', i), printf('%030d', i)", true},
        {"pairs", "player, level, PRIMARY KEY (player, level)", "i % 7, i", true},
        {"numbered", "id INTEGER PRIMARY KEY, value", "i, printf('%030d', i)", false},
        {"loose", "a, b", "i, printf('%030d', i)", false},
    };
    for (const Case& test : cases) {
        const std::string saved = FillOneTable(test.table, test.columns, test.row);
        const std::string rows = fmt::format("SELECT * FROM {} ORDER BY 1, 2", test.table);
        const std::vector<std::string> every = Query(m_damaged, rows);
        // set_difference needs both lists in the order of strings, which the query does not give
        // for numbers: it puts 2 before 10, while as text '10' comes before '2'.
        std::vector<std::string> sorted = every;
        std::sort(sorted.begin(), sorted.end());
        const auto rowids = RowidsOnLeaves(m_damaged, test.table);
        // One cell for each row that FillOneTable inserts; otherwise the offsets would not cover
        // the whole table.
        ASSERT_EQ(rowids.size(), 400u);
        // The standard fixes the numbers that mt19937 gives for a seed, so a failing round can be
        // repeated from its trace.
        for (unsigned seed = 0; seed < 40; ++seed) {
            std::mt19937 random(seed);
            std::size_t damaged = 0, takes = 0;
            // Draws two different cells whose rowids are equally long. Rowids up to 127 take one
            // byte and those up to 400 two; swapping one kind for the other would shift all bytes
            // after it and damage far more than a rowid.
            do {
                damaged = random() % rowids.size();
                takes = random() % rowids.size();
            } while (damaged == takes || rowids[damaged].second != rowids[takes].second);
            SCOPED_TRACE(fmt::format("{}: the rowid of cell {} made that of cell {}", test.table, damaged, takes));
            // Each round starts from the sound bytes, so damage does not add up over the seeds.
            std::string bytes = saved;
            bytes.replace(rowids[damaged].first, rowids[damaged].second,
                          saved.substr(rowids[takes].first, rowids[takes].second));
            WriteFile(m_damaged, bytes);
            std::vector<std::string> kept = SalvageOneTable(test.table, test.columns, rows);
            if (test.keyed) {
                EXPECT_EQ(kept, every);
            } else {
                // The two are copies of one row: one of them stays, and every other row.
                EXPECT_EQ(kept.size(), every.size() - 1);
                std::sort(kept.begin(), kept.end());
                std::vector<std::string> missing;
                std::set_difference(sorted.begin(), sorted.end(), kept.begin(), kept.end(),
                                    std::back_inserter(missing));
                // Say row 5 of 'numbered' is given rowid 9. If the true row 9 stays, only row 5 is
                // missing. If the other copy stays, it reads as id 9 with the value of 5, so
                // neither original row is found and two are missing.
                EXPECT_LE(missing.size(), 2u);
            }
        }
    }
}

// Here the key's text in the table is overwritten, while the index keeps the old one. A sound
// index still says which rowid holds the doubled key, so the true row must win; with the index
// damaged as well, either copy may stay.
TEST_F(Salvage, OfTwoCopiesOfAKeyThatDamageMakesASoundIndexOverTheKeyNamesTheOneThatWins)
{
    struct Case {
        const char* table;
        const char* columns;
        /// The values of row `i` of 1 to 400, whose key holds the text `code` gives.
        const char* row;
        // Must give texts of one length for all rows, as one is written over another in place.
        const char* code;
        /// How a row reads, from the number in its key, the one in its value, and its player.
        const char* reads;
        /// The rows of one player alone share all of a key but its text.
        bool players;
    };
    const Case cases[] = {
        {"things", "key TEXT PRIMARY KEY, value TEXT NOT NULL", "printf('key%04d', i), printf('%030d', i)", "key{:04}",
         "key{0:04}|{1:030}", false},
        // The index orders the key's columns otherwise than the table does.
        {"gifts", "player, code TEXT, value, PRIMARY KEY (code, player)",
         "i % 7, printf('code%04d', i), "
         "printf('%030d', i)",
         "code{:04}", "{2}|code{0:04}|{1:030}", true},
    };
    for (const Case& test : cases) {
        const std::string saved = FillOneTable(test.table, test.columns, test.row);
        const std::string rows = fmt::format("SELECT * FROM {} ORDER BY 1, 2", test.table);
        const std::vector<std::string> every = Query(m_damaged, rows);
        // All pages of the index, not just its leaves, since the inner pages of an index hold keys
        // too.
        const std::vector<int> index =
            Pages(m_damaged, fmt::format("SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_{}_1'", test.table));
        ASSERT_THAT(index, testing::Not(ElementsAre()));
        // Each key's text stands once on the table's leaves and once on the index's pages.
        const auto textOf = [&](int row) {
            const std::string text = fmt::format(fmt::runtime(test.code), row);
            // The offset gives the page: byte 9000 lies on page 3. A hit on a page of the index is
            // passed over, so that the damage falls on the table and leaves the index as a
            // witness.
            for (std::size_t at = saved.find(text); at != std::string::npos; at = saved.find(text, at + 1))
                if (std::find(index.begin(), index.end(), static_cast<int>(at / 4096) + 1) == index.end())
                    return at;
            // Offset 0 is returned merely to end the function; the test has been marked as failed
            // by then.
            ADD_FAILURE() << text << " is on no leaf of the table";
            return std::size_t{0};
        };
        // The player follows from the key's number. That also holds for a damaged row, because the
        // two rows drawn for 'gifts' share their player.
        const auto reads = [&test](int key, int value) {
            return fmt::format(fmt::runtime(test.reads), key, value, key % 7);
        };
        for (const bool indexDamaged : {false, true}) {
            for (unsigned seed = 0; seed < 40; ++seed) {
                std::mt19937 random(seed);
                int damaged = 0, takes = 0;
                // Without the same player, the copied code would make a new key of code and player
                // instead of a second copy of one. Rows 5 and 12 may be paired, rows 5 and 6 may
                // not.
                do {
                    damaged = static_cast<int>(random() % 400) + 1;
                    takes = static_cast<int>(random() % 400) + 1;
                } while (damaged == takes || (test.players && damaged % 7 != takes % 7));
                SCOPED_TRACE(fmt::format("{}: the key of row {} made that of row {}{}", test.table, damaged, takes,
                                         indexDamaged ? ", the index damaged" : ""));
                std::string bytes = saved;
                const std::string text = fmt::format(fmt::runtime(test.code), takes);
                bytes.replace(textOf(damaged), text.size(), text);
                WriteFile(m_damaged, bytes);
                for (const int page : indexDamaged ? index : std::vector<int>())
                    DamagePage(m_damaged, page);
                const std::vector<std::string> kept = SalvageOneTable(test.table, test.columns, rows);
                std::vector<std::string> expected = every;
                // The damaged row's own key no longer stands in the table, so it cannot come back
                // as it was. With row 5 given the key of row 9, the table holds key 9 with the
                // values 5 and 9; the sound index leads to the latter, and 399 rows remain.
                std::erase(expected, reads(damaged, damaged));
                if (indexDamaged) {
                    // Nothing decides between the two copies then, and either stays.
                    std::erase(expected, reads(takes, takes));
                    EXPECT_THAT(kept, testing::Contains(testing::AnyOf(reads(takes, takes), reads(takes, damaged))));
                    // 398 untouched rows and one of the two copies.
                    EXPECT_EQ(kept.size(), expected.size() + 1);
                    for (const std::string& row : expected)
                        EXPECT_THAT(kept, testing::Contains(row));
                } else {
                    EXPECT_EQ(kept, expected);
                }
            }
        }
    }
}

// Leaves do not say which table they belong to, so two tables of one shape can be told apart only
// by the trees and the schema. Where these no longer tell, giving no rows is right and giving the
// other table's rows is wrong.
TEST_F(Salvage, GivesNoPageToAnotherTableOfTheSameShape)
{
    struct Case {
        const char* damage;
        std::vector<const char*> roots;
        int rows;
    };
    // With one root damaged, the other table's sound tree still accounts for its own leaves, and
    // what is left can go to 'things' in full.
    const Case cases[] = {
        {"the table's root", {"things"}, kRows},
        // Cut off from both trees, a leaf could be either table's.
        {"both roots", {"things", "others"}, 0},
        {"the first page, with the schema", {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        fs::remove(m_damaged);
        fs::remove(m_fresh);
        Query(m_fresh, std::string(kThings) + "CREATE TABLE others (key TEXT PRIMARY KEY, value TEXT NOT NULL);");
        FillDamaged();
        // Same keys but another value, so a row taken from the wrong table is counted by
        // WrongRows.
        Query(m_damaged, "CREATE TABLE others (key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO others "
                         "SELECT key, 'not a value of things' FROM things;");
        // An empty list of roots stands for page 1, where the schema is.
        std::vector<int> pages = test.roots.empty() ? std::vector<int>{1} : std::vector<int>{};
        for (const char* table : test.roots)
            pages.push_back(std::stoi(
                Query(m_damaged, fmt::format("SELECT rootpage FROM sqlite_schema WHERE name = '{}'", table))[0]));
        for (const int page : pages)
            DamagePage(m_damaged, page);

        EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, test.rows);
        EXPECT_EQ(WrongRows(), 0);
    }
}

// Both names in the schema lead to one root, so the rows below it could belong to either table.
// The test expects nothing for both, not the rows for whichever is asked first.
TEST_F(Salvage, APageThatTwoTablesOfOneShapeMayHoldGoesToNeitherWhereNoSoundTreeTells)
{
    FillDamaged();
    // The setting writable_schema allows the UPDATE of sqlite_schema, which SQLite refuses
    // otherwise. The tree that 'others' had stays in the file, but no table leads to it any more.
    Query(m_damaged, "CREATE TABLE others (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                     "INSERT INTO others VALUES ('key0001', 'not a value of things');"
                     "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = "
                     "(SELECT rootpage FROM sqlite_schema WHERE name = 'things') WHERE name = 'others'");
    // Made in another order, the fresh file's roots tell nothing of the damaged one's.
    fs::remove(m_fresh);
    Query(m_fresh, std::string("CREATE TABLE others (key TEXT PRIMARY KEY, value TEXT NOT NULL);") + kThings);

    EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "others").rows, 0);
    EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, 0);
}

// After either swap, a table's root and its index's root lead to rows of different tables. Nothing
// in the file shows which pair was exchanged, so a choice for the one or the other could bring in
// the wrong table's rows.
TEST_F(Salvage, WhereTheIndexesAndTheRootsOfTwoTablesOfOneShapeDisagreeNeitherIsHeard)
{
    // A key over every column: each table's index holds its rows whole.
    constexpr const char* kWhole = "CREATE TABLE things (key TEXT, value TEXT NOT NULL, PRIMARY KEY (key, value));";
    constexpr const char* kOthers = "CREATE TABLE others (key TEXT, value TEXT NOT NULL, PRIMARY KEY (key, value));";
    // Either damage explains the pages: the roots of the tables swapped, or those of their indexes.
    const std::pair<const char*, const char*> cases[] = {
        {"things", "others"},
        {"sqlite_autoindex_things_1", "sqlite_autoindex_others_1"},
    };
    for (const auto& [one, other] : cases) {
        SCOPED_TRACE(fmt::format("the roots of {} and {} swapped", one, other));
        fs::remove(m_damaged);
        fs::remove(m_fresh);
        // Made in another order, the fresh file's roots tell nothing of the damaged one's.
        Query(m_fresh, std::string("CREATE TABLE first (one);") + kOthers + kWhole);
        // The two tables share their keys and differ in their values, so rows given to the wrong
        // table would be counted by WrongRows.
        Query(m_damaged, std::string(kWhole) + kOthers +
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                             "INSERT INTO things SELECT printf('key%04d', i), " +
                             fmt::format(kValueOf, "i") +
                             " FROM n; INSERT INTO others SELECT key, 'not a value of things' FROM things;");
        const auto root = [this](const char* name) {
            return Query(m_damaged, fmt::format("SELECT rootpage FROM sqlite_schema WHERE name = '{}'", name))[0];
        };
        // Exchanges the two numbers in one statement: the first name takes the root of the second,
        // and ELSE gives the second that of the first. The WHERE keeps ELSE from reaching other
        // entries. Both roots are read before the statement runs.
        Query(m_damaged, fmt::format("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = CASE name WHEN "
                                     "'{0}' THEN {3} ELSE {2} END WHERE name IN ('{0}', '{1}')",
                                     one, other, root(one), root(other)));

        EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, 0);
        EXPECT_EQ(WrongRows(), 0);
    }
}

// With all leaves of the table damaged, rows can come only from an index, and only if its entries
// hold enough to make the whole row again.
TEST_F(Salvage, KeepsTheRowsThatAnIndexOfEveryColumnStillHolds)
{
    struct Case {
        const char* index;
        std::string table;
        int rows;
    };
    // An index entry also carries the row's rowid, which is how an INTEGER PRIMARY KEY outside the
    // index is regained. The key alone lacks the value. The partial index does hold 99 full rows,
    // up to 'key0099', but is expected to give none.
    const Case cases[] = {
        {"of both columns",
         "CREATE TABLE things (key TEXT, value TEXT NOT NULL); CREATE INDEX whole ON things (value, key);", kRows},
        {"of the columns besides one that names the rowid",
         "CREATE TABLE things (id INTEGER PRIMARY KEY, key TEXT, value TEXT NOT NULL);"
         "CREATE INDEX whole ON things (key, value);",
         kRows},
        // As the saved values' table has it: the key alone.
        {"of the key", kThings, 0},
        {"of some rows",
         "CREATE TABLE things (key TEXT, value TEXT NOT NULL);"
         "CREATE INDEX some ON things (key, value) WHERE key < 'key0100';",
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index);
        fs::remove(m_damaged);
        fs::remove(m_fresh);
        Query(m_fresh, test.table);
        // Naming the two columns lets the same INSERT fill the table that also has an id, which
        // SQLite then numbers from 1.
        Query(m_damaged, test.table +
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                             "INSERT INTO things (key, value) SELECT printf('key%04d', i), " +
                             fmt::format(kValueOf, "i") + " FROM n;");
        // Every page of the table's own rows.
        for (const int page : Pages(m_damaged, "SELECT pageno FROM dbstat WHERE name = 'things' AND pagetype = 'leaf'"))
            DamagePage(m_damaged, page);

        EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, test.rows);
        EXPECT_EQ(WrongRows(), 0);
        // Row i was inserted as rowid i, so the number in the key must still equal the rowid after
        // the way through the index.
        EXPECT_THAT(Query(m_fresh, "SELECT count(*) FROM things WHERE rowid != CAST(substr(key, 4) AS INTEGER)"),
                    ElementsAre("0"));
    }
}

// One index entry is altered so that it no longer matches its row. The row of that rowid still
// reads from the table, so the entry must not be added as a further row.
TEST_F(Salvage, AnIndexEntryAddsNoRowWhereTheTablesPagesStillGiveTheRowOfItsRowid)
{
    struct Case {
        const char* table;
        const char* columns;
        const char* row;
        /// The bytes of row 101 as its index entry holds them, and as damage leaves them: its entry stays in the
        /// index's order, which SQLite reads as sound.
        std::string entry;
        // Must be as long as `entry`, so that nothing else on the page moves.
        std::string damaged;
    };
    // Row 101 has the player 100101, which no other row has. The first column therefore keeps the
    // entry between its neighbours, whatever the damage makes of the second.
    const Case cases[] = {
        {"envelopes", "player, level, PRIMARY KEY (player, level)", "100000 + i, 1000 + i", "\x01\x87\x05\x04\x4d",
         "\x01\x87\x05\x04\x4c"},
        {"gifts", "player, code, PRIMARY KEY (player, code)", "100000 + i, printf('CODE%04d', i)", "CODE0101",
         "CODEU101"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.table);
        std::string bytes = FillOneTable(test.table, test.columns, test.row);
        const std::string rows = fmt::format("SELECT * FROM {} ORDER BY 1, 2", test.table);
        const std::vector<std::string> saved = Query(m_damaged, rows);
        const int pageSize = std::stoi(Query(m_damaged, "PRAGMA page_size")[0]);
        int changed = 0;
        for (const int page : Pages(m_damaged, fmt::format("SELECT pageno FROM dbstat WHERE name = "
                                                           "'sqlite_autoindex_{}_1' AND pagetype = 'leaf'",
                                                           test.table))) {
            const std::size_t start = static_cast<std::size_t>(page - 1) * pageSize;
            // The search does not stop at the end of the page, so a hit may lie on a later one.
            // The check below drops such a hit, and likewise npos, which is greater than any
            // offset.
            const std::size_t at = bytes.find(test.entry, start);
            if (at < start + pageSize) {
                bytes.replace(at, test.damaged.size(), test.damaged);
                ++changed;
            }
        }
        // If the entry stood on an inner page of the index, nothing would have been changed and
        // the comparison below would pass on a sound file.
        ASSERT_EQ(changed, 1);
        WriteFile(m_damaged, bytes);

        // Comparing the full list catches both an added row and one that took the damaged column
        // from the index.
        EXPECT_EQ(SalvageOneTable(test.table, test.columns, rows), saved);
    }
}

// The root's first child pointer is bent to the schema's page, which is a sound table page of its
// own. Its rows must not come in as rows of 'things', and the leaf that lost its pointer must
// still be found.
TEST_F(Salvage, TakesNoRowOfAPageThatADamagedPointerLeadsTo)
{
    FillDamaged();
    // Rowids that the schema's own rows do not share.
    Query(m_damaged, "UPDATE things SET rowid = rowid + 1000");
    // Counted from 0 here, so that root times 4096 is the page's offset.
    const auto root = static_cast<std::size_t>(
        std::stoi(Query(m_damaged, "SELECT rootpage FROM sqlite_schema WHERE name = 'things'")[0]) - 1);
    std::string bytes = *ReadFile(m_damaged);
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    ASSERT_EQ(byte(root * 4096), 5) << "an interior page";
    // An inner page has a header of 12 bytes, so its first cell pointer is in bytes 12 and 13. The
    // cell begins with the four-byte number of its left child, which is what gets replaced.
    const std::size_t firstChild = root * 4096 + (byte(root * 4096 + 12) << 8 | byte(root * 4096 + 13));
    // The first child becomes the schema's page, whose rows SQLite then reads as the table's.
    bytes.replace(firstChild, 4, std::string("\0\0\0\1", 4));
    WriteFile(m_damaged, bytes);

    EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, kRows);
    EXPECT_THAT(Query(m_fresh, "SELECT count(*) FROM things WHERE key NOT LIKE 'key%'"), ElementsAre("0"));
    EXPECT_EQ(WrongRows(), 0);
}

// Older copies of the table's leaves are put back on pages that a rewrite has freed, and the list
// of those pages is broken. The salvage then meets two versions of many rows and must prefer the
// one that the table's tree leads to, whichever rowid is the higher.
TEST_F(Salvage, OfTwoCopiesOfARowOrAKeyTheOneThatTheSoundTreeReachesWins)
{
    struct Case {
        const char* copy;
        const char* rewrite;
    };
    const Case cases[] = {
        {"the same rowid", "UPDATE things SET value = 'newer'"},
        {"the same key under a later rowid", "INSERT OR REPLACE INTO things SELECT key, 'newer' FROM things"},
        {"the same key under an earlier rowid", "UPDATE things SET rowid = -rowid, value = 'newer'"},
    };
    // Reads four bytes, highest first, as the file format stores page numbers and counts.
    const auto number = [](const std::string& bytes, std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) << 24 | static_cast<unsigned char>(bytes[at + 1]) << 16 |
               static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.copy);
        fs::remove(m_damaged);
        Query(m_fresh, "DELETE FROM things");
        FillDamaged();
        // Kept from before the rewrite, as are the leaf numbers, because the old leaves are copied
        // out of it below.
        const std::string older = *ReadFile(m_damaged);
        const std::vector<int> leaves =
            Pages(m_damaged, "SELECT pageno FROM dbstat WHERE name = 'things' AND pagetype = 'leaf'");
        Query(m_damaged, test.rewrite);

        // Where a damaged list of free pages no longer tells them, the older copies of the leaves stand on them.
        std::string bytes = *ReadFile(m_damaged);
        // The header's bytes 32 to 35 name the first page of the list of free pages.
        const auto trunk = static_cast<std::size_t>(number(bytes, 32));
        const auto page = [](std::size_t number) { return (number - 1) * 4096; };
        // That page holds the number of the next such page, then a count, then the free pages
        // themselves from byte 8 on. The smaller of the count and the number of old leaves keeps
        // both lists in range.
        const auto copies = std::min(static_cast<std::size_t>(number(bytes, page(trunk) + 4)), leaves.size());
        // With too few copies in place, the test could pass without old and new rows ever meeting.
        ASSERT_GE(copies, 10u);
        for (std::size_t leaf = 0; leaf < copies; ++leaf)
            bytes.replace(page(number(bytes, page(trunk) + 8 + 4 * leaf)), 4096, older,
                          page(static_cast<std::size_t>(leaves[leaf])), 4096);
        // Makes the list go on at a page that the file does not have, so it cannot be trusted to
        // say which pages are free.
        bytes.replace(page(trunk), 4, "\xff\xff\xff\xff");
        WriteFile(m_damaged, bytes);
        ASSERT_NE(Query(m_damaged, "PRAGMA integrity_check(1)")[0], "ok");

        EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, kRows);
        // A single older value would make this count fall short, even though the number of rows
        // above were right.
        EXPECT_THAT(Query(m_fresh, "SELECT count(*) FROM things WHERE value = 'newer'"),
                    ElementsAre(std::to_string(kRows)));
    }
}

TEST_F(Salvage, TakesTheSharedColumnsOfAnyShapeAndTheNewestOfDuplicates)
{
    struct Case {
        const char* shape;
        const char* sql;
        std::vector<std::string> rows;
    };
    // The later of the two 'coins' rows wins. The number 12 comes back as the text '12' through
    // the fresh column's TEXT type, and the NULL is refused by NOT NULL.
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
    WriteOnlyToTheLog(m_damaged, std::string(kThings) + "INSERT INTO things VALUES ('coins', '2810'), ('level', '22')");
    const fs::path log = m_damaged.string() + "-wal";
    const std::optional<std::string> file = ReadFile(m_damaged);
    const std::optional<std::string> written = ReadFile(log);
    // An empty log would mean that the rows are in the main file, and the test would show nothing
    // about reading the log.
    ASSERT_TRUE(written && !written->empty());

    EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, 2);
    EXPECT_THAT(Query(m_fresh, "SELECT value FROM things ORDER BY key"), ElementsAre("2810", "22"));
    // The salvage may neither move the log into the file nor change or remove the log, as an
    // ordinary opening and closing by SQLite can do.
    EXPECT_EQ(ReadFile(m_damaged), file);
    EXPECT_EQ(ReadFile(log), written);
    EXPECT_FALSE(fs::exists(m_damaged.string() + "-shm"));
}

// The file holds the old values and the log the new ones for the first ten keys. A page must come
// from the log while its commit is sound there, and from the file otherwise; in both cases all 600
// rows are expected.
TEST_F(Salvage, ReadsTheNewestCommittedCopyOfEachPageFromTheLog)
{
    struct Case {
        const char* damage;
        int page;
        /// Into the log's first frame, whose commit is then no more than the log's damage.
        bool frame;
        // How many rows must have the value from the log: 'key0001' to 'key0010', or none when the
        // log's commit no longer counts.
        int newer;
    };
    const Case cases[] = {
        {"the table's root", 2, false, 10},
        {"the first page, with the schema", 1, false, 10},
        {"the table's root, and the log's first frame", 2, true, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        fs::remove(m_damaged);
        // The log goes with its file, so that a new database does not start beside the log of the
        // round before.
        fs::remove(m_damaged.string() + "-wal");
        Query(m_fresh, "DELETE FROM things");
        FillDamaged();
        WriteOnlyToTheLog(m_damaged, "UPDATE things SET value = 'newer' WHERE key <= 'key0010'");
        const fs::path log = m_damaged.string() + "-wal";
        // The log's header takes 32 bytes and a frame's header 24, followed by the page. The byte
        // changed below must lie in a full first frame.
        ASSERT_GE(fs::file_size(log), 32u + 24 + 4096);
        DamagePage(m_damaged, test.page);
        if (test.frame) {
            std::string bytes = *ReadFile(log);
            // Flips a byte of the frame's page, so its checksum fails. Checksums in the log build
            // on those before them, so the frames that follow are void too, and with them the
            // commit.
            bytes[32 + 24 + 100] = static_cast<char>(~bytes[32 + 24 + 100]);
            WriteFile(log, bytes);
        }

        EXPECT_EQ(SalvageTable(m_damaged, m_fresh, "things").rows, kRows);
        EXPECT_THAT(Query(m_fresh, "SELECT count(*) FROM things WHERE value = 'newer'"),
                    ElementsAre(std::to_string(test.newer)));
        // 'newer' does not fit any key, so just the rows from the log count as wrong; a higher
        // number would mean that others were spoiled.
        EXPECT_EQ(WrongRows(), test.newer);
    }
}

TEST_F(Salvage, NothingReadsFromWhatIsNoDatabase)
{
    for (const char* damaged : {"absent.db", "damaged.db"}) {
        SCOPED_TRACE(damaged);
        // Two pages' worth of bytes without SQLite's header. The first name is not written at all,
        // which tests a missing file.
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
    // The salvage must not create the fresh file, which it expects to find with its table in
    // place.
    EXPECT_FALSE(fs::exists(m_folder / "absent.db"));

    Salvaged salvaged;
    {
        // Leaves room for 10,000 more bytes, where the 600 rows need over 60,000, so the writing
        // fails partway.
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
