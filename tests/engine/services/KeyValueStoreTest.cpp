#include "engine/services/KeyValueStore.h"

#include "engine/services/Files.h"
#include "support/ChildProcess.h"
#include "support/FileSizeLimit.h"
#include "support/LoggedErrors.h"
#include "support/NotAFile.h"
#include "support/OtherCopy.h"
#include "support/SmallDisk.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Counts the commits that reach its disk.
class CountingStore : public KeyValueStore {
public:
    int commits = 0;
    std::size_t written = 0;

private:
    std::optional<WriteFailure> Persist(const Keys& changed, bool /*durable*/) override
    {
        ++commits;
        written += changed.size();
        return std::nullopt;
    }
};

TEST(Store, AWriteIsReadableAtOnceAndAnUnchangedOneCostsNothing)
{
    CountingStore store;
    store.SetInt("coins", 5);
    store.SetFloat("speed", 1.5f);
    store.SetInt("coins", 6);
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.written, 2u);

    store.SetInt("coins", 6);
    store.SetString("speed", "1.5");
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.commits, 1);
    store.Flush();
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.commits, 2) << "a flush asks for a commit of its own";
    EXPECT_EQ(store.written, 2u);

    store.Remove("coins");
    store.Remove("absent");
    EXPECT_FALSE(store.Has("coins"));
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.written, 3u) << "a removal is a change, and of an absent key none";
}

class StoreOnDisk : public testing::Test {
protected:
    /// Leaves the folder of the save as a case of its own finds it, with nothing in it.
    void EmptyFolder()
    {
        std::filesystem::remove_all(m_folder.Path());
        std::filesystem::create_directories(m_folder.Path());
    }

    TempFolder m_folder;
    std::filesystem::path m_file = m_folder / "save.db";
    LoggedErrors m_errors;
};

TEST_F(StoreOnDisk, KeepsEveryKindOfValue)
{
    const std::string bytes("a\0'b", 4);
    {
        const auto store = OpenStore(m_file);
        store->SetInt("int", -2147483647 - 1);
        store->SetFloat("float", 4.99f);
        store->SetString("text", bytes);
        store->SetString("empty", "");
    }
    const auto store = OpenStore(m_file);
    EXPECT_EQ(store->GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("float"), 4.99f);
    EXPECT_EQ(store->GetString("text"), bytes);
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_EQ(store->GetInt("text", 7), 7);
    EXPECT_EQ(store->GetInt("absent", 7), 7);
}

TEST_F(StoreOnDisk, AKillNeverLeavesHalfAPair)
{
    std::mt19937 random(1);
    int lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            const auto store = OpenStore(m_file);
            for (int value = lastSeen + 1;; ++value) {
                store->SetInt("value", value);
                if (value % 3 == 0)
                    store->Flush();
                store->SetInt("checksum", -value);
                // A removal belongs to its commit as a write does.
                if (value % 2 == 0)
                    store->Remove("odd");
                else
                    store->SetInt("odd", value);
                store->Commit();
                if (value == lastSeen + 1)
                    close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random() % 3000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto store = OpenStore(m_file);
        ASSERT_GT(store->GetInt("value"), lastSeen);
        lastSeen = store->GetInt("value");
        ASSERT_EQ(store->GetInt("checksum"), -lastSeen);
        ASSERT_EQ(store->GetInt("odd", 0), lastSeen % 2 == 1 ? lastSeen : 0);
    }
}

TEST_F(StoreOnDisk, ASecondCopyIsRefused)
{
    OpenStore(m_file)->SetInt("coins", 5);
    const auto first = OpenStore(m_file);
    EXPECT_EQ(OpenStore(m_file), nullptr);
    EXPECT_THAT(m_errors.lines, ElementsAre(HasSubstr("Another copy")));
}

TEST_F(StoreOnDisk, DamagedFilesAreMovedAsideAndNeverOverwritten)
{
    for (const std::string damage : {"first damage, long enough for a header", "second damage, long enough as well"}) {
        WriteFile(m_file, damage);
        const auto store = OpenStore(m_file);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->All().empty());
    }
    EXPECT_THAT(*ReadFile(m_folder / "save.db.damaged-1"), HasSubstr("first"));
    EXPECT_THAT(*ReadFile(m_folder / "save.db.damaged-2"), HasSubstr("second"));
}

TEST_F(StoreOnDisk, WhatStandsInTheSavesPlaceIsNamed)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* place;
        std::function<void(const fs::path&)> make;
        fs::path file;
        std::string problem;
    };
    const fs::path file = m_folder / "save.db";
    const Case cases[] = {
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, file,
         "it is a folder, and the save must be a plain file"},
        {"a named pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }, file,
         "it is a named pipe, and the save must be a plain file"},
        {"a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }, file,
         "it is a device, and the save must be a plain file"},
        {"a home that is a file", [](const fs::path& at) { WriteFile(at, ""); }, m_folder / "home/save.db",
         (m_folder / "home").string() + " is a file, not a folder"},
        {"a home below a file", [](const fs::path& at) { WriteFile(at, ""); }, m_folder / "home/games/save.db",
         (m_folder / "home").string() + " is a file, not a folder"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.place);
        fs::remove_all(m_folder / "save.db");
        fs::remove_all(m_folder / "home");
        test.make(test.file == file ? file : m_folder / "home");
        m_errors.lines.clear();
        EXPECT_EQ(OpenStore(test.file), nullptr);
        EXPECT_THAT(m_errors.lines,
                    ElementsAre(fmt::format("Cannot open the save file {}: {}.", test.file.string(), test.problem)));
    }
}

TEST_F(StoreOnDisk, AnythingButAFileInThePlaceOfTheSaveOrOfAFileBesideItIsNamedAndLeftAsItIs)
{
    namespace fs = std::filesystem;
    // What SQLite opens beside the save, and what the save is to it.
    const std::pair<std::string, std::string> places[] = {
        {"", "the save"},
        {"-wal", "the save's log"},
        {"-shm", "the index of the save's log"},
        {"-journal", "the save's journal"},
    };
    // The home folder's name is the player's, and stands in every message as it is.
    const fs::path folder = m_folder / "a home {} of \"odd\" %s ?mode=ro #1\ncharacters \xE9";
    const fs::path file = folder / "save.db";
    int coins = 700;
    OpenStore(file)->SetInt("coins", coins);
    const TempFolder elsewhere;
    for (const auto& [ending, what] : places) {
        for (const NotAFile& thing : kNotFiles) {
            SCOPED_TRACE(ending + ": " + thing.name);
            // The save and its log are kept elsewhere meanwhile, as a player who put a folder in their place would.
            const fs::path place = file.string() + ending;
            const fs::path kept = elsewhere / "kept";
            std::error_code missing;
            fs::rename(place, kept, missing);
            thing.make(place);
            const std::map<std::string, std::string> before = FolderContents(folder);
            m_errors.lines.clear();
            EXPECT_EQ(OpenStore(file), nullptr);
            const std::string problem =
                ending.empty() ? fmt::format("it {}, and the save must be a plain file", thing.kind)
                               : fmt::format("{} {}, and {} must be a plain file", place.string(), thing.kind, what);
            EXPECT_THAT(m_errors.lines,
                        ElementsAre(fmt::format("Cannot open the save file {}: {}.", file.string(), problem)));
            EXPECT_EQ(FolderContents(folder), before);

            fs::remove(place);
            fs::rename(kept, place, missing);
            const auto store = OpenStore(file);
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->GetInt("coins"), coins);
            store->SetInt("coins", ++coins);
        }
    }
}

/// Runs `open` in a child process as a user who may not write the save's folder, and gives its exit status.
int AsVisitor(const std::function<int()>& open)
{
    constexpr uid_t kNobody = 65534;
    return InChildProcess([&open] {
        // Root writes anywhere, so the child becomes someone who cannot.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            return EXIT_FAILURE;
        return open();
    });
}

TEST_F(StoreOnDisk, AReadOnlyFolderIsReportedAndWhatWasSavedStays)
{
    OpenStore(m_file)->SetInt("coins", 5);
    namespace fs = std::filesystem;
    using enum fs::perms;
    const fs::perms readOnly = owner_read | owner_exec | group_read | group_exec | others_read | others_exec;
    for (const fs::perms file : {readOnly & ~(owner_exec | group_exec | others_exec), all}) {
        SCOPED_TRACE(static_cast<int>(file));
        fs::permissions(m_folder.Path(), readOnly);
        fs::permissions(m_file, file);
        EXPECT_EQ(AsVisitor([this] {
                      const LoggedErrors errors;
                      const bool refused = OpenStore(m_file) == nullptr;
                      return refused && errors.lines.size() == 1 &&
                                     errors.lines[0].starts_with("Cannot open the save file " + m_file.string())
                                 ? EXIT_SUCCESS
                                 : EXIT_FAILURE;
                  }),
                  EXIT_SUCCESS);
        fs::permissions(m_folder.Path(), all);
        EXPECT_EQ(OpenStore(m_file)->GetInt("coins"), 5);
    }
}

TEST_F(StoreOnDisk, AFullDiskDelaysTheWriteAndKeepsWhatWasSaved)
{
    auto store = OpenStore(m_file);
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Commit());

    bool first = true, second = true;
    {
        const FileSizeLimit full(100'000);
        store->SetString("large", std::string(500'000, 'x'));
        first = store->Commit();
        second = store->Commit();
        EXPECT_TRUE(store->IsFailing());
    }

    EXPECT_FALSE(first || second);
    EXPECT_THAT(m_errors.lines, ElementsAre(HasSubstr("Cannot write the save file")));
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->IsFailing());
    store.reset();
    store = OpenStore(m_file);
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetString("large").size(), 500'000u);
}

TEST_F(StoreOnDisk, OnAFullDiskTheLogTakesWritesInTheRoomThatItHas)
{
    {
        const auto store = OpenStore(m_file);
        for (int level = 1; level <= 12; ++level) {
            store->SetInt("CurrentStage", level);
            store->SetInt(fmt::format("StarNum_{}", level), 3);
            store->Commit();
        }
    }
    const std::string log = m_file.string() + "-wal";
    ASSERT_TRUE(std::filesystem::exists(log)) << "the log keeps its room for the next run";

    auto store = OpenStore(m_file);
    {
        const FileSizeLimit full(std::max(std::filesystem::file_size(m_file), std::filesystem::file_size(log)));
        for (int level = 13; level <= 60; ++level) {
            store->SetInt("CurrentStage", level);
            store->SetInt("Coin", level * 10);
            ASSERT_TRUE(store->Commit()) << level;
        }
    }
    EXPECT_THAT(m_errors.lines, ElementsAre());
    store.reset();
    store = OpenStore(m_file);
    EXPECT_EQ(store->GetInt("CurrentStage"), 60);
    EXPECT_EQ(store->GetInt("Coin"), 600);
}

TEST_F(StoreOnDisk, AfterAFoldTheFileAloneHoldsEveryCommitAndTheLogKeepsItsRoom)
{
    const std::string log = m_file.string() + "-wal";
    const std::filesystem::path alone = m_folder / "alone" / "save.db";
    const auto store = OpenStore(m_file);
    for (int level = 1; level <= 12; ++level) {
        store->SetInt("CurrentStage", level);
        store->SetString(fmt::format("StageScore_{}", level), std::string(300, 'x'));
        ASSERT_TRUE(store->Commit());
    }
    const std::uintmax_t room = std::filesystem::file_size(log);
    store->FoldLog();
    ASSERT_TRUE(store->Commit());
    // The level in play, which starts the log again from its beginning.
    store->SetInt("CurrentHealth", 4);
    ASSERT_TRUE(store->Commit());

    // As a crash that loses the log would leave it.
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(m_file, alone);
    EXPECT_THAT(Query(alone, "SELECT key, value FROM saved WHERE key IN ('CurrentStage', 'CurrentHealth')"),
                ElementsAre("CurrentStage|12"));
    EXPECT_EQ(std::filesystem::file_size(log), room);

    // A disk that is full meanwhile takes the next writes in the log's room.
    const FileSizeLimit full(std::max(std::filesystem::file_size(m_file), room));
    for (int level = 13; level <= 20; ++level) {
        store->SetInt("CurrentStage", level);
        ASSERT_TRUE(store->Commit()) << level;
    }
    EXPECT_THAT(m_errors.lines, ElementsAre());
}

/// The store's log: a header, then frames of a header and a page each.
constexpr std::uintmax_t kLogHeader = 32;
constexpr std::uintmax_t kFrameHeader = 24;
constexpr std::uintmax_t kLogFrame = kFrameHeader + 4096;

std::uintmax_t LogFrames(const std::filesystem::path& log)
{
    return (std::filesystem::file_size(log) - kLogHeader) / kLogFrame;
}

/// The pages that the log holds: those of its frames that carry the salts of its header. A frame with others is left
/// from before the log last began again.
std::set<std::uint32_t> LoggedPages(const std::filesystem::path& log)
{
    constexpr std::size_t kHeaderSalts = 16, kFrameSalts = 8, kSalts = 8;
    const std::string bytes = ReadFile(log).value_or("");
    std::set<std::uint32_t> pages;
    for (std::size_t at = kLogHeader; at + kLogFrame <= bytes.size(); at += kLogFrame) {
        if (bytes.compare(at + kFrameSalts, kSalts, bytes, kHeaderSalts, kSalts) != 0)
            continue;
        std::uint32_t page = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            page = page << 8 | static_cast<unsigned char>(bytes[at + byte]);
        pages.insert(page);
    }
    return pages;
}

/// Random bytes over part of the page in one frame of a log, as a failing disk leaves them.
void DamageLogFrame(const std::filesystem::path& log, std::uintmax_t frame)
{
    constexpr std::uintmax_t kIntoThePage = 500;
    std::mt19937 random(static_cast<std::mt19937::result_type>(frame));
    std::string bytes(64, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    std::fstream stream(log, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(kLogHeader + frame * kLogFrame + kFrameHeader + kIntoThePage));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Copies a save with its log, as the files stand, into the folder `into`.
void CopySave(const std::filesystem::path& file, const std::filesystem::path& into)
{
    std::filesystem::create_directories(into);
    for (const std::string& name : {file.filename().string(), file.filename().string() + "-wal"})
        std::filesystem::copy_file(file.parent_path() / name, into / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

/// A player's save of some size, folded into the file.
void BeginAPlayer(KeyValueStore& store)
{
    for (int key = 0; key < 170; ++key)
        store.SetString(fmt::format("Key{}", key), std::string(40, static_cast<char>('a' + key % 26)));
    store.FoldLog();
    store.Commit();
}

/// The moves of a level as the game saves them: a life spent at the first, and the score as it grows.
void PlayMoves(KeyValueStore& store, int level)
{
    store.SetInt("CurrentHealth", 4);
    store.Commit();
    for (int move = 1; move <= 3; ++move) {
        store.SetInt(fmt::format("Score_{}", level), move * 1000);
        store.Commit();
    }
}

/// A whole level: its moves, and at the end the level reached and the coins won, which the game then asks to fold
/// into the file.
void PlayLevel(KeyValueStore& store, int level, bool folds = true)
{
    PlayMoves(store, level);
    store.SetInt("CurrentStage", level + 1);
    store.SetInt("Coin", 1000 + level * 10);
    store.SetInt("CurrentHealth", 5);
    if (folds)
        store.FoldLog();
    store.Commit();
}

/// Damages each frame of the log in the folder `crash` in turn, on a copy, and names those after which the save does
/// not open with every value of `saved`, with the values that it lacks.
std::vector<std::string> FramesThatTakeTheSaveBack(const std::filesystem::path& crash,
                                                   const KeyValueStore::Values& saved)
{
    const std::filesystem::path damaged = crash.parent_path() / "damaged";
    std::vector<std::string> wentBack;
    for (std::uintmax_t frame = 0; frame < LogFrames(crash / "save.db-wal"); ++frame) {
        std::filesystem::remove_all(damaged);
        CopySave(crash / "save.db", damaged);
        DamageLogFrame(damaged / "save.db-wal", frame);
        const auto store = OpenStore(damaged / "save.db");
        std::vector<std::string> older;
        for (const auto& [key, value] : saved)
            if (!store || store->GetString(key) != value)
                older.push_back(key);
        if (!older.empty() || !store || store->Damage())
            wentBack.push_back(fmt::format("frame {}: {}{}", frame, fmt::join(older, ", "),
                                           store && store->Damage() ? ", found damaged" : ""));
    }
    return wentBack;
}

TEST_F(StoreOnDisk, NoDamagedFrameOfTheLogTakesTheSaveBack)
{
    namespace fs = std::filesystem;
    // What follows ten levels, each folded at its end: the files are left as a crash finds them, or by a quit.
    struct Case {
        const char* then;
        bool playsOn;
        bool quits;
    };
    const Case cases[] = {
        {"a crash after the level's end", false, false},
        {"a crash after a flush in the next level", true, false},
        {"a quit in the next level", true, true},
    };
    const fs::path crash = m_folder / "crash";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.then);
        EmptyFolder();
        KeyValueStore::Values saved;
        {
            auto store = OpenStore(m_file);
            BeginAPlayer(*store);
            for (int level = 1; level <= 10; ++level)
                PlayLevel(*store, level);
            if (test.playsOn)
                PlayMoves(*store, 11);
            if (test.quits)
                // What the frame of the quit changes is written with the quit.
                store->SetInt("LastEnterGameTime", 86400);
            saved = store->All();
            if (test.quits) {
                store.reset();
            } else {
                // A flush waits for the fold beside the game, and folds what the log holds since.
                store->Flush();
                ASSERT_TRUE(store->Commit());
            }
            CopySave(m_file, crash);
        }
        EXPECT_THAT(FramesThatTakeTheSaveBack(crash, saved), ElementsAre())
            << "of " << LogFrames(crash / "save.db-wal") << " frames";
    }
}

TEST_F(StoreOnDisk, ALaunchStartsAgainALogThatAFoldLeftWhole)
{
    namespace fs = std::filesystem;
    const fs::path found = m_folder / "found";
    const fs::path crash = m_folder / "crash";
    KeyValueStore::Values saved;
    {
        const auto store = OpenStore(m_file);
        BeginAPlayer(*store);
        for (int level = 1; level <= 10; ++level)
            PlayLevel(*store, level, level < 10);
        saved = store->All();
        CopySave(m_file, found);
    }
    // A crash in the middle of a fold, or the quit of a game that did not start its log again, leaves the log with
    // every frame, all of them in the file too.
    {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((found / "save.db").c_str(), &handle), SQLITE_OK);
        const sqlite::Database database(handle);
        int keepsLog = 1;
        sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &keepsLog);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite::Execute(handle, "PRAGMA locking_mode = EXCLUSIVE; SELECT 1 FROM saved"), SQLITE_OK);
        int logged = 0, folded = 0;
        ASSERT_EQ(sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded), SQLITE_OK);
        ASSERT_GT(logged, 1);
        ASSERT_EQ(folded, logged);
    }

    // The next launch writes, and the game is killed before any fold: that write alone may be lost.
    const auto store = OpenStore(found / "save.db");
    store->SetInt("First_Enter_Zumbo", 0);
    ASSERT_TRUE(store->Commit());
    CopySave(found / "save.db", crash);
    EXPECT_THAT(FramesThatTakeTheSaveBack(crash, saved), ElementsAre())
        << "of " << LogFrames(crash / "save.db-wal") << " frames";
}

TEST_F(StoreOnDisk, ADamagedSaveIsSetAsideAsItWasFoundWithItsLog)
{
    namespace fs = std::filesystem;
    const fs::path found = m_folder / "found";
    {
        const auto store = OpenStore(m_file);
        BeginAPlayer(*store);
        // The level in play, whose commit the log alone holds when the game is killed.
        store->SetInt("CurrentHealth", 4);
        store->Commit();
        CopySave(m_file, found);
    }
    const std::set<std::uint32_t> logged = LoggedPages(found / "save.db-wal");
    std::uint32_t page = 2;
    while (logged.contains(page))
        ++page;
    DamagePage(found / "save.db", static_cast<int>(page));
    CopySave(found / "save.db", m_folder.Path());

    const auto store = OpenStore(m_file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->Damage());
    EXPECT_TRUE(ReadFile(m_folder / "save.db.damaged-1") == ReadFile(found / "save.db"));
    EXPECT_TRUE(ReadFile(m_folder / "save.db.damaged-1-wal") == ReadFile(found / "save.db-wal"));
}

TEST_F(StoreOnDisk, AKillBeforeTheSalvageTakesTheSavesPlaceCostsNothingOfItsLog)
{
    namespace fs = std::filesystem;
    const fs::path found = m_folder / "found";
    {
        const auto store = OpenStore(found / "save.db");
        BeginAPlayer(*store);
    }
    {
        const auto store = OpenStore(found / "save.db");
        // The level in play, whose commit the log alone holds when the game is killed.
        store->SetInt("CurrentHealth", 4);
        store->Commit();
        CopySave(found / "save.db", m_folder / "killed");
    }
    const std::set<std::uint32_t> logged = LoggedPages(m_folder / "killed" / "save.db-wal");
    std::uint32_t page = 2;
    while (logged.contains(page))
        ++page;
    DamagePage(m_folder / "killed" / "save.db", static_cast<int>(page));

    // The salvage was written and the damaged save kept under its second name, and then the game was killed: before
    // its log followed, or after, which leaves the damaged save in its place without its log.
    struct Case {
        const char* kept;
        std::function<void(const fs::path&, const fs::path&)> keep;
        bool logFollowed;
    };
    const auto link = [](const fs::path& from, const fs::path& to) { fs::create_hard_link(from, to); };
    const auto copy = [](const fs::path& from, const fs::path& to) { fs::copy_file(from, to); };
    const Case cases[] = {
        {"a second name, the log followed", link, true},
        {"a copy, the log followed", copy, true},
        {"a second name, the log not yet", link, false},
        {"a copy, the log not yet", copy, false},
    };
    for (const auto& [kept, keep, logFollowed] : cases) {
        SCOPED_TRACE(kept);
        fs::remove_all(m_folder / "game");
        CopySave(m_folder / "killed" / "save.db", m_folder / "game");
        const fs::path file = m_folder / "game" / "save.db";
        keep(file, file.string() + ".damaged-1");
        if (logFollowed)
            fs::rename(file.string() + "-wal", file.string() + ".damaged-1-wal");
        WriteFile(file.string() + ".salvage", "what the salvage had written");
        const std::optional<std::string> damaged = ReadFile(file);

        const auto store = OpenStore(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->All().size(), 171u);
        EXPECT_EQ(store->GetInt("CurrentHealth"), 4);
        ASSERT_TRUE(store->Damage());
        EXPECT_EQ(store->Damage()->keptAs, file.string() + ".damaged-1");
        EXPECT_EQ(store->Damage()->valuesSaved, 171);
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == damaged);
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-1-wal") == ReadFile(m_folder / "killed" / "save.db-wal"));
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
        EXPECT_FALSE(fs::exists(file.string() + ".salvage"));
    }
}

/// Leaves a save as a version that gave no file an id of its own left it, or one that gave it an id and did not count
/// its logs: its header carries no count of logs, and no id but the one given, and its quit began the log again with a
/// copy of the first page, as those versions did. Or as one that gave it an id and counted its logs left it: its
/// header carries a small count, `kLogsCounted`.
constexpr int kLogsCounted = 7;
void AsAnEarlierVersionLeftIt(const std::filesystem::path& file, bool gaveAnId = false, bool countedLogs = false)
{
    const int count = countedLogs ? kLogsCounted : 0;
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    const sqlite::Database database(handle);
    int keepsLog = 1;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &keepsLog);
    sqlite::Execute(handle, fmt::format("PRAGMA locking_mode = EXCLUSIVE; BEGIN; {} PRAGMA user_version = {}; COMMIT;",
                                        gaveAnId ? "" : "PRAGMA application_id = 0;", count)
                                .c_str());
    sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite::Execute(handle, fmt::format("PRAGMA user_version = {}", count).c_str());
}

/// A player's save at level 101, with the coins of it, which the player quit.
KeyValueStore::Values MakeAPlayer(const std::filesystem::path& file)
{
    const auto store = OpenStore(file);
    BeginAPlayer(*store);
    for (int level = 95; level <= 100; ++level)
        PlayLevel(*store, level);
    return store->All();
}

TEST_F(StoreOnDisk, ALogIsReadOverASaveOnlyWhereItIsThatSavesOwn)
{
    namespace fs = std::filesystem;
    // What lies beside the player's save: the log of a new install that was launched and quit, or the log of
    // another player's save as a crash at level 49 leaves it.
    const auto newInstall = [](const fs::path& file) { OpenStore(file); };
    const auto anotherCrashed = [](const fs::path& file) {
        const auto store = OpenStore(file);
        for (int key = 0; key < 60; ++key)
            store->SetString(fmt::format("Other{}", key), std::string(90, 'o'));
        for (int level = 40; level <= 48; ++level)
            PlayLevel(*store, level);
        PlayMoves(*store, 49);
        CopySave(file, file.parent_path() / "crashed");
    };
    // Or the log of a crash of an earlier version's larger save, whose commits need not write the first page at all.
    const auto anEarlierCrashed = [](const fs::path& file) {
        {
            const auto store = OpenStore(file);
            for (int key = 0; key < 400; ++key)
                store->SetString(fmt::format("Other{}", key), std::string(90, 'o'));
        }
        sqlite3* handle = nullptr;
        sqlite3_open(file.c_str(), &handle);
        const sqlite::Database database(handle);
        sqlite::Execute(handle, "PRAGMA journal_mode = DELETE; PRAGMA application_id = 0; PRAGMA user_version = 0;"
                                "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                "INSERT OR REPLACE INTO saved VALUES ('Coin', '55555')");
        CopySave(file, file.parent_path() / "crashed");
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> other;
        const char* otherLog;
        bool earlier;
    };
    const Case cases[] = {
        {"a copy put back beside a new install's log", newInstall, "other/save.db-wal", false},
        {"a copy that an earlier version made, beside a new install's log", newInstall, "other/save.db-wal", true},
        {"a save beside the log of another that crashed", anotherCrashed, "other/crashed/save.db-wal", false},
        {"a save of an earlier version beside the log of another that crashed", anotherCrashed,
         "other/crashed/save.db-wal", true},
        {"a save beside the log of an earlier version's save that crashed", anEarlierCrashed,
         "other/crashed/save.db-wal", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EmptyFolder();
        const fs::path player = m_folder / "player" / "save.db";
        const KeyValueStore::Values saved = MakeAPlayer(player);
        if (test.earlier)
            AsAnEarlierVersionLeftIt(player);
        test.other(m_folder / "other" / "save.db");
        const std::optional<std::string> log = ReadFile(m_folder / test.otherLog);
        ASSERT_TRUE(log && !log->empty());
        fs::copy_file(player, m_file);
        WriteFile(m_file.string() + "-wal", *log);

        m_errors.lines.clear();
        const auto store = OpenStore(m_file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("CurrentStage"), 101);
        EXPECT_EQ(store->GetInt("Coin"), 2000);
        EXPECT_TRUE(store->All() == saved) << store->All().size() << " values of " << saved.size();
        EXPECT_FALSE(store->Damage());
        EXPECT_TRUE(ReadFile(m_folder / "save.db.damaged-1-wal") == log) << "the other log is kept";
        EXPECT_THAT(m_errors.lines, ElementsAre());
    }
}

TEST_F(StoreOnDisk, ALogOfTheSameSaveIsReadOnlyOverTheCopyThatItBeganOver)
{
    namespace fs = std::filesystem;
    // The player's save as a quit leaves it, which a copy keeps; a run killed in the level after it, and two that each
    // win that level, one of them with a booster bought first, and are killed in the next, as two copies of the save
    // go apart by as many logs; and the save that a run from the first of those kills quits after a level.
    const fs::path saves = m_folder / "saves";
    const KeyValueStore::Values kept = MakeAPlayer(saves / "kept" / "save.db");
    struct Killed {
        KeyValueStore::Values folded, killed;
    };
    const auto killedIn = [&](const char* folder, bool levelWon, int boostersBought = 0) {
        CopySave(saves / "kept" / "save.db", saves / folder);
        const auto store = OpenStore(saves / folder / "save.db");
        Killed run;
        if (levelWon) {
            if (boostersBought != 0)
                store->SetInt("Item_1", boostersBought);
            PlayLevel(*store, 101);
            run.folded = store->All();
        }
        PlayMoves(*store, levelWon ? 102 : 101);
        CopySave(saves / folder / "save.db", saves / folder / "killed");
        run.killed = store->All();
        return run;
    };
    const KeyValueStore::Values inTheNextLevel = killedIn("next", false).killed;
    const auto [aLevelWon, aLevelLater] = killedIn("later", true);
    const auto [aLevelWonApart, aLevelLaterApart] = killedIn("apart", true, 2);
    KeyValueStore::Values quit;
    {
        CopySave(saves / "later" / "killed" / "save.db", saves / "quit");
        const auto store = OpenStore(saves / "quit" / "save.db");
        PlayLevel(*store, 102);
        quit = store->All();
    }

    struct Case {
        const char* what;
        const char* file;
        const char* log;
        const KeyValueStore::Values& values;
        bool setAside;
        /// The log is cut after its first commit, as a crash between the two commits that begin it leaves it.
        bool cut = false;
    };
    const Case cases[] = {
        {"the kill's own save", "later/killed", "later/killed", aLevelLater, false},
        {"the copy that the killed run began over", "kept", "next/killed", inTheNextLevel, false},
        {"the same, killed as it began its log", "kept", "next/killed", kept, false, true},
        {"an older copy, which the killed run had folded a level into", "kept", "later/killed", kept, true},
        {"a newer copy, which a later run made of the killed one", "quit", "later/killed", quit, true},
        {"the other kill's own save", "apart/killed", "apart/killed", aLevelLaterApart, false},
        {"a copy that went apart from the killed one by as many logs", "apart/killed", "later/killed", aLevelWonApart,
         true},
        {"the same, the other way round", "later/killed", "apart/killed", aLevelWon, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const char* name : {"save.db", "save.db-wal", "save.db.damaged-1", "save.db.damaged-1-wal"})
            fs::remove(m_folder / name);
        std::optional<std::string> log = ReadFile(saves / test.log / "save.db-wal");
        ASSERT_TRUE(log && !log->empty());
        // The first commit is one frame, of the first page.
        constexpr std::size_t kLogHeader = 32, kFrameHeader = 24, kPage = 4096;
        if (test.cut)
            log->resize(kLogHeader + kFrameHeader + kPage);
        fs::copy_file(saves / test.file / "save.db", m_file);
        WriteFile(m_file.string() + "-wal", *log);

        m_errors.lines.clear();
        const auto store = OpenStore(m_file);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->All() == test.values) << store->All().size() << " values of " << test.values.size();
        EXPECT_FALSE(store->Damage());
        EXPECT_EQ(ReadFile(m_folder / "save.db.damaged-1-wal") == log, test.setAside);
        EXPECT_THAT(m_errors.lines, ElementsAre());
    }
}

TEST_F(StoreOnDisk, ALogBesideNoSaveIsKept)
{
    for (const bool fileLeft : {false, true}) {
        SCOPED_TRACE(fileLeft ? "a save of no bytes" : "no save");
        EmptyFolder();
        {
            const auto store = OpenStore(m_file);
            BeginAPlayer(*store);
            PlayMoves(*store, 1);
            CopySave(m_file, m_folder / "crashed");
        }
        const std::optional<std::string> log = ReadFile(m_folder / "crashed" / "save.db-wal");
        std::filesystem::remove(m_file);
        if (fileLeft)
            WriteFile(m_file, "");
        WriteFile(m_file.string() + "-wal", *log);

        const auto store = OpenStore(m_file);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->All().empty());
        EXPECT_TRUE(ReadFile(m_folder / "save.db.damaged-1-wal") == log);
    }
}

TEST_F(StoreOnDisk, ASalvageKeepsThePagesOfTheFileThatALogLeavesOut)
{
    // A copy put back beside a new install's log, whose first page is then damaged: the log may be the file's own
    // for all that the file still tells, and its commit gives the file 3 pages.
    const KeyValueStore::Values saved = MakeAPlayer(m_folder / "player" / "save.db");
    OpenStore(m_file);
    std::filesystem::copy_file(m_folder / "player" / "save.db", m_file,
                               std::filesystem::copy_options::overwrite_existing);
    DamagePage(m_file, 1);

    const auto store = OpenStore(m_file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->Damage());
    EXPECT_EQ(store->Damage()->valuesSaved, static_cast<int>(saved.size()));
    EXPECT_TRUE(store->All() == saved) << store->All().size() << " values of " << saved.size();
}

TEST_F(StoreOnDisk, EveryLogThatAKillLeavesIsReadAsTheSavesOwn)
{
    namespace fs = std::filesystem;
    constexpr int kKills = 12;
    std::mt19937 random(2);
    // A save that the store made from its first launch, and one that an earlier version left before each launch,
    // with a commit that only that version's log holds.
    struct Version {
        const char* what;
        bool earlier;
        bool gaveAnId;
        bool countedLogs;
    };
    const Version versions[] = {
        {"a save of this version", false, false, false},
        {"a save of a version that gave it no id", true, false, false},
        {"a save of a version that gave it an id and did not count its logs", true, true, false},
        {"a save of a version that gave it an id and counted its logs", true, true, true},
    };
    for (const auto& [what, earlier, gaveAnId, countedLogs] : versions) {
        SCOPED_TRACE(what);
        EmptyFolder();
        OpenStore(m_file);
        int lastSeen = 0;
        for (int round = 0; round < kKills; ++round) {
            if (earlier) {
                AsAnEarlierVersionLeftIt(m_file, gaveAnId, countedLogs);
                ++lastSeen;
                // The version that counted its logs began each log with a commit of the count one on.
                const std::string begin = countedLogs ? fmt::format("PRAGMA user_version = {};", kLogsCounted + 1) : "";
                WriteOnlyToTheLog(m_file,
                                  fmt::format("{0} INSERT OR REPLACE INTO saved VALUES ('value', '{1}'), "
                                              "('checksum', '-{1}')",
                                              begin, lastSeen),
                                  !countedLogs);
            }
            // Some runs fold only as the log grows long, others at every few commits, as levels end.
            const int foldEvery = round % 3 == 0 ? 0 : 2 + round % 5;
            int started[2];
            ASSERT_EQ(pipe(started), 0);
            const pid_t child = fork();
            if (child == 0) {
                auto store = OpenStore(m_file);
                for (int value = lastSeen + 1;; ++value) {
                    store->SetInt("value", value);
                    store->SetString(fmt::format("Grown{}", value % 97), std::string(300 + value % 200, 'g'));
                    store->SetInt("checksum", -value);
                    if (foldEvery != 0 && value % foldEvery == 0)
                        store->FoldLog();
                    if (value % 89 == 0)
                        store->Flush();
                    store->Commit();
                    if (value == lastSeen + 1)
                        close(started[1]);
                    if (value % 301 == 0) {
                        store.reset();
                        store = OpenStore(m_file);
                    }
                }
            }
            close(started[1]);
            char nothing = 0;
            ASSERT_EQ(read(started[0], &nothing, 1), 0);
            close(started[0]);
            usleep(random() % 40000);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);

            const auto store = OpenStore(m_file);
            ASSERT_NE(store, nullptr);
            ASSERT_GT(store->GetInt("value"), lastSeen) << "round " << round;
            lastSeen = store->GetInt("value");
            ASSERT_EQ(store->GetInt("checksum"), -lastSeen);
            ASSERT_FALSE(store->Damage()) << "round " << round;
            ASSERT_FALSE(fs::exists(m_folder / "save.db.damaged-1-wal")) << "round " << round << " at " << lastSeen;
        }
    }
}

TEST_F(StoreOnDisk, ADiskThatFillsUpTakesEveryLevelThatGrowsTheFile)
{
    const SmallDisk disk(m_folder / "disk");
    if (!disk.IsMounted())
        GTEST_SKIP() << "a disk that fills up is a tmpfs, which only root may mount";
    const std::filesystem::path file = disk / "save.db";
    {
        const auto store = OpenStore(file);
        BeginAPlayer(*store);
        PlayLevel(*store, 1);
    }
    // Each level keeps a record of its own, so that the file must take new pages at the folds.
    ASSERT_TRUE(disk.LeaveRoom(0));
    {
        const auto store = OpenStore(file);
        for (int level = 2; level <= 21; ++level) {
            store->SetString(fmt::format("StageRecord_{}", level), std::string(1000, 'r'));
            PlayLevel(*store, level);
            ASSERT_FALSE(store->IsFailing()) << level;
        }
    }
    EXPECT_THAT(m_errors.lines, ElementsAre());
    disk.MakeRoom();
    const auto store = OpenStore(file);
    EXPECT_EQ(store->GetInt("CurrentStage"), 22);
    EXPECT_EQ(store->GetString("StageRecord_21").size(), 1000u);
}

TEST_F(StoreOnDisk, AQuitOnAFullDiskKeepsWhatTheLogHolds)
{
    {
        const auto store = OpenStore(m_file);
        store->SetInt("CurrentStage", 1);
        ASSERT_TRUE(store->Commit());
    }
    // A new run whose levels fill the log with pages that the file, on a full disk, cannot take.
    auto store = OpenStore(m_file);
    for (int level = 2; level <= 12; ++level) {
        store->SetInt("CurrentStage", level);
        store->SetString(fmt::format("StageScore_{}", level), std::string(2000, 'x'));
        ASSERT_TRUE(store->Commit());
    }
    {
        const FileSizeLimit full(std::filesystem::file_size(m_file));
        store->Flush();
        EXPECT_TRUE(store->Commit()) << "every commit is in the log already";
        EXPECT_THAT(m_errors.lines, ElementsAre());
    }
    store.reset();
    EXPECT_EQ(OpenStore(m_file)->GetInt("CurrentStage"), 12);
}

/// While it lives, SQLite's every write to a file fails with `error`, as the disk would give it.
class RefusingDisk {
public:
    explicit RefusingDisk(int error) : m_pFiles(sqlite3_vfs_find(nullptr))
    {
        s_nError = error;
        for (const char* call : kWrites)
            m_mapReal[call] = m_pFiles->xGetSystemCall(m_pFiles, call);
        m_pFiles->xSetSystemCall(m_pFiles, "write", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
        m_pFiles->xSetSystemCall(m_pFiles, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&WriteAt));
        m_pFiles->xSetSystemCall(m_pFiles, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&WriteAt));
    }
    ~RefusingDisk()
    {
        for (const auto& [call, real] : m_mapReal)
            m_pFiles->xSetSystemCall(m_pFiles, call.c_str(), real);
    }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

private:
    static constexpr const char* kWrites[] = {"write", "pwrite", "pwrite64"};

    static ssize_t Write(int /*file*/, const void* /*bytes*/, size_t /*count*/) { return Refuse(); }
    static ssize_t WriteAt(int /*file*/, const void* /*bytes*/, size_t /*count*/, off_t /*at*/) { return Refuse(); }
    static ssize_t Refuse()
    {
        errno = s_nError;
        return -1;
    }

    static inline int s_nError = 0;
    sqlite3_vfs* m_pFiles;
    std::map<std::string, sqlite3_syscall_ptr> m_mapReal;
};

TEST_F(StoreOnDisk, AChangeLeftUnwrittenLosesNothingOncePutBackToWhatTheFileHolds)
{
    const auto store = OpenStore(m_file);
    store->SetInt("CurrentHealth", 5);
    store->SetInt("Coin", 1000);
    ASSERT_TRUE(store->Commit());
    const RefusingDisk full(ENOSPC);
    store->SetInt("CurrentHealth", 4);
    EXPECT_FALSE(store->Commit());
    EXPECT_TRUE(store->LosesChanges());
    store->SetInt("CurrentHealth", 5);
    EXPECT_FALSE(store->Commit()) << "the change still waits";
    EXPECT_FALSE(store->LosesChanges());
    store->SetInt("Lives", 1);
    EXPECT_TRUE(store->LosesChanges()) << "a key that the file lacks";
}

TEST_F(StoreOnDisk, AFailedWriteSaysWhetherTheDiskWasFull)
{
    struct Case {
        int error;
        bool diskFull;
        const char* reason;
    };
    const Case cases[] = {
        {ENOSPC, true, "database or disk is full"},
        {EROFS, false, "disk I/O error"},
    };
    const auto store = OpenStore(m_file);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reason);
        {
            const RefusingDisk disk(test.error);
            store->SetInt("Coin", test.error);
            ASSERT_FALSE(store->Commit());
        }
        ASSERT_TRUE(store->Failure());
        EXPECT_EQ(store->Failure()->diskFull, test.diskFull);
        EXPECT_EQ(store->Failure()->reason, test.reason);
        ASSERT_TRUE(store->Commit());
        EXPECT_FALSE(store->Failure());
    }
}

/// A player's save of some 40 levels: 170 values, whose table has its root on page 2 and two leaves below it, and
/// whose key index begins on page 3. The log was folded into the file at the quit; without it, the damage cannot be
/// read over.
constexpr int kSavedValues = 170;
void MakeSave(const std::filesystem::path& file)
{
    {
        const auto store = OpenStore(file);
        for (int value = 0; value < kSavedValues; ++value)
            store->SetInt(fmt::format("SavedValue{:03}", value), 1'000'000 + value);
    }
    std::filesystem::remove(file.string() + "-wal");
}

/// The values of MakeSave in a file whose text is in `encoding`, as SQLite writes them; its log folded into it.
void MakeSaveIn(const std::filesystem::path& file, const char* encoding)
{
    Query(file, fmt::format("PRAGMA encoding = '{}'; PRAGMA journal_mode = WAL;"
                            "CREATE TABLE saved (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                            "INSERT INTO saved SELECT printf('SavedValue%03d', i), 1000000 + i FROM n",
                            encoding, kSavedValues - 1));
}

std::vector<std::string> LeavesOfTheSave(const std::filesystem::path& file)
{
    return Query(file, "SELECT pageno FROM dbstat WHERE name = 'saved' AND pagetype = 'leaf' ORDER BY path");
}

/// Pages of the save as MakeSave leaves it, and how many of its values stand whole on the others.
struct DamagedPages {
    const char* damage;
    std::vector<int> pages;
    int valuesKept;
};
const DamagedPages kDamagedPages[] = {
    {"the first page, with the schema", {1}, kSavedValues},
    {"the table's root", {2}, kSavedValues},
    {"the key index", {3}, kSavedValues},
};

TEST_F(StoreOnDisk, ADamagedPageCostsNoValueThatStandsWhole)
{
    for (const auto& [damage, pages, valuesKept] : kDamagedPages) {
        SCOPED_TRACE(damage);
        EmptyFolder();
        MakeSave(m_file);
        ASSERT_EQ(Query(m_file, "SELECT rootpage FROM sqlite_schema ORDER BY name")[0], "2");
        ASSERT_THAT(LeavesOfTheSave(m_file), ElementsAre("4", "5"));
        for (const int page : pages)
            DamagePage(m_file, page);

        const auto store = OpenStore(m_file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->All().size(), std::size_t(valuesKept));
        EXPECT_EQ(store->GetInt("SavedValue169"), 1'000'169);
        ASSERT_TRUE(store->Damage());
        EXPECT_EQ(store->Damage()->valuesSaved, valuesKept);
        EXPECT_EQ(store->Damage()->keptAs, m_folder / "save.db.damaged-1");
        EXPECT_TRUE(std::filesystem::exists(m_folder / "save.db.damaged-1"));
    }
}

/// Random runs of random bytes over the pages `pages` of the save, each within one page, as a failing disk or a stray
/// write leaves them; `seed` chooses them all.
void DamageRuns(const std::filesystem::path& file, const std::vector<int>& pages, unsigned seed, int mostRuns = 4)
{
    constexpr int kPage = 4096, kLongestRun = 256;
    std::mt19937 random(seed);
    std::string bytes = *ReadFile(file);
    const int runs = 1 + static_cast<int>(random() % static_cast<unsigned>(mostRuns));
    for (int run = 0; run < runs; ++run) {
        const int page = pages[random() % pages.size()];
        const auto length = 1 + random() % kLongestRun;
        const auto at = static_cast<std::size_t>(page - 1) * kPage + random() % (kPage - length + 1);
        for (std::size_t byte = 0; byte < length; ++byte)
            bytes[at + byte] = static_cast<char>(random());
    }
    WriteFile(file, bytes);
}

/// The values that a launch after the damage keeps, as they were saved, and nothing else.
std::vector<std::string> ValuesKeptAsSaved(const std::filesystem::path& file)
{
    const auto store = OpenStore(file);
    std::vector<std::string> kept;
    for (const auto& [key, value] : store ? store->All() : KeyValueStore::Values{})
        kept.push_back(key + "=" + value);
    return kept;
}

std::vector<std::string> EveryValueSaved()
{
    std::vector<std::string> values;
    for (int value = 0; value < kSavedValues; ++value)
        values.push_back(fmt::format("SavedValue{:03}={}", value, 1'000'000 + value));
    return values;
}

TEST_F(StoreOnDisk, APointerOfTheRootThatReadsWellButPointsWrongHidesNoLeaf)
{
    MakeSave(m_file);
    ASSERT_THAT(LeavesOfTheSave(m_file), ElementsAre("4", "5"));
    const std::string saved = *ReadFile(m_file);
    // The root's first cell, at its page's end, is the pointer to the first leaf and then the key up to which that
    // leaf's rowids go.
    constexpr std::size_t kRoot = 4096, kFirstCell = kRoot + 12;
    const std::size_t pointerAt = kRoot + (static_cast<unsigned char>(saved[kFirstCell]) << 8 |
                                           static_cast<unsigned char>(saved[kFirstCell + 1]));
    ASSERT_EQ(saved.substr(pointerAt, 4), std::string("\0\0\0\4", 4));
    for (const std::uint32_t pointer : {0U, 1U, 3U, 5U, 9U, 0xffffffffU}) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(fmt::format("page {:#x}{}", pointer, key ? ", and the key" : ""));
            std::filesystem::remove(m_folder / "save.db.damaged-1");
            std::string bytes = saved;
            for (std::size_t byte = 0; byte < 4; ++byte)
                bytes[pointerAt + byte] = static_cast<char>(pointer >> (24 - 8 * byte));
            if (key)
                bytes[pointerAt + 4] ^= '\x5a';
            WriteFile(m_file, bytes);

            EXPECT_EQ(ValuesKeptAsSaved(m_file), EveryValueSaved());
        }
    }
}

TEST_F(StoreOnDisk, DamageToPagesThatHoldNoValueCostsNone)
{
    MakeSave(m_file);
    const std::string saved = *ReadFile(m_file);
    // The pages of the schema, the table's root and its key's index.
    std::vector<int> others;
    for (const std::string& page :
         Query(m_file, "SELECT DISTINCT pageno FROM dbstat WHERE NOT (name = 'saved' AND pagetype = 'leaf')"))
        others.push_back(std::stoi(page));
    ASSERT_THAT(others, ElementsAre(1, 2, 3));
    std::vector<unsigned> lost;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        EmptyFolder();
        WriteFile(m_file, saved);
        DamageRuns(m_file, others, seed);
        if (ValuesKeptAsSaved(m_file) != EveryValueSaved())
            lost.push_back(seed);
    }
    EXPECT_THAT(lost, ElementsAre()) << "the seeds of the damage that lost values";
}

/// What a launch after the damage gets wrong of the save as MakeSave leaves it: the values that it loses or makes,
/// and a count of the values saved that is not the count of those it keeps. Nothing where it keeps them all.
std::string WhatALaunchGetsWrong(const std::filesystem::path& file)
{
    const auto store = OpenStore(file);
    if (!store)
        return "no save opens";
    std::vector<std::string> kept, lost, made;
    for (const auto& [key, value] : store->All())
        kept.push_back(key + "=" + value);
    const std::vector<std::string> every = EveryValueSaved();
    std::set_difference(every.begin(), every.end(), kept.begin(), kept.end(), std::back_inserter(lost));
    std::set_difference(kept.begin(), kept.end(), every.begin(), every.end(), std::back_inserter(made));
    std::string wrong;
    if (!lost.empty())
        wrong += fmt::format("{} values lost; ", lost.size());
    if (!made.empty())
        wrong += fmt::format("{} values made, as {}; ", made.size(), made.front());
    if (store->Damage() && store->Damage()->valuesSaved != static_cast<int>(kept.size()))
        wrong += fmt::format("{} values said to be saved", store->Damage()->valuesSaved);
    return wrong;
}

TEST_F(StoreOnDisk, AColumnThatTheSchemaMisnamesCostsNoValue)
{
    MakeSave(m_file);
    const std::string saved = *ReadFile(m_file);
    const std::string sql = "CREATE TABLE saved (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
    for (const auto& [name, misnamed] : {std::pair("key", "kez"), std::pair("value", "valuf")}) {
        SCOPED_TRACE(misnamed);
        EmptyFolder();
        std::string bytes = saved;
        const std::size_t at = bytes.find(sql);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at + sql.find(name), std::string_view(name).size(), misnamed);
        WriteFile(m_file, bytes);
        // SQLite reads the file as sound.
        WriteFile(m_folder / "copy.db", bytes);
        ASSERT_THAT(Query(m_folder / "copy.db", "PRAGMA integrity_check"), ElementsAre("ok"));

        EXPECT_EQ(WhatALaunchGetsWrong(m_file), "");
        EXPECT_TRUE(std::filesystem::exists(m_folder / "save.db.damaged-1"));
    }
}

TEST_F(StoreOnDisk, NoDamageToWhatTheSchemaSaysOfTheSaveCostsAValueOrMakesOne)
{
    MakeSave(m_file);
    std::vector<std::string> wrong;
    const std::vector<SchemaDamage> damages = SchemaDamages(m_file, 300);
    for (const SchemaDamage& damage : damages) {
        EmptyFolder();
        WriteFile(m_file, damage.bytes);
        if (const std::string what = WhatALaunchGetsWrong(m_file); !what.empty())
            wrong.push_back(damage.what + ": " + what);
    }
    EXPECT_THAT(wrong, ElementsAre()) << "of " << damages.size() << " damages";
}

TEST_F(StoreOnDisk, ASchemaTooBigForSQLiteToReadIsDamage)
{
    MakeSave(m_file);
    MakeTheSchemaTooBigToRead(m_file);
    WriteFile(m_folder / "copy.db", *ReadFile(m_file));
    ASSERT_THAT(Query(m_folder / "copy.db", "SELECT count(*) FROM sqlite_schema"),
                ElementsAre("error: string or blob too big"));

    EXPECT_EQ(WhatALaunchGetsWrong(m_file), "");
    EXPECT_TRUE(std::filesystem::exists(m_folder / "save.db.damaged-1"));
}

TEST_F(StoreOnDisk, ASaveInUtf16OpensAsItselfAndASalvageReadsItsText)
{
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        for (const bool damaged : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", encoding, damaged ? ", its table's root damaged" : ""));
            EmptyFolder();
            MakeSaveIn(m_file, encoding);
            const int root = std::stoi(Query(m_file, "SELECT rootpage FROM sqlite_schema WHERE name = 'saved'")[0]);
            ASSERT_THAT(Query(m_file, "SELECT count(*) FROM dbstat WHERE name = 'saved' AND pagetype = 'leaf'"),
                        Not(ElementsAre("1")));
            if (damaged)
                DamagePage(m_file, root);

            EXPECT_EQ(WhatALaunchGetsWrong(m_file), "");
            EXPECT_EQ(std::filesystem::exists(m_folder / "save.db.damaged-1"), damaged);
            {
                const auto store = OpenStore(m_file);
                ASSERT_NE(store, nullptr);
                EXPECT_FALSE(store->Damage());
                store->SetString("Name", "Zo\xc3\xab");
            }
            EXPECT_EQ(OpenStore(m_file)->GetString("Name"), "Zo\xc3\xab");
            // A salvage writes a new file, in the encoding of any new one.
            EXPECT_THAT(Query(m_file, "PRAGMA encoding"), ElementsAre(damaged ? "UTF-8" : encoding));
        }
    }
}

TEST_F(StoreOnDisk, ASaveInUtf16ThatLosesItsFirstPageKeepsItsText)
{
    // The header's word for the encoding goes with the schema; the leaves of the values stay whole.
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        for (const LostEncoding& loss : kLostEncodings) {
            SCOPED_TRACE(fmt::format("{}, {}", encoding, loss.what));
            EmptyFolder();
            MakeSaveIn(m_file, encoding);
            LoseTheEncoding(m_file, loss);

            EXPECT_EQ(WhatALaunchGetsWrong(m_file), "");
            EXPECT_TRUE(std::filesystem::exists(m_folder / "save.db.damaged-1"));
        }
    }
}

TEST_F(StoreOnDisk, NoDamageToTheFirstPageOfASaveInUtf16CostsAValueOrMakesOne)
{
    constexpr unsigned kSeeds = 100;
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        EmptyFolder();
        MakeSaveIn(m_file, encoding);
        const std::string saved = *ReadFile(m_file);
        std::vector<std::string> wrong;
        const std::vector<SchemaDamage> damages = RandomRunsOnTheSchemasPage(saved, kSeeds);
        for (const SchemaDamage& damage : damages) {
            EmptyFolder();
            WriteFile(m_file, damage.bytes);
            if (const std::string what = WhatALaunchGetsWrong(m_file); !what.empty())
                wrong.push_back(damage.what + ": " + what);
        }
        EXPECT_THAT(wrong, ElementsAre()) << encoding << ", of " << damages.size() << " damages";
    }
}

TEST_F(StoreOnDisk, DamageAcrossTwoLeavesKeepsWhatEachKeepsAlone)
{
    MakeSave(m_file);
    const std::string saved = *ReadFile(m_file);
    // A damaged cell can still read as a row, as SQLite would read it too, with a key or value that the damage
    // wrote: such a row is not one of the values kept.
    const std::vector<std::string> every = EveryValueSaved();
    const auto keptAfter = [this, &saved, &every](const std::function<void()>& damage) {
        EmptyFolder();
        WriteFile(m_file, saved);
        damage();
        const std::vector<std::string> read = ValuesKeptAsSaved(m_file);
        std::vector<std::string> kept;
        std::set_intersection(read.begin(), read.end(), every.begin(), every.end(), std::back_inserter(kept));
        return kept;
    };
    // The end of the first leaf and the head of the second, as the case that first showed it; then random runs.
    const auto endOfFour = [this] {
        std::string bytes = *ReadFile(m_file);
        bytes.replace(4 * 4096 - 100, 100, std::string(100, '\x5a'));
        WriteFile(m_file, bytes);
    };
    const auto headOfFive = [this] {
        std::string bytes = *ReadFile(m_file);
        bytes.replace(4 * 4096, 8, std::string(8, '\x5a'));
        WriteFile(m_file, bytes);
    };
    struct Case {
        std::string damage;
        std::function<void()> first, second;
    };
    std::vector<Case> cases{{"100 bytes at the end of one leaf, and the head of the other", endOfFour, headOfFive}};
    for (unsigned seed = 1; seed <= 20; ++seed)
        cases.push_back({fmt::format("random runs, seed {}", seed), [this, seed] { DamageRuns(m_file, {4}, seed); },
                         [this, seed] { DamageRuns(m_file, {5}, seed + 1000); }});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        const std::vector<std::string> first = keptAfter(test.first);
        const std::vector<std::string> second = keptAfter(test.second);
        const std::vector<std::string> both = keptAfter([&test] {
            test.first();
            test.second();
        });
        std::vector<std::string> eachAlone;
        std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(eachAlone));
        EXPECT_EQ(both, eachAlone);
    }
}

TEST_F(StoreOnDisk, ARowidThatDamageTurnsIntoAnothersCostsNoRowThatStandsWhole)
{
    MakeSave(m_file);
    const std::string saved = *ReadFile(m_file);
    // A row of the table is its cell: the payload's length, the rowid, and then a record of two texts, whose header
    // is three bytes long. A single byte of a two-byte rowid, changed, can give the row another row's rowid.
    const auto rowidOf = [&saved](int value) {
        const std::string record = fmt::format("\x03\x27\x1bSavedValue{:03}{}", value, 1'000'000 + value);
        const std::size_t at = saved.find(record);
        EXPECT_NE(at, std::string::npos);
        EXPECT_EQ(saved.find(record, at + 1), std::string::npos);
        return at - 2;
    };
    struct Case {
        int damaged, takes;
    };
    for (const auto& [damaged, takes] : {Case{150, 130}, Case{130, 150}}) {
        SCOPED_TRACE(fmt::format("the rowid of SavedValue{} made that of SavedValue{}", damaged, takes));
        EmptyFolder();
        std::string bytes = saved;
        const std::size_t rowid = rowidOf(damaged), other = rowidOf(takes);
        ASSERT_EQ(static_cast<unsigned char>(saved[rowid]) & 0x80, 0x80);
        bytes.replace(rowid, 2, saved.substr(other, 2));
        WriteFile(m_file, bytes);

        const std::vector<std::string> kept = ValuesKeptAsSaved(m_file);
        for (const std::string& value : EveryValueSaved()) {
            if (!value.starts_with(fmt::format("SavedValue{:03}=", damaged))) {
                EXPECT_THAT(kept, Contains(value));
            }
        }
    }
}

/// Where the cell of a value of the save as MakeSave leaves it holds its key's digits, and its rowid, which takes one
/// byte or two.
struct ValueCell {
    std::size_t digits = 0, rowid = 0, rowidLength = 0;
};
ValueCell CellOf(const std::string& saved, int value)
{
    const std::string record = fmt::format("\x03\x27\x1bSavedValue{:03}{}", value, 1'000'000 + value);
    const std::size_t at = saved.find(record);
    EXPECT_NE(at, std::string::npos);
    const std::size_t length = (static_cast<unsigned char>(saved[at - 2]) & 0x80) != 0 ? 2 : 1;
    return {.digits = at + 3 + 10, .rowid = at - length, .rowidLength = length};
}

/// The pages of the save's index over its keys, by the kind that each page's header gives.
std::vector<int> IndexPagesOf(const std::string& saved)
{
    constexpr std::size_t kPage = 4096;
    std::vector<int> pages;
    for (std::size_t page = 1; page < saved.size() / kPage; ++page)
        if (const char kind = saved[page * kPage]; kind == '\x02' || kind == '\x0a')
            pages.push_back(static_cast<int>(page) + 1);
    return pages;
}

TEST_F(StoreOnDisk, DamageThatGivesAValueAnothersRowidOrKeyCostsNoOtherValue)
{
    MakeSave(m_file);
    const std::string saved = *ReadFile(m_file);
    std::vector<ValueCell> cells;
    for (int value = 0; value < kSavedValues; ++value)
        cells.push_back(CellOf(saved, value));
    const std::vector<int> index = IndexPagesOf(saved);
    ASSERT_THAT(index, testing::Not(ElementsAre()));
    enum class Damage { kRowid, kKey, kKeyAndIndex };
    for (const Damage damage : {Damage::kRowid, Damage::kKey, Damage::kKeyAndIndex}) {
        for (unsigned seed = 0; seed < 40; ++seed) {
            std::mt19937 random(seed);
            int damaged = 0, takes = 0;
            do {
                damaged = static_cast<int>(random() % kSavedValues);
                takes = static_cast<int>(random() % kSavedValues);
            } while (damaged == takes || cells[damaged].rowidLength != cells[takes].rowidLength);
            const bool key = damage != Damage::kRowid;
            SCOPED_TRACE(fmt::format("the {} of SavedValue{:03} made that of SavedValue{:03}{}", key ? "key" : "rowid",
                                     damaged, takes, damage == Damage::kKeyAndIndex ? ", the index damaged" : ""));
            EmptyFolder();
            std::string bytes = saved;
            if (key)
                bytes.replace(cells[damaged].digits, 3, saved.substr(cells[takes].digits, 3));
            else
                bytes.replace(cells[damaged].rowid, cells[damaged].rowidLength,
                              saved.substr(cells[takes].rowid, cells[takes].rowidLength));
            WriteFile(m_file, bytes);
            if (damage == Damage::kKeyAndIndex)
                for (const int page : index)
                    DamagePage(m_file, page);

            const std::vector<std::string> kept = ValuesKeptAsSaved(m_file);
            // Under one rowid, two keys are two values. Of two copies of one key, the one whose rowid the sound index
            // names is the row that stands whole; without that index, either may stay.
            std::vector<std::string> expected = EveryValueSaved();
            if (damage == Damage::kKey) {
                std::erase(expected, fmt::format("SavedValue{:03}={}", damaged, 1'000'000 + damaged));
                EXPECT_THAT(kept, testing::UnorderedElementsAreArray(expected));
            } else if (damage == Damage::kKeyAndIndex) {
                std::erase_if(expected, [&](const std::string& value) {
                    return value.starts_with(fmt::format("SavedValue{:03}=", damaged)) ||
                           value.starts_with(fmt::format("SavedValue{:03}=", takes));
                });
                EXPECT_THAT(kept,
                            Contains(testing::AnyOf(fmt::format("SavedValue{:03}={}", takes, 1'000'000 + takes),
                                                    fmt::format("SavedValue{:03}={}", takes, 1'000'000 + damaged))));
                EXPECT_EQ(kept.size(), expected.size() + 1);
                for (const std::string& value : expected)
                    EXPECT_THAT(kept, Contains(value));
            } else {
                EXPECT_THAT(kept, testing::UnorderedElementsAreArray(expected));
            }
        }
    }
}

TEST_F(StoreOnDisk, AHeaderThatSQLiteRefusesMakesADamagedSave)
{
    for (const auto& [field, at, bytes] : kRefusedHeaders) {
        SCOPED_TRACE(field);
        EmptyFolder();
        MakeSave(m_file);
        std::string damaged = *ReadFile(m_file);
        damaged.replace(at, bytes.size(), bytes);
        WriteFile(m_file, damaged);

        m_errors.lines.clear();
        {
            const auto store = OpenStore(m_file);
            ASSERT_NE(store, nullptr);
            std::vector<std::string> read;
            for (const auto& [key, value] : store->All())
                read.push_back(key + "=" + value);
            EXPECT_EQ(read, EveryValueSaved());
            EXPECT_EQ(store->Damage() ? store->Damage()->valuesSaved : -1, kSavedValues);
            EXPECT_TRUE(ReadFile(m_folder / "save.db.damaged-1") == damaged);
            store->SetInt("Coin", 8000);
            EXPECT_TRUE(store->Commit());
        }
        EXPECT_THAT(m_errors.lines, ElementsAre());
        EXPECT_EQ(ValuesKeptAsSaved(m_file).size(), std::size_t{kSavedValues} + 1);
        EXPECT_FALSE(OpenStore(m_file)->Damage());
    }
}

TEST_F(StoreOnDisk, DamageFoundOnAFullDiskWaitsForRoomAndThenCostsNoValue)
{
    namespace fs = std::filesystem;
    std::vector<DamagedPages> cases(std::begin(kDamagedPages), std::end(kDamagedPages));
    // Too little to fill the disk: what stops it there is that it could not open as a save.
    cases.push_back({"every page of the table", {2, 4, 5}, 0});
    for (const auto& [damage, pages, valuesKept] : cases) {
        SCOPED_TRACE(damage);
        const SmallDisk disk(m_folder / damage);
        if (!disk.IsMounted())
            GTEST_SKIP() << "a disk that fills up is a tmpfs, which only root may mount";
        const fs::path file = disk / "save.db";
        MakeSave(file);
        for (const int page : pages)
            DamagePage(file, page);
        const std::optional<std::string> damaged = ReadFile(file);
        ASSERT_TRUE(disk.LeaveRoom(16 * 1024));

        m_errors.lines.clear();
        EXPECT_EQ(OpenStore(file), nullptr);
        EXPECT_THAT(m_errors.lines, ElementsAre(HasSubstr("is damaged, and the disk is too full")));
        EXPECT_TRUE(ReadFile(file) == damaged) << "the damaged file stays in its place";
        for (const char* name : {"save.db.damaged-1", "save.db.salvage", "save.db.salvage-journal",
                                 "save.db.salvage-wal", "save.db.salvage-shm"})
            EXPECT_FALSE(fs::exists(disk / name)) << name;

        disk.MakeRoom();
        m_errors.lines.clear();
        const auto store = OpenStore(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->All().size(), std::size_t(valuesKept));
        ASSERT_TRUE(store->Damage());
        EXPECT_EQ(store->Damage()->valuesSaved, valuesKept);
        EXPECT_TRUE(ReadFile(disk / "save.db.damaged-1") == damaged);
        EXPECT_FALSE(fs::exists(disk / "save.db.salvage"));
        EXPECT_FALSE(fs::exists(disk / "save.db.damaged-1-wal")) << "an empty log is no part of what is kept";
        EXPECT_THAT(m_errors.lines, ElementsAre());
    }
}

/// Runs `work` in a child process to which no file takes a second name, as on a disk that keeps none, and gives its
/// exit status; kCannotRefuseCalls where the kernel does not let it refuse them.
int WithoutHardLinks(const std::function<int()>& work)
{
    return InChildProcess([&work] {
        static constexpr RefusedCall kRefused[] = {{__NR_link, EPERM}, {__NR_linkat, EPERM}};
        return RefuseCalls(kRefused) ? work() : kCannotRefuseCalls;
    });
}

TEST_F(StoreOnDisk, WhereTheFolderKeepsNoSecondNameTheSaveIsNeverWithoutItsOwn)
{
    MakeSave(m_file);
    DamagePage(m_file, 3);
    const std::optional<std::string> damaged = ReadFile(m_file);
    // Each time the name save.db leaves the folder, a kill at that moment would leave it without a save.
    const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(events, 0);
    ASSERT_GE(inotify_add_watch(events, m_folder.Path().c_str(), IN_MOVED_FROM | IN_DELETE | IN_CREATE), 0);
    // What a kill during an earlier copy left.
    WriteFile(m_folder / "save.db.copying", damaged->substr(0, 1000));

    const int status = WithoutHardLinks([this] {
        const auto store = OpenStore(m_file);
        return store && store->All().size() == std::size_t{kSavedValues} ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    if (status == kCannotRefuseCalls)
        GTEST_SKIP() << "the kernel does not let a process refuse second names";
    EXPECT_EQ(status, EXIT_SUCCESS);
    std::vector<std::string> gone, made;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length = 0; (length = read(events, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0)
                ((event->mask & IN_CREATE) != 0 ? made : gone).emplace_back(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    close(events);
    EXPECT_THAT(gone, Not(Contains("save.db")));
    // A kill during a copy made under the kept name would leave part of the damaged save as if it were all of it.
    EXPECT_THAT(made, Not(Contains("save.db.damaged-1")));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "save.db.copying"));
    EXPECT_TRUE(ReadFile(m_folder / "save.db.damaged-1") == damaged);
    EXPECT_EQ(OpenStore(m_file)->All().size(), std::size_t{kSavedValues});
}

TEST_F(StoreOnDisk, OnAFatDiskLevelsAreFoldedAndADamagedSaveIsSalvaged)
{
    const std::filesystem::path damagedFile = m_folder / "damaged" / "save.db";
    std::filesystem::create_directories(damagedFile.parent_path());
    MakeSave(damagedFile);
    DamagePage(damagedFile, 3);
    const std::optional<std::string> damaged = ReadFile(damagedFile);

    const int status = OnFatDisk([this, &damagedFile] {
        std::vector<std::string> logged;
        const LogListener listener([&logged](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warning)
                logged.push_back(text);
        });
        const auto fail = [&logged](const char* what) {
            fmt::print(stderr, "{}; logged: {}\n", what, fmt::join(logged, " | "));
            return EXIT_FAILURE;
        };
        {
            const auto store = OpenStore(m_file);
            for (int level = 1; level <= 3; ++level) {
                store->SetString(fmt::format("StageRecord_{}", level), std::string(3000, 'r'));
                PlayLevel(*store, level);
            }
        }
        // Each level's end folded the log into the file, so the file alone holds every level.
        std::filesystem::remove(m_file.string() + "-wal");
        if (const auto store = OpenStore(m_file);
            !store || store->GetInt("CurrentStage") != 4 || store->GetString("StageRecord_3").size() != 3000)
            return fail("the file alone lacks the levels");
        const auto salvaged = OpenStore(damagedFile);
        if (!salvaged || salvaged->All().size() != std::size_t{kSavedValues} || !salvaged->Damage())
            return fail("the damaged save was not salvaged");
        return logged.size() == 1 && logged[0].find("is damaged. It is kept as") != std::string::npos
                   ? EXIT_SUCCESS
                   : fail("something else was logged");
    });
    if (status == kCannotRefuseCalls)
        GTEST_SKIP() << "the kernel does not let a process refuse calls";
    EXPECT_EQ(status, EXIT_SUCCESS);
    EXPECT_TRUE(ReadFile(damagedFile.parent_path() / "save.db.damaged-1") == damaged);
    EXPECT_FALSE(std::filesystem::exists(damagedFile.parent_path() / "save.db.copying"));
}

TEST_F(StoreOnDisk, ATableOfAnotherShapeIsSetAsideWithWhatReads)
{
    struct Case {
        const char* shape;
        const char* sql;
    };
    const Case cases[] = {
        {"without its key", "CREATE TABLE saved (key TEXT, value TEXT NOT NULL);"
                            "INSERT INTO saved VALUES ('Coin', '2500'), ('CurrentStage', '12'), ('Coin', '7777'),"
                            "    ('CurrentStage', '15');"},
        {"a view", "CREATE TABLE kept (key, value); INSERT INTO kept VALUES ('Coin', '7777'), ('CurrentStage', 15);"
                   "CREATE VIEW saved AS SELECT * FROM kept;"},
        {"other column types", "CREATE TABLE saved (key BLOB PRIMARY KEY, value INTEGER);"
                               "INSERT INTO saved VALUES ('Coin', 7777), ('CurrentStage', 15);"},
        {"a trigger that undoes writes",
         "CREATE TABLE saved (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
         "INSERT INTO saved VALUES ('Coin', '7777'), ('CurrentStage', '15');"
         "CREATE TRIGGER undo AFTER UPDATE ON saved BEGIN UPDATE saved SET value = old.value; END;"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shape);
        EmptyFolder();
        Query(m_file, test.sql);
        {
            const auto store = OpenStore(m_file);
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->GetInt("Coin"), 7777);
            EXPECT_EQ(store->GetInt("CurrentStage"), 15);
            ASSERT_TRUE(store->Damage());
            EXPECT_EQ(store->Damage()->valuesSaved, 2);
            store->SetInt("Coin", 8000);
            EXPECT_TRUE(store->Commit());
        }
        const auto store = OpenStore(m_file);
        EXPECT_EQ(store->GetInt("Coin"), 8000);
        EXPECT_FALSE(store->Damage());
    }
}

TEST_F(StoreOnDisk, AFileBusyForAMomentIsWaitedFor)
{
    OpenStore(m_file)->SetInt("coins", 5);
    // Another copy that is opening the file holds it for a moment, and lets go once it is refused.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t other = fork();
    if (other == 0) {
        sqlite3* handle = nullptr;
        sqlite3_open(m_file.c_str(), &handle);
        sqlite::Execute(handle, "BEGIN EXCLUSIVE");
        close(held[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        _exit(EXIT_SUCCESS);
    }
    close(held[1]);
    char nothing = 0;
    ASSERT_EQ(read(held[0], &nothing, 1), 0);
    close(held[0]);

    const auto store = OpenStore(m_file);
    waitpid(other, nullptr, 0);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_THAT(m_errors.lines, ElementsAre());
}

TEST_F(StoreOnDisk, OfTwoCopiesStartedTogetherExactlyOneRuns)
{
    // Each pair has a save of its own, played before, and every copy waits for the same signal to start.
    constexpr int kPairs = 40;
    constexpr auto kRunning = std::chrono::milliseconds(1500);
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> copies;
    for (int pair = 0; pair < kPairs; ++pair) {
        const std::filesystem::path file = m_folder / std::to_string(pair) / "save.db";
        OpenStore(file)->SetInt("coins", pair);
        for (int copy = 0; copy < 2; ++copy) {
            const pid_t child = fork();
            if (child == 0) {
                close(start[1]);
                char nothing = 0;
                while (read(start[0], &nothing, 1) < 0) {
                }
                const auto store = OpenStore(file);
                if (store)
                    std::this_thread::sleep_for(kRunning);
                _exit(store ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            copies.push_back(child);
        }
    }
    close(start[0]);
    close(start[1]);

    int bothRefused = 0, bothRan = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        int ran = 0;
        for (int copy = 0; copy < 2; ++copy) {
            int status = 0;
            waitpid(copies[pair * 2 + copy], &status, 0);
            ran += WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        }
        bothRefused += ran == 0;
        bothRan += ran == 2;
    }
    EXPECT_EQ(bothRefused, 0);
    EXPECT_EQ(bothRan, 0);
}

/// How a copy of the game that was started beside another one ended.
enum CopyEnding : int { CopyRan = EXIT_SUCCESS, CopyRefused = 10, CopyFailed };

/// What is wrong with the folder `folder` after copies of the game that ended so were started on its damaged save
/// `damaged`, which holds every value of EveryValueSaved(); each copy that ran saved a value of its own. Nothing, when
/// the damaged save is kept aside as it was and the save in its place holds every value.
std::vector<std::string> WhatTheCopiesLost(const std::filesystem::path& folder, const std::string& damaged,
                                           const std::vector<int>& endings)
{
    std::vector<std::string> lost;
    std::vector<std::string> copies;
    for (std::size_t copy = 0; copy < endings.size(); ++copy) {
        if (endings[copy] == CopyRan)
            copies.push_back(fmt::format("Copy{}=1", copy));
        else if (endings[copy] != CopyRefused)
            lost.push_back(fmt::format("copy {} ended with {}", copy, endings[copy]));
    }
    if (copies.empty())
        lost.emplace_back("no copy ran");
    const auto store = OpenStore(folder / "save.db");
    if (store && store->Damage())
        lost.emplace_back("the save in place was damaged");
    for (const auto& [values, whose] : {std::pair{EveryValueSaved(), "the damaged save's"}, {copies, "the copies'"}}) {
        const auto missing = std::count_if(values.begin(), values.end(), [&store](const std::string& value) {
            const std::size_t equals = value.find('=');
            return !store || store->GetString(value.substr(0, equals), "none") != value.substr(equals + 1);
        });
        if (missing > 0)
            lost.push_back(fmt::format("{} of {} values of {}", missing, values.size(), whose));
    }
    if (ReadFile(folder / "save.db.damaged-1") != damaged)
        lost.emplace_back("the damaged save was not kept as it was");
    for (const char* left : {"save.db.damaged-2", "save.db.salvage"})
        if (std::filesystem::exists(folder / left))
            lost.push_back(fmt::format("{} is left", left));
    return lost;
}

TEST_F(StoreOnDisk, TwoCopiesStartedTogetherOnADamagedSaveLoseNothing)
{
    using namespace std::chrono_literals;
    // The second copy starts 0 to 10 ms after the first. The salvage keeps every value of a damaged root.
    constexpr int kTries = 12;
    std::vector<std::string> faults;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        EmptyFolder();
        MakeSave(m_file);
        DamagePage(m_file, 2);
        const std::string damaged = *ReadFile(m_file);
        const std::chrono::microseconds delays[] = {0us, std::chrono::microseconds(attempt * 10'000 / (kTries - 1))};
        const std::vector<int> endings = InCopiesStartedTogether(delays, [this](int copy) {
            constexpr auto kPlaying = 200ms;
            const LoggedErrors errors;
            const auto store = OpenStore(m_file);
            if (!store)
                return errors.lines == std::vector{fmt::format("Another copy of the game is using the save file {}.",
                                                               m_file.string())}
                           ? CopyRefused
                           : CopyFailed;
            store->SetInt(fmt::format("Copy{}", copy), 1);
            store->Commit();
            std::this_thread::sleep_for(kPlaying);
            return CopyRan;
        });
        const std::vector<std::string> lost = WhatTheCopiesLost(m_folder.Path(), damaged, endings);
        if (!lost.empty())
            faults.push_back(fmt::format("{} us apart: {}", delays[1].count(), fmt::join(lost, ", ")));
    }
    EXPECT_THAT(faults, ElementsAre()) << faults.size() << " of " << kTries << " tries";
}

TEST_F(StoreOnDisk, ACopyThatHoldsTheFolderIsWaitedForAWhileAndNotAtAllOnceKilled)
{
    using Clock = std::chrono::steady_clock;
    OpenStore(m_file)->SetInt("coins", 5);
    OtherCopy other(m_file);
    const Clock::time_point begun = Clock::now();
    EXPECT_EQ(OpenStore(m_file), nullptr);
    const Clock::duration waited = Clock::now() - begun;
    EXPECT_GE(waited, kWaitForOtherCopy);
    EXPECT_LT(waited, 10 * kWaitForOtherCopy) << "the wait has an end";
    EXPECT_THAT(m_errors.lines,
                ElementsAre(fmt::format("Another copy of the game is using the save file {}.", m_file.string())));

    other.Kill();
    m_errors.lines.clear();
    const Clock::time_point again = Clock::now();
    const auto store = OpenStore(m_file);
    EXPECT_LT(Clock::now() - again, kWaitForOtherCopy / 2) << "a killed copy holds nothing";
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_THAT(m_errors.lines, ElementsAre());
}

TEST_F(StoreOnDisk, AFolderThatCannotBeLockedKeepsItsSaveInUse)
{
    namespace fs = std::filesystem;
    OpenStore(m_file)->SetInt("coins", 5);
    // Without leave to read the folder, it cannot be opened to be locked; its files can still be written.
    using enum fs::perms;
    for (const fs::directory_entry& saved : fs::directory_iterator(m_folder.Path()))
        fs::permissions(saved.path(), all);
    fs::permissions(m_folder.Path(), owner_write | owner_exec | group_write | group_exec | others_write | others_exec);
    const int status = AsVisitor([this] {
        const LoggedErrors errors;
        const auto store = OpenStore(m_file);
        return store && store->GetInt("coins") == 5 && errors.lines.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    fs::permissions(m_folder.Path(), all);
    EXPECT_EQ(status, EXIT_SUCCESS);
}

} // namespace
} // namespace engine
