#include "platform/backend/Service.h"

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "support/ChildProcess.h"
#include "support/OtherCopy.h"
#include "support/SmallDisk.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace backend {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kNow = 1'750'000'000;
constexpr int kPlayers = 3;

/// The local back-end's accounts file, as a player leaves it and as a disk or another program may damage it.
class BackendDatabaseTest : public testing::Test {
protected:
    /// Each player has a cash balance of its own, an envelope opened and a gift claimed.
    void SetUp() override
    {
        Service service(file);
        for (int player = 0; player < kPlayers; ++player) {
            const int id =
                Json::Parse(service.Answer(Json::Parse(R"({"action":"login","playerid":0})"), kNow))["playerid"]
                    .Int()
                    .value_or(0);
            ids.push_back(id);
            Ask(service, id, "updateplayerdata",
                fmt::format(R"("info":"{{\"maxlevel\":9,\"totalcash\":{}}}",)", player + 1.5));
            Ask(service, id, "openlevelredbag", R"("level":3,)");
            service.Answer({{"action", "gift"}, {"account", std::to_string(id)}, {"code", "WELCOME"}});
        }
    }

    static Json Ask(Service& service, int id, const std::string& action, const std::string& members = "")
    {
        const std::string text = fmt::format(R"({{"action":"{}",{}"playerid":{}}})", action, members, id);
        return Json::Parse(service.Answer(Json::Parse(text), kNow));
    }

    /// A log that is not the file's own is kept aside whole, with a warning, and the file reads as it was: no damage.
    void ExpectTheFilesOwnRowsWithTheLogSetAside(const std::optional<std::string>& log)
    {
        EXPECT_THAT(Reopened(), ElementsAre("175 1 1", "275 1 1", "375 1 1"));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("was not written over the file")));
        EXPECT_TRUE(engine::ReadFile(file.string() + ".damaged-1-wal") == log);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    }

    /// Each player's balance in cents, and whether the envelope and the gift are still known to be taken, as the
    /// back-end tells after it has opened the file again and the player has logged in.
    std::vector<std::string> Reopened()
    {
        Service service(file);
        std::vector<std::string> players;
        for (const int id : ids) {
            Ask(service, id, "login");
            const auto cents = Ask(service, id, "getplayerdata")["data"]["totalcash"].Float();
            const bool envelope = Ask(service, id, "openlevelredbag", R"("level":3,)")["ec"].Int() != 0;
            const bool gift = Json::Parse(service.Answer(
                                  {{"action", "gift"}, {"account", std::to_string(id)}, {"code", "WELCOME"}}))["ec"]
                                  .Int() != 0;
            players.push_back(fmt::format("{} {:d} {:d}", cents ? std::lround(*cents * 100) : -1, envelope, gift));
        }
        return players;
    }

    /// A sound file of the same players again, for the next case of a table.
    void BeginAgain()
    {
        std::filesystem::remove(file);
        std::filesystem::remove(file.string() + ".damaged-1");
        std::filesystem::remove(file.string() + ".damaged-1-wal");
        ids.clear();
        SetUp();
        warnings.clear();
    }

    /// Puts in the file's place the same tables and rows in a file whose text is in `encoding`, its log folded.
    void WriteIn(const char* encoding)
    {
        const std::filesystem::path copy = home / "encoded.db";
        std::filesystem::remove(copy);
        std::string made = fmt::format("PRAGMA encoding = '{}'; PRAGMA journal_mode = WAL;", encoding);
        for (const std::string& sql : Query(file, "SELECT sql FROM sqlite_schema WHERE type = 'table'")) {
            made += sql + ";";
        }
        // A file of another encoding cannot be attached to it.
        for (const char* table : {"players", "bindings", "orders", "envelopes", "gifts"}) {
            const std::string values = Query(file, fmt::format("SELECT group_concat('quote(' || name || ')', "
                                                               "' || '','' || ') FROM pragma_table_info('{}')",
                                                               table))[0];
            for (const std::string& row : Query(file, fmt::format("SELECT {} FROM {}", values, table))) {
                made += fmt::format("INSERT INTO {} VALUES ({});", table, row);
            }
        }
        ASSERT_THAT(Query(copy, made), ElementsAre("wal"));
        std::filesystem::rename(copy, file);
        ASSERT_THAT(Query(file, "PRAGMA encoding"), ElementsAre(encoding));
    }

    /// Three accounts, six envelopes, one gift, one binding and one order, but none in the table `emptied`.
    void FillEveryTable(const std::string& emptied)
    {
        Query(file,
              fmt::format("INSERT INTO envelopes SELECT player, 4 FROM envelopes; DELETE FROM gifts WHERE rowid > 1;"
                          "INSERT INTO bindings VALUES ('open-{0}', {0});"
                          "INSERT INTO orders VALUES (NULL, {0}, 1, 30, {1}, 0)",
                          ids[0], kNow));
        if (!emptied.empty()) {
            Query(file, fmt::format("DELETE FROM {}", emptied));
        }
    }

    /// Three hundred more accounts, with their envelopes and gifts: trees of some levels, and indexes of several
    /// leaves.
    void FillManyPages()
    {
        Query(file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                    "INSERT INTO players SELECT 200000 + i, 1, 1750000000, 0, i % 600, 25 * i FROM n WHERE i <= 300;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                    "INSERT INTO orders SELECT i, 200000 + i, 1, 30, 1750000000, 0 FROM n WHERE i <= 250;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                    "INSERT INTO envelopes SELECT 200000 + i % 300, i FROM n;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                    "INSERT INTO gifts SELECT 200000 + i, printf('CODE%04d', i) FROM n WHERE i <= 400");
    }

    /// The schema's roots of the entries `one` and `other` swapped, as one damage to what it says of itself.
    void SwapRoots(const std::string& one, const std::string& other)
    {
        Query(file, fmt::format("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = CASE name WHEN '{0}' "
                                "THEN {3} ELSE {2} END WHERE name IN ('{0}', '{1}')",
                                one, other, RootPage(one), RootPage(other)));
    }

    /// The index `index` under the name `name` in the schema.
    void Rename(const std::string& index, const std::string& name)
    {
        Query(file, fmt::format("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET name = '{}' WHERE name = '{}'",
                                name, index));
    }

    int RootPage(const std::string& table)
    {
        return std::stoi(Query(file, fmt::format("SELECT rootpage FROM sqlite_schema WHERE name = '{}'", table))[0]);
    }

    /// Every row of every table of the file, as SQLite reads it.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const char* table : {"players", "bindings", "orders", "envelopes", "gifts"}) {
            for (const std::string& row : Query(file, fmt::format("SELECT * FROM {} ORDER BY 1, 2", table))) {
                rows.push_back(fmt::format("{}: {}", table, row));
            }
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    /// What the back-end gets wrong of the file's rows `saved` when it opens the file as it is now: the rows that it
    /// loses or makes, and a count of the rows saved that is not the count of those kept. Nothing where it keeps them
    /// all.
    std::string WhatOpeningGetsWrong(const std::vector<std::string>& saved)
    {
        warnings.clear();
        try {
            Service service(file);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        const std::vector<std::string> kept = Rows();
        std::vector<std::string> lost, made;
        std::set_difference(saved.begin(), saved.end(), kept.begin(), kept.end(), std::back_inserter(lost));
        std::set_difference(kept.begin(), kept.end(), saved.begin(), saved.end(), std::back_inserter(made));
        std::string wrong;
        if (!lost.empty()) {
            wrong += fmt::format("lost {}; ", fmt::join(lost, ", "));
        }
        if (!made.empty()) {
            wrong += fmt::format("made {}; ", fmt::join(made, ", "));
        }
        const std::string said = fmt::format(": {} {}.", kept.size(), kept.size() == 1 ? "row" : "rows");
        if (warnings.size() > 1 || (warnings.size() == 1 && !warnings[0].ends_with(said))) {
            wrong += fmt::format("said {}", fmt::join(warnings, " | "));
        }
        return wrong;
    }

    TempFolder home;
    std::filesystem::path file = home / "backend.db";
    std::vector<int> ids;
    std::vector<std::string> warnings;
    engine::LogListener listener{[this](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Warning) {
            warnings.push_back(text);
        }
    }};
};

TEST_F(BackendDatabaseTest, ASoundFileIsUsedAsItIs)
{
    EXPECT_THAT(Reopened(), ElementsAre("175 1 1", "275 1 1", "375 1 1"));
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(home / "backend.db.damaged-1"));
}

TEST_F(BackendDatabaseTest, ADamagedFileIsSetAsideAndWhatReadsComesThrough)
{
    struct Case {
        const char* damage;
        std::vector<std::string> players;
        int rowsSaved;
    };
    // Three players, three envelopes and three gifts are nine rows.
    const Case cases[] = {
        // An envelope's or a gift's key is the whole row, so its index still holds each.
        {"envelopes", {"175 1 1", "275 1 1", "375 1 1"}, 9},
        {"gifts", {"175 1 1", "275 1 1", "375 1 1"}, 9},
        // Without its row, a player who logs in again starts afresh.
        {"players", {"0 1 1", "0 1 1", "0 1 1"}, 6},
        // The tables of the same shape are told apart by where a file made as this one was has their roots.
        {"header", {"175 1 1", "275 1 1", "375 1 1"}, 9},
    };
    for (const auto& [damage, players, rowsSaved] : cases) {
        SCOPED_TRACE(damage);
        BeginAgain();
        DamagePage(file, std::string_view(damage) == "header" ? 1 : RootPage(damage));

        EXPECT_THAT(Reopened(), ElementsAreArray(players));
        EXPECT_TRUE(std::filesystem::exists(home / "backend.db.damaged-1"));
        EXPECT_THAT(warnings, ElementsAre(fmt::format("The file {} is damaged. It is kept as {}.damaged-1, and a new "
                                                      "one begins with what could still be read of it: {} rows.",
                                                      file.string(), file.string(), rowsSaved)));
        // Said once: the new file is sound.
        Reopened();
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(home / "backend.db.damaged-2"));
        // Envelopes and gifts have one shape, and neither table holds the other's rows.
        EXPECT_THAT(Query(file, "SELECT count(*) FROM envelopes WHERE level != 3 UNION ALL "
                                "SELECT count(*) FROM gifts WHERE code != 'WELCOME'"),
                    ElementsAre("0", "0"));
    }
}

TEST_F(BackendDatabaseTest, AHeaderThatSQLiteRefusesMakesADamagedFile)
{
    for (const auto& [field, at, bytes] : kRefusedHeaders) {
        SCOPED_TRACE(field);
        BeginAgain();
        ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
        std::string damaged = *engine::ReadFile(file);
        damaged.replace(at, bytes.size(), bytes);
        engine::WriteFile(file, damaged);

        std::vector<std::string> players;
        EXPECT_NO_THROW(players = Reopened());
        EXPECT_THAT(players, ElementsAre("175 1 1", "275 1 1", "375 1 1"));
        EXPECT_TRUE(engine::ReadFile(home / "backend.db.damaged-1") == damaged);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("could still be read of it: 9 rows")));
        EXPECT_NO_THROW(Reopened());
        EXPECT_EQ(warnings.size(), 1u);
    }
}

TEST_F(BackendDatabaseTest, ADamagedFileIsSetAsideAsItWasFoundWithItsLog)
{
    const int envelopes = RootPage("envelopes");
    WriteOnlyToTheLog(file, "INSERT INTO players (id) VALUES (999)");
    DamagePage(file, envelopes);
    const std::string log = file.string() + "-wal";
    const std::optional<std::string> damaged = engine::ReadFile(file);
    const std::optional<std::string> written = engine::ReadFile(log);
    ASSERT_TRUE(written && !written->empty());

    Reopened();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged")));
    EXPECT_TRUE(engine::ReadFile(file.string() + ".damaged-1") == damaged);
    EXPECT_TRUE(engine::ReadFile(file.string() + ".damaged-1-wal") == written);
}

TEST_F(BackendDatabaseTest, TheLogOfAnotherFileIsSetAsideAndTheFilesOwnRowsStand)
{
    // Another back-end's file in the middle of its run, as a kill leaves its log.
    const std::filesystem::path other = home / "other" / "backend.db";
    std::optional<std::string> log;
    std::filesystem::create_directories(other.parent_path());
    {
        Service service(other);
        for (int player = 0; player < kPlayers; ++player) {
            const int id =
                Json::Parse(service.Answer(Json::Parse(R"({"action":"login","playerid":0})"), kNow))["playerid"]
                    .Int()
                    .value_or(0);
            Ask(service, id, "updateplayerdata", R"("info":"{\"maxlevel\":9,\"totalcash\":99}",)");
        }
        log = engine::ReadFile(other.string() + "-wal");
    }
    ASSERT_TRUE(log && !log->empty());
    engine::WriteFile(file.string() + "-wal", *log);

    ExpectTheFilesOwnRowsWithTheLogSetAside(log);
}

TEST_F(BackendDatabaseTest, AnOlderCopyPutBackBesideTheFilesLaterLogKeepsItsOwnRows)
{
    // A copy of the file as a quit leaves it; then a run that quits, and one that a kill ends, each with new balances.
    const std::optional<std::string> kept = engine::ReadFile(file);
    std::optional<std::string> log;
    for (const int cash : {50, 99}) {
        Service service(file);
        for (const int id : ids) {
            Ask(service, id, "updateplayerdata", fmt::format(R"("info":"{{\"maxlevel\":9,\"totalcash\":{}}}",)", cash));
        }
        log = engine::ReadFile(file.string() + "-wal");
    }
    ASSERT_TRUE(kept && log && !log->empty());
    engine::WriteFile(file, *kept);
    engine::WriteFile(file.string() + "-wal", *log);

    ExpectTheFilesOwnRowsWithTheLogSetAside(log);
}

TEST_F(BackendDatabaseTest, AKillBeforeTheSalvageTakesTheFilesPlaceCostsNothingOfItsLog)
{
    const int envelopes = RootPage("envelopes");
    WriteOnlyToTheLog(file, "UPDATE players SET cents = 99999");
    DamagePage(file, envelopes);
    // The damaged file kept under its second name with its log, and then a kill: the file is left without its log.
    std::filesystem::create_hard_link(file, file.string() + ".damaged-1");
    std::filesystem::rename(file.string() + "-wal", file.string() + ".damaged-1-wal");
    const std::optional<std::string> log = engine::ReadFile(file.string() + ".damaged-1-wal");

    EXPECT_THAT(Reopened(), ElementsAre("99999 1 1", "99999 1 1", "99999 1 1"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(fmt::format("It is kept as {}.damaged-1, and a new one begins with "
                                                            "what could still be read of it: 9 rows",
                                                            file.string()))));
    EXPECT_TRUE(engine::ReadFile(file.string() + ".damaged-1-wal") == log);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2"));
}

TEST_F(BackendDatabaseTest, ATableOfAnotherShapeIsSetAsideWithWhatItsColumnsHold)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        // Without a key, a player's every save would be another row.
        {"CREATE TABLE players AS SELECT * FROM old", {"175 1 1", "275 1 1", "375 1 1"}},
        {"CREATE TABLE players (id INTEGER PRIMARY KEY, login_days, last_login, videos, max_level);"
         "INSERT INTO players SELECT id, login_days, last_login, videos, max_level FROM old",
         {"0 1 1", "0 1 1", "0 1 1"}},
        {"CREATE VIEW players AS SELECT * FROM old", {"175 1 1", "275 1 1", "375 1 1"}},
        {"CREATE TABLE players (id INTEGER PRIMARY KEY, login_days, last_login, videos, max_level, cents);"
         "INSERT INTO players SELECT * FROM old;"
         "CREATE TRIGGER poor AFTER UPDATE ON players BEGIN UPDATE players SET cents = 0; END",
         {"175 1 1", "275 1 1", "375 1 1"}},
    };
    for (const auto& [shape, players] : cases) {
        SCOPED_TRACE(shape);
        BeginAgain();
        Query(file, fmt::format("ALTER TABLE players RENAME TO old; {}", shape));

        EXPECT_THAT(Reopened(), ElementsAreArray(players));
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(home / "backend.db.damaged-1"));
    }
}

TEST_F(BackendDatabaseTest, ARootPageThatTheSchemaGivesAnotherTableCostsNoRowAndMakesNone)
{
    struct Case {
        const char* table;
        /// The table whose root page the schema then names as the table's.
        const char* as;
    };
    const Case cases[] = {{"players", "orders"}, {"orders", "players"}, {"gifts", "envelopes"}};
    for (const auto& [table, as] : cases) {
        SCOPED_TRACE(fmt::format("the root of {} as that of {}", table, as));
        BeginAgain();
        // Three accounts, six envelopes and one gift.
        Query(file, "INSERT INTO envelopes SELECT player, 4 FROM envelopes; DELETE FROM gifts WHERE rowid > 1");
        const std::vector<std::string> saved = Rows();
        ASSERT_EQ(saved.size(), 10u);
        Query(file, fmt::format("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = {} WHERE name = '{}'",
                                RootPage(as), table));
        ASSERT_EQ(RootPage(table), RootPage(as));

        EXPECT_EQ(WhatOpeningGetsWrong(saved), "");
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged")));
    }
}

TEST_F(BackendDatabaseTest, TablesOfOneShapeWhoseRootsTheSchemaSwapsAreToldApartByTheKindsOfTheirRows)
{
    // Three accounts, six envelopes and one gift.
    Query(file, "INSERT INTO envelopes SELECT player, 4 FROM envelopes; DELETE FROM gifts WHERE rowid > 1");
    const std::vector<std::string> saved = Rows();
    ASSERT_EQ(saved.size(), 10u);
    // Each table's root names the other's leaf; their indexes stay where they were, so SQLite finds the file damaged.
    const int envelopes = RootPage("envelopes"), gifts = RootPage("gifts");
    Query(file, fmt::format("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = {} WHERE name = "
                            "'envelopes'; UPDATE sqlite_schema SET rootpage = {} WHERE name = 'gifts'",
                            gifts, envelopes));
    ASSERT_THAT(Query(file, "PRAGMA integrity_check"), testing::Not(ElementsAre("ok")));

    EXPECT_EQ(WhatOpeningGetsWrong(saved), "");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged")));
}

TEST_F(BackendDatabaseTest, TheRowsOnThePagesTellWhoseTreeItIsOverTheSchemaAndItsIndexes)
{
    struct Case {
        const char* damage;
        /// The table left without rows, whose empty leaf has room for any table's rows.
        const char* emptied;
        std::vector<std::pair<const char*, const char*>> swapped;
        /// An index, and the name that the schema gives it.
        std::pair<const char*, const char*> renamed{};
    };
    // Envelopes and gifts differ in the kind of their second column, players and bindings in their count of columns;
    // each damage explains the pages as well as the truth does where only the schema and the indexes are heard.
    const Case cases[] = {
        {"the roots of the envelopes' and the gifts' indexes swapped",
         "",
         {{"sqlite_autoindex_envelopes_1", "sqlite_autoindex_gifts_1"}}},
        {"the gifts' index named as the envelopes'",
         "",
         {},
         {"sqlite_autoindex_gifts_1", "sqlite_autoindex_envelopes_1"}},
        {"the roots of players and bindings swapped", "bindings", {{"players", "bindings"}}},
        {"the roots of bindings and orders swapped", "bindings", {{"bindings", "orders"}}},
        // The rows of players and orders have one shape, but those of envelopes and gifts say that the file was made
        // as a fresh one is, where players begin on the page before bindings.
        {"the roots of players and orders, and of envelopes and gifts, swapped",
         "",
         {{"players", "orders"}, {"envelopes", "gifts"}}},
        {"the roots of players and no orders, and of envelopes and gifts, swapped",
         "orders",
         {{"players", "orders"}, {"envelopes", "gifts"}}},
        // SQLite finds each tree and its index in agreement, and reads the file as sound.
        {"the roots of envelopes and gifts swapped together with their indexes'",
         "",
         {{"envelopes", "gifts"}, {"sqlite_autoindex_envelopes_1", "sqlite_autoindex_gifts_1"}}},
    };
    for (const auto& [damage, emptied, swapped, renamed] : cases) {
        SCOPED_TRACE(damage);
        BeginAgain();
        FillEveryTable(emptied);
        const std::vector<std::string> saved = Rows();
        for (const auto& [one, other] : swapped) {
            SwapRoots(one, other);
        }
        if (renamed.first) {
            Rename(renamed.first, renamed.second);
        }

        EXPECT_EQ(WhatOpeningGetsWrong(saved), "");
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged")));
        // What the salvage wrote is as the game makes its files.
        EXPECT_EQ(WhatOpeningGetsWrong(saved), "");
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(BackendDatabaseTest, OnlyValuesOfOtherKindsThanTheGameWritesAreDamageANullIsNot)
{
    struct Case {
        const char* change;
        bool damage;
        /// The rows that the salvage leaves out: one whose key is garbled is none of the game's, while a garbled value
        /// beside its key takes the column's default, and the row stays. None where the count tells nothing: the one
        /// gift, its code garbled to a number, has the kinds of an envelope alone, and is read as one.
        std::optional<std::size_t> lost;
    };
    // A salvage gives a null to a column that the damaged file lost.
    const Case cases[] = {
        {"UPDATE players SET videos = NULL", false, 0},
        {"UPDATE gifts SET code = 5", true, std::nullopt},
        {"UPDATE envelopes SET level = 'three' WHERE rowid = 1", true, 1},
        {"UPDATE bindings SET player = 1.5", true, 0},
        {"UPDATE players SET cents = 'many'", true, 0},
    };
    for (const auto& [change, damage, lost] : cases) {
        SCOPED_TRACE(change);
        BeginAgain();
        FillEveryTable("");
        Query(file, change);
        const std::vector<std::string> saved = Rows();
        warnings.clear();
        {
            const Service service(file);
        }
        EXPECT_EQ(warnings.size(), damage ? 1u : 0u);
        if (lost) {
            EXPECT_EQ(Rows().size(), saved.size() - *lost);
        }
        if (!damage) {
            EXPECT_EQ(Rows(), saved);
        }
    }
}

TEST_F(BackendDatabaseTest, RandomDamageToTheIndexesPagesNeitherCostsARowNorMakesOne)
{
    // Every launch over the larger file salvages 2,159 rows.
    for (const auto& [many, seeds] : {std::pair(false, 150u), std::pair(true, 60u)}) {
        SCOPED_TRACE(many ? "three hundred accounts more" : "a row in every table");
        BeginAgain();
        if (many) {
            FillManyPages();
        } else {
            FillEveryTable("");
        }
        const std::vector<std::string> saved = Rows();
        const std::string original = *engine::ReadFile(file);
        const int pageSize = std::stoi(Query(file, "PRAGMA page_size")[0]);
        const std::vector<std::string> pages =
            Query(file, "SELECT pageno FROM dbstat WHERE name LIKE 'sqlite_autoindex_%'");
        std::vector<std::string> wrong;
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            std::mt19937 random(seed);
            const int page = std::stoi(pages[random() % pages.size()]);
            const std::size_t at = static_cast<std::size_t>(page - 1) * pageSize + random() % pageSize;
            std::string bytes = original;
            bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
            std::filesystem::remove_all(home.Path());
            std::filesystem::create_directories(home.Path());
            engine::WriteFile(file, bytes);
            if (const std::string what = WhatOpeningGetsWrong(saved); !what.empty()) {
                wrong.push_back(fmt::format("seed {}, byte {} of page {}: {}", seed, at, page, what.substr(0, 300)));
            }
        }
        EXPECT_THAT(wrong, ElementsAre()) << "of " << seeds << " damages";
    }
}

TEST_F(BackendDatabaseTest, NoTwoEntriesOfTheSchemaWithTheirRootsSwappedNorAnIndexUnderAnothersNameCostARowOrMakeOne)
{
    const std::vector<std::string> entries = Query(file, "SELECT name FROM sqlite_schema WHERE rootpage > 0");
    const std::vector<std::string> indexes = Query(file, "SELECT name FROM sqlite_schema WHERE type = 'index'");
    ASSERT_EQ(entries.size(), 8u);
    ASSERT_EQ(indexes.size(), 3u);
    // An empty table's leaf has room for any table's rows.
    for (const char* emptied : {"", "bindings"}) {
        SCOPED_TRACE(*emptied ? fmt::format("no {}", emptied) : "a row in every table");
        BeginAgain();
        FillEveryTable(emptied);
        const std::vector<std::string> saved = Rows();
        const std::string original = *engine::ReadFile(file);
        std::vector<std::string> wrong;
        const auto open = [&](const std::string& damage, const std::function<void()>& damaging) {
            std::filesystem::remove_all(home.Path());
            std::filesystem::create_directories(home.Path());
            engine::WriteFile(file, original);
            damaging();
            if (const std::string what = WhatOpeningGetsWrong(saved); !what.empty()) {
                wrong.push_back(damage + ": " + what);
            }
        };
        for (auto one = entries.begin(); one != entries.end(); ++one) {
            for (auto other = std::next(one); other != entries.end(); ++other) {
                // Players and orders have one shape of integers and no index: swapped, they read as sound to SQLite,
                // and nothing on the pages tells them apart.
                if (std::set<std::string>{*one, *other} == std::set<std::string>{"players", "orders"}) {
                    continue;
                }
                open(fmt::format("the roots of {} and {} swapped", *one, *other), [&] { SwapRoots(*one, *other); });
            }
        }
        for (const std::string& index : indexes) {
            for (const std::string& name : entries) {
                if (name != index) {
                    open(fmt::format("{} named {}", index, name), [&] { Rename(index, name); });
                }
            }
        }
        EXPECT_THAT(wrong, ElementsAre());
    }
}

TEST_F(BackendDatabaseTest, ASchemaTooBigForSQLiteToReadIsDamage)
{
    const std::vector<std::string> saved = Rows();
    MakeTheSchemaTooBigToRead(file);
    const std::filesystem::path copy = home / "copy.db";
    engine::WriteFile(copy, *engine::ReadFile(file));
    ASSERT_THAT(Query(copy, "SELECT count(*) FROM sqlite_schema"), ElementsAre("error: string or blob too big"));

    EXPECT_EQ(WhatOpeningGetsWrong(saved), "");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged")));
}

TEST_F(BackendDatabaseTest, ASoundFileInUtf16IsUsedAsItIsAndADamagedOneSalvaged)
{
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        for (const bool damaged : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", encoding, damaged ? ", damaged" : ""));
            BeginAgain();
            const std::vector<std::string> saved = Rows();
            ASSERT_NO_FATAL_FAILURE(WriteIn(encoding));
            if (damaged) {
                DamagePage(file, RootPage("envelopes"));
            }

            EXPECT_EQ(WhatOpeningGetsWrong(saved), "");
            EXPECT_EQ(warnings.size(), damaged ? 1u : 0u);
            EXPECT_THAT(Query(file, "PRAGMA encoding"), ElementsAre(damaged ? "UTF-8" : encoding));
            EXPECT_THAT(Reopened(), ElementsAre("175 1 1", "275 1 1", "375 1 1"));
        }
    }
}

TEST_F(BackendDatabaseTest, AFileInUtf16ThatLosesItsFirstPageKeepsItsText)
{
    // The header's word for the encoding goes with the schema; the tables' pages stay whole.
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        for (const LostEncoding& loss : kLostEncodings) {
            SCOPED_TRACE(fmt::format("{}, {}", encoding, loss.what));
            BeginAgain();
            const std::vector<std::string> saved = Rows();
            ASSERT_NO_FATAL_FAILURE(WriteIn(encoding));
            LoseTheEncoding(file, loss);

            EXPECT_EQ(WhatOpeningGetsWrong(saved), "");
            EXPECT_THAT(Reopened(), ElementsAre("175 1 1", "275 1 1", "375 1 1"));
        }
    }
}

TEST_F(BackendDatabaseTest, NoDamageToTheFirstPageOfAFileInUtf16CostsARowOrMakesOne)
{
    constexpr unsigned kSeeds = 150;
    const std::vector<std::string> saved = Rows();
    const std::string original = *engine::ReadFile(file);
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        engine::WriteFile(file, original);
        ASSERT_NO_FATAL_FAILURE(WriteIn(encoding));
        const std::string written = *engine::ReadFile(file);
        std::vector<std::string> wrong;
        const std::vector<SchemaDamage> damages = RandomRunsOnTheSchemasPage(written, kSeeds);
        for (const SchemaDamage& damage : damages) {
            std::filesystem::remove_all(home.Path());
            std::filesystem::create_directories(home.Path());
            engine::WriteFile(file, damage.bytes);
            if (const std::string what = WhatOpeningGetsWrong(saved); !what.empty()) {
                wrong.push_back(damage.what + ": " + what);
            }
        }
        EXPECT_THAT(wrong, ElementsAre()) << encoding << ", of " << damages.size() << " damages";
    }
}

TEST_F(BackendDatabaseTest, NoDamageToWhatTheSchemaSaysOfTheFileCostsARowOrMakesOne)
{
    const std::vector<std::string> saved = Rows();
    std::vector<std::string> wrong;
    const std::vector<SchemaDamage> damages = SchemaDamages(file, 300);
    for (const SchemaDamage& damage : damages) {
        std::filesystem::remove_all(home.Path());
        std::filesystem::create_directories(home.Path());
        engine::WriteFile(file, damage.bytes);
        if (const std::string what = WhatOpeningGetsWrong(saved); !what.empty()) {
            wrong.push_back(damage.what + ": " + what);
        }
    }
    EXPECT_THAT(wrong, ElementsAre()) << "of " << damages.size() << " damages";
}

TEST_F(BackendDatabaseTest, NoRootPageThatTheSchemaMisplacesInAFileOfManyPagesCostsARowOrMakesOne)
{
    // Trees of some levels, and two pairs of tables of one shape: a root can be set to a page of its own tree, or to
    // one of another's.
    FillManyPages();
    ASSERT_THAT(Query(file, "SELECT count(*) FROM dbstat WHERE pagetype = 'internal' AND name IN "
                            "('players', 'orders', 'envelopes', 'gifts')"),
                ElementsAre("4"));
    const std::vector<std::string> saved = Rows();
    std::vector<std::string> wrong;
    int roots = 0;
    for (const SchemaDamage& damage : SchemaDamages(file, 0)) {
        if (!damage.what.starts_with("the root page")) {
            continue;
        }
        ++roots;
        std::filesystem::remove_all(home.Path());
        std::filesystem::create_directories(home.Path());
        engine::WriteFile(file, damage.bytes);
        if (const std::string what = WhatOpeningGetsWrong(saved); !what.empty()) {
            wrong.push_back(damage.what + ": " + what.substr(0, 300));
        }
    }
    EXPECT_THAT(wrong, ElementsAre()) << "of " << roots << " damages";
}

TEST_F(BackendDatabaseTest, OnAFatDiskTheAccountsAreKeptAndADamagedFileIsSalvaged)
{
    // A file made by the same statements has its roots on the same pages.
    const int envelopes = RootPage("envelopes");
    const int status = OnFatDisk([this, envelopes] {
        try {
            BeginAgain();
            const std::vector<std::string> begun = Reopened();
            DamagePage(file, envelopes);
            const std::vector<std::string> salvaged = Reopened();
            const std::vector<std::string> all = {"175 1 1", "275 1 1", "375 1 1"};
            if (begun == all && salvaged == all && warnings.size() == 1 &&
                std::filesystem::exists(home / "backend.db.damaged-1")) {
                return EXIT_SUCCESS;
            }
            fmt::print(stderr, "begun {}, salvaged {}; warnings: {}\n", fmt::join(begun, ", "),
                       fmt::join(salvaged, ", "), fmt::join(warnings, " | "));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}; warnings: {}\n", error.what(), fmt::join(warnings, " | "));
        }
        return EXIT_FAILURE;
    });
    if (status == kCannotRefuseCalls) {
        GTEST_SKIP() << "the kernel does not let a process refuse calls";
    }
    EXPECT_EQ(status, EXIT_SUCCESS);
}

TEST_F(BackendDatabaseTest, DamageFoundOnAFullDiskWaitsForRoomAndThenCostsNoRow)
{
    // With the least room, the file's shared index cannot be made, so that the file cannot even be read; with more, it
    // is read, and there is no room to write what it holds.
    // Even with the least room, the file is read without the shared index file that it cannot make.
    for (const int room : {16, 48, 64}) {
        SCOPED_TRACE(fmt::format("{} KB free", room));
        const SmallDisk disk(home / std::to_string(room));
        if (!disk.IsMounted()) {
            GTEST_SKIP() << "a disk that fills up is a tmpfs, which only root may mount";
        }
        file = disk / "backend.db";
        BeginAgain();
        DamagePage(file, RootPage("envelopes"));
        const std::optional<std::string> damaged = engine::ReadFile(file);
        ASSERT_TRUE(disk.LeaveRoom(room * 1024));

        try {
            Service service(file);
            ADD_FAILURE() << "a salvage without room began";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "it is damaged, and the disk is too full to write what can still be read of "
                                       "it; it is left as it is: make room on the disk and start the game again");
        }
        EXPECT_TRUE(engine::ReadFile(file) == damaged) << "the damaged file stays in its place";
        for (const char* name : {"backend.db.damaged-1", "backend.db.salvage", "backend.db.salvage-wal",
                                 "backend.db.salvage-shm", "backend.db.salvage-journal", "backend.db.copying"}) {
            EXPECT_FALSE(std::filesystem::exists(disk / name)) << name;
        }
        EXPECT_THAT(warnings, IsEmpty());

        disk.MakeRoom();
        EXPECT_THAT(Reopened(), ElementsAre("175 1 1", "275 1 1", "375 1 1"));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("begins with what could still be read of it: 9 rows")));
        EXPECT_TRUE(engine::ReadFile(disk / "backend.db.damaged-1") == damaged);
    }
}

TEST_F(BackendDatabaseTest, TwoCopiesStartedTogetherOnADamagedFileLoseNothing)
{
    using namespace std::chrono_literals;
    enum Ending : int { kRan = EXIT_SUCCESS, kRefused = 10, kFailed };
    // The second copy starts 0 to 10 ms after the first; each that runs begins a player of its own.
    constexpr int kTries = 12;
    std::vector<std::string> faults;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::filesystem::remove_all(home.Path());
        std::filesystem::create_directories(home.Path());
        BeginAgain();
        DamagePage(file, RootPage("envelopes"));
        const std::optional<std::string> damaged = engine::ReadFile(file);
        const std::chrono::microseconds delays[] = {0us, std::chrono::microseconds(attempt * 10'000 / (kTries - 1))};
        const std::vector<int> endings = InCopiesStartedTogether(delays, [this](int /*copy*/) {
            try {
                Service service(file);
                Ask(service, 0, "login");
                std::this_thread::sleep_for(200ms);
                return kRan;
            } catch (const std::runtime_error& error) {
                return std::string_view(error.what()) == "another copy of the game is using it" ? kRefused : kFailed;
            }
        });

        std::vector<std::string> lost;
        int ran = 0;
        for (int copy = 0; copy < 2; ++copy) {
            ran += endings[copy] == kRan;
            if (endings[copy] != kRan && endings[copy] != kRefused)
                lost.push_back(fmt::format("copy {} ended with {}", copy, endings[copy]));
        }
        if (ran == 0)
            lost.emplace_back("no copy ran");
        if (const std::vector<std::string> players = Reopened();
            players != std::vector<std::string>{"175 1 1", "275 1 1", "375 1 1"})
            lost.push_back(fmt::format("players {}", fmt::join(players, ", ")));
        if (!warnings.empty())
            lost.emplace_back("the file in place was damaged");
        if (const auto players = Query(file, "SELECT count(*) FROM players");
            players != std::vector{std::to_string(kPlayers + ran)})
            lost.push_back(fmt::format("{} players of {}", fmt::join(players, ""), kPlayers + ran));
        if (engine::ReadFile(file.string() + ".damaged-1") != damaged)
            lost.emplace_back("the damaged file was not kept as it was");
        for (const char* left : {"backend.db.damaged-2", "backend.db.salvage"})
            if (std::filesystem::exists(home / left))
                lost.push_back(fmt::format("{} is left", left));
        if (!lost.empty())
            faults.push_back(fmt::format("{} us apart: {}", delays[1].count(), fmt::join(lost, ", ")));
    }
    EXPECT_THAT(faults, ElementsAre()) << faults.size() << " of " << kTries << " tries";
}

TEST_F(BackendDatabaseTest, ACopyThatHoldsTheFolderKeepsTheFileFromUseUntilItIsKilled)
{
    DamagePage(file, RootPage("envelopes"));
    const std::optional<std::string> damaged = engine::ReadFile(file);
    OtherCopy other(file);
    try {
        Service service(file);
        ADD_FAILURE() << "the file was used beside the other copy";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "another copy of the game is using it");
    }
    EXPECT_TRUE(engine::ReadFile(file) == damaged) << "the damaged file stays as the other copy has it";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));

    other.Kill();
    EXPECT_THAT(Reopened(), ElementsAre("175 1 1", "275 1 1", "375 1 1"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("could still be read of it: 9 rows")));
}

} // namespace
} // namespace backend
