#include "engine/services/KeyValueStore.h"
#include "engine/services/Log.h"
#include "engine/store/CopyLock.h"
#include "engine/store/Sqlite.h"
#include "engine/store/SqliteFileLayer.h"
#include "engine/store/SqliteOwnLog.h"
#include "engine/store/SqlitePages.h"
#include "engine/store/salvage/SqliteSalvage.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <random>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

using sqlite::BindText;
using sqlite::ColumnText;
using sqlite::Database;
using sqlite::Execute;
using sqlite::Prepare;
using sqlite::Statement;

constexpr const char* kTable = "saved";
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
// The exclusive lock is taken by the first write and kept, which is what turns a second copy of the game away.
constexpr const char* kSetUp = "PRAGMA locking_mode = EXCLUSIVE;"
                               "PRAGMA journal_mode = WAL;"
                               "BEGIN IMMEDIATE;";

// The table's columns (name, type, not null, key) and whatever else the file holds on it: only its key's index.
constexpr const char* kShape =
    "SELECT (SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ', ')"
    "        FROM pragma_table_info('saved'))"
    "    || '; ' || (SELECT group_concat(type || ' ' || name, ', ')"
    "                FROM (SELECT type, name FROM sqlite_schema WHERE tbl_name = 'saved' ORDER BY name))";
constexpr const char* kOwnShape = "key TEXT 0 1, value TEXT 1 0; table saved, index sqlite_autoindex_saved_1";

/// What stopped the last statement, whose error the database still holds.
WriteFailure FailureOf(sqlite3* database)
{
    return {.diskFull = (sqlite3_extended_errcode(database) & 0xff) == SQLITE_FULL, .reason = sqlite3_errmsg(database)};
}

/// The file grows by this much at a time. On a disk that fills up, a fold then still finds room in the file for the
/// pages that the log adds, and the log can start again in its own room; else the log would have to hold every commit
/// until there is room again.
constexpr int kFileGrowth = 64 * 1024;

/// A log of this many frames is folded into the file after the commit that made it so, as SQLite's own fold would.
constexpr int kFoldAfterFrames = 1000;

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore(fs::path file, Database database, Values values, std::optional<DamagedFile> damage)
        : KeyValueStore(std::move(values), std::move(damage)), m_pathFile(std::move(file)),
          m_pDatabase(std::move(database)),
          m_pWrite(Prepare(m_pDatabase.get(), "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)")),
          m_pRemove(Prepare(m_pDatabase.get(), "DELETE FROM saved WHERE key = ?"))
    {
        // SQLite's own fold would let whatever commit came next begin the log, without the file's id; the store
        // folds the log itself, and only counts its frames here.
        sqlite3_wal_hook(m_pDatabase.get(), CountFrames, this);
        // What the log holds from the last run, as after a crash, is folded in at once, so that the run begins with
        // a log that nothing older than the file can be read from.
        Fold();
    }

    ~SqliteStore() override
    {
        AwaitFold();
        // A quit folds as a level's end does, and leaves the log so for the next run.
        FoldLog();
        Flush();
        Commit();
        AwaitFold();
    }

    /// Keeps other copies of the game away until the file is closed.
    void Hold(std::shared_ptr<const CopyLock> lock) { m_pCopyLock = std::move(lock); }

private:
    std::optional<WriteFailure> Persist(const Keys& changed, bool durable) override
    {
        AwaitFold();
        sqlite3* database = m_pDatabase.get();
        if (Write(changed, durable)) {
            if (m_nLogFrames >= kFoldAfterFrames)
                FoldLog();
            return std::nullopt;
        }
        // Most often the disk is full and the log cannot grow. Once the log is folded into the file, it starts again
        // from its beginning, in the room that it already has.
        Execute(database, "ROLLBACK");
        if (FoldLogIntoFile() && Write(changed, durable))
            return std::nullopt;
        WriteFailure failure = FailureOf(database);
        Execute(database, "ROLLBACK");
        LogErrorOnce("Cannot write the save file {}: {}. What was saved before is kept.", m_pathFile.string(),
                     failure.reason);
        return failure;
    }

    std::optional<std::string> Stored(std::string_view key) override
    {
        AwaitFold();
        const Statement read = Prepare(m_pDatabase.get(), "SELECT value FROM saved WHERE key = ?");
        if (!read || BindText(read.get(), 1, key) != SQLITE_OK || sqlite3_step(read.get()) != SQLITE_ROW)
            return std::nullopt;
        return ColumnText(read.get(), 0);
    }

    /// The fold syncs the file, which can take longer than a frame has: it runs beside the game, and the next commit
    /// waits for it only if it has not ended by then.
    void Fold() override
    {
        m_folding = std::async(std::launch::async, [this] {
            return FoldLogIntoFile() ? std::string() : std::string(sqlite3_errmsg(m_pDatabase.get()));
        });
    }

    /// The database serves one thread at a time.
    void AwaitFold()
    {
        if (!m_folding.valid())
            return;
        if (const std::string reason = m_folding.get(); !reason.empty())
            LogWarning("Cannot fold the log of the save file {} into it: {}. The log keeps what it holds.",
                       m_pathFile.string(), reason);
    }

    bool Write(const Keys& changed, bool durable)
    {
        if (!changed.empty())
            return WriteAll(changed, durable);
        return !durable || SyncEarlierCommits();
    }

    bool WriteAll(const Keys& changed, bool durable)
    {
        sqlite3* database = m_pDatabase.get();
        if (!m_pWrite || !m_pRemove || (m_bLogStartDue && !StartLogAgain()) ||
            Execute(database, durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL") != SQLITE_OK ||
            Execute(database, "BEGIN") != SQLITE_OK)
            return false;
        for (const std::string_view key : changed) {
            const auto value = All().find(key);
            sqlite3_stmt* statement = value == All().end() ? m_pRemove.get() : m_pWrite.get();
            const bool written = BindText(statement, 1, key) == SQLITE_OK &&
                                 (value == All().end() || BindText(statement, 2, value->second) == SQLITE_OK) &&
                                 sqlite3_step(statement) == SQLITE_DONE;
            sqlite3_reset(statement);
            if (!written)
                return false;
        }
        if (Execute(database, "COMMIT") != SQLITE_OK)
            return false;
        m_bUnsynced = !durable;
        return true;
    }

    bool SyncEarlierCommits()
    {
        if (m_bUnsynced && !FoldLogIntoFile())
            m_bUnsynced = !SyncLog();
        return !m_bUnsynced;
    }

    /// A file that cannot take the log's commits, as on a full disk, need not: they are in the log, and syncing it
    /// makes them as durable as a fold would. A pipe put in the log's place meanwhile holds no opening up.
    bool SyncLog() const
    {
        const int log = open((m_pathFile.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        const bool synced = log >= 0 && fsync(log) == 0;
        if (log >= 0)
            close(log);
        return synced;
    }

    /// Copies the log's commits into the file and syncs both, then starts the log again. A passive fold waits for
    /// nothing and, unlike a truncating one, leaves the log its room.
    bool FoldLogIntoFile()
    {
        int logged = 0, folded = 0;
        const int status =
            sqlite3_wal_checkpoint_v2(m_pDatabase.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
        // The log is synced first, so even a fold that stops short has made the commits durable.
        m_bUnsynced = m_bUnsynced && status != SQLITE_OK;
        if (status != SQLITE_OK || folded != logged)
            return false;
        // The next commit begins the log again, whether this one does or not. A log of one frame holds one commit,
        // which damage can only take whole.
        m_bLogStartDue = true;
        return StartLogAgain() || logged <= 1;
    }

    /// The frames of a folded log stay readable until SQLite starts the log again, at some later write if at all. Were
    /// one of them damaged meanwhile, the log would end before it, and the older commits in front of it would be read
    /// over the newer file. Writing the file's id changes nothing in the save, but as the first write after the fold it
    /// starts the log again at once: SQLite gives it new salts, which void every frame after the first, and syncs its
    /// header before it goes on. Every log thus begins with the file's id, by which the next opening knows it as the
    /// file's own.
    bool StartLogAgain()
    {
        sqlite3* database = m_pDatabase.get();
        // Only the header needs to be durable; the frame holds nothing that the file lacks.
        m_bLogStartDue =
            Execute(database, "PRAGMA synchronous = NORMAL") != SQLITE_OK || sqlite::BeginOwnLog(database) != SQLITE_OK;
        return !m_bLogStartDue;
    }

    static int CountFrames(void* store, sqlite3* /*database*/, const char* /*name*/, int frames)
    {
        static_cast<SqliteStore*>(store)->m_nLogFrames = frames;
        return SQLITE_OK;
    }

    /// Goes last, once the file is closed.
    std::shared_ptr<const CopyLock> m_pCopyLock;
    fs::path m_pathFile;
    Database m_pDatabase;
    Statement m_pWrite;
    Statement m_pRemove;
    bool m_bUnsynced = false;
    /// The log was folded whole, and its next commit begins it again.
    bool m_bLogStartDue = false;
    int m_nLogFrames = 0;
    /// Gives why the fold stopped short, or nothing.
    std::future<std::string> m_folding;
};

int SetUp(sqlite3* database)
{
    if (sqlite3_db_readonly(database, "main"))
        return SQLITE_READONLY;
    int status = Execute(database, kSetUp);
    if (status == SQLITE_OK)
        status = Execute(database, kCreateTable);
    if (status == SQLITE_OK)
        status = Execute(database, "COMMIT");
    return status;
}

bool HasOwnShape(sqlite3* database)
{
    const Statement shape = Prepare(database, kShape);
    return shape && sqlite3_step(shape.get()) == SQLITE_ROW && ColumnText(shape.get(), 0) == kOwnShape;
}

int ReadAll(sqlite3* database, KeyValueStore::Values& values)
{
    // A damaged index may read well and fail only at some later write.
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return sqlite3_errcode(database);
    // A table of another shape would take writes that its next reading loses, or refuse them all.
    if (ColumnText(check.get(), 0) != "ok" || !HasOwnShape(database))
        return SQLITE_CORRUPT;
    const Statement read = Prepare(database, "SELECT key, value FROM saved");
    if (!read)
        return SQLITE_CORRUPT;

    int status = SQLITE_OK;
    while ((status = sqlite3_step(read.get())) == SQLITE_ROW)
        values.emplace(ColumnText(read.get(), 0), ColumnText(read.get(), 1));
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

int TryToOpen(const fs::path& file, std::unique_ptr<KeyValueStore>& store, const std::optional<DamagedFile>& damage)
{
    sqlite3* handle = nullptr;
    int status = sqlite3_open(file.c_str(), &handle);
    Database database(handle);
    KeyValueStore::Values values;
    // The log keeps its room from one run to the next, so that a disk which fills up meanwhile still takes writes.
    int keepsLog = 1;
    if (status == SQLITE_OK)
        status = sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &keepsLog);
    // SQLite opens a file that names a newer version only to read it, so that every write fails, and stops at a
    // schema format that it does not know: what the file's own header says keeps it from being a save, as damage
    // does. The header is read before SQLite locks the file, since closing another handle of it would let go of
    // the lock.
    if (status == SQLITE_OK && SqlitePages::HeaderRefused(file))
        status = SQLITE_CORRUPT;
    if (status == SQLITE_OK)
        status = SetUp(handle);
    if (status == SQLITE_OK)
        status = ReadAll(handle, values);
    int growth = kFileGrowth;
    if (status == SQLITE_OK)
        status = sqlite3_file_control(handle, "main", SQLITE_FCNTL_CHUNK_SIZE, &growth);
    if (status == SQLITE_OK)
        store = std::make_unique<SqliteStore>(file, std::move(database), std::move(values), damage);
    else if (database)
        // A file that cannot be used is left, or set aside, as it was found: closing would fold its log into it.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return status;
}

/// Two copies started together may each hold the file for a moment and turn the other away. A refused attempt lets
/// go of the file, and the next comes after a pause of its own length, so that one of the two soon takes it.
int OpenWhenFree(const fs::path& file, std::unique_ptr<KeyValueStore>& store,
                 const std::optional<DamagedFile>& damage = {})
{
    std::minstd_rand pauses(std::random_device{}());
    const auto giveUp = std::chrono::steady_clock::now() + kWaitForOtherCopy;
    int status = SQLITE_OK;
    while ((status = TryToOpen(file, store, damage)) == SQLITE_BUSY && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + pauses() % 20));
    return status;
}

/// Writes every value that can still be read from the damaged `file` into a new file beside it, and once that opens as
/// a save, sets the damaged one aside and puts the new one in its place.
Replaced ReplaceWithSalvage(const fs::path& file)
{
    constexpr SalvagedTable kTables[] = {{kTable, ""}};
    return engine::ReplaceWithSalvage(file, kCreateTable, kTables, [](const fs::path& salvage) {
        std::unique_ptr<KeyValueStore> store;
        return TryToOpen(salvage, store, std::nullopt);
    });
}

} // namespace

std::unique_ptr<KeyValueStore> OpenStore(const fs::path& file)
{
    sqlite::UseFileLayer();
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (const std::string problem = sqlite::PlaceProblem(file, "the save"); !problem.empty()) {
        LogError("Cannot open the save file {}: {}.", file.string(), problem);
        return nullptr;
    }

    // SQLite's lock would come only with the first write, and go with every handle that finds the file damaged: a copy
    // started at the same moment would salvage it too, and remove or replace what this one salvages, or take the log
    // that this one is still writing for another file's.
    std::shared_ptr<const CopyLock> lock = CopyLock::Take(file);
    if (const auto foreign = lock ? sqlite::SetAsideForeignLog(file) : std::nullopt; foreign && !foreign->keptAs) {
        LogError("Cannot open the save file {}: the log beside it was not written over it, and cannot be set aside.",
                 file.string());
        return nullptr;
    }
    std::unique_ptr<KeyValueStore> store;
    // A salvage stopped after the damaged log went aside left the damaged file without it, which may even read.
    int status = !lock ? SQLITE_BUSY : sqlite::InterruptedSetAside(file) ? SQLITE_CORRUPT : OpenWhenFree(file, store);
    if (sqlite::IsDamage(status)) {
        const Replaced salvage = ReplaceWithSalvage(file);
        if (salvage.status == SQLITE_FULL) {
            LogError("The save file {} is damaged, and the disk is too full to write what can still be read of it. "
                     "It is left as it is: make room on the disk and start the game again.",
                     file.string());
            return nullptr;
        }
        if (salvage.status != SQLITE_OK) {
            LogError("The save file {} is damaged, and what can still be read of it cannot be written: {}. It is "
                     "left as it is.",
                     file.string(), sqlite3_errstr(salvage.status));
            return nullptr;
        }
        if (salvage.keptAs) {
            const DamagedFile damage{*salvage.keptAs, salvage.rows};
            LogWarning("The save file {} is damaged. It is kept as {}, and a new one begins with the {} values that "
                       "could still be read.",
                       file.string(), damage.keptAs.string(), damage.valuesSaved);
            status = OpenWhenFree(file, store, damage);
        }
    }

    if (status == SQLITE_BUSY)
        LogError("Another copy of the game is using the save file {}.", file.string());
    else if (status != SQLITE_OK)
        LogError("Cannot open the save file {}: {}.", file.string(), sqlite3_errstr(status));
    if (store)
        static_cast<SqliteStore&>(*store).Hold(std::move(lock));
    return store;
}

} // namespace engine
