/*
 * Keeps a key-value store in the `saved` table of a SQLite file. OpenStore checks the file and
 * reads its rows into memory; a damaged one is renamed and a new one begun, and the caller gets
 * null when neither opens. Persist then writes each batch of changed keys as one transaction, with
 * values from the base class's copy. A batch that is not durable may be committed before it is on
 * the disk, which m_bUnsynced remembers until a later sync.
 */
#include "engine/services/KeyValueStore.h"
#include "engine/services/Log.h"
#include "engine/services/Sqlite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using sqlite::BindText;
using sqlite::ColumnText;
using sqlite::Database;
using sqlite::Execute;
using sqlite::Prepare;
using sqlite::Statement;

// The exclusive lock is taken by the first write and kept, which is what turns a second copy of the game away.
constexpr const char* kSetUp = "PRAGMA locking_mode = EXCLUSIVE;"
                               "PRAGMA journal_mode = WAL;"
                               "BEGIN IMMEDIATE;"
                               "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                               "COMMIT;";

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore(fs::path file, Database database, Values values)
        : KeyValueStore(std::move(values)), m_pathFile(std::move(file)), m_pDatabase(std::move(database)),
          m_pWrite(Prepare(m_pDatabase.get(), "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)"))
    {
    }

    ~SqliteStore() override
    {
        // Once the base destructor runs, this class's Persist and its database are gone, so
        // pending writes must end here.
        Flush();
        Commit();
    }

private:
    bool Persist(const Keys& changed, bool durable) override
    {
        sqlite3* database = m_pDatabase.get();
        if (changed.empty() ? SyncEarlierCommits() : WriteAll(changed, durable))
            return true;
        // The message is read before the rollback, which would replace it.
        LogErrorOnce("Cannot write the save file {}: {}. What was saved before is kept.", m_pathFile.string(),
                     sqlite3_errmsg(database));
        Execute(database, "ROLLBACK");
        return false;
    }

    bool WriteAll(const Keys& changed, bool durable)
    {
        sqlite3* database = m_pDatabase.get();
        // SQLite refuses to change this setting inside a transaction, so it comes before BEGIN.
        Execute(database, durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        if (Execute(database, "BEGIN") != SQLITE_OK)
            return false;
        for (const std::string_view key : changed) {
            BindText(m_pWrite.get(), 1, key);
            BindText(m_pWrite.get(), 2, All().find(key)->second);
            sqlite3_step(m_pWrite.get());
            // The reset returns the error of the step before it, and readies the statement for the
            // next key.
            if (sqlite3_reset(m_pWrite.get()) != SQLITE_OK)
                return false;
        }
        m_bUnsynced = !durable;
        return Execute(database, "COMMIT") == SQLITE_OK;
    }

    bool SyncEarlierCommits()
    {
        // A checkpoint syncs the log before it copies pages into the file, so earlier commits
        // become durable without a new write.
        if (m_bUnsynced)
            m_bUnsynced = sqlite3_wal_checkpoint(m_pDatabase.get(), nullptr) != SQLITE_OK;
        return !m_bUnsynced;
    }

    fs::path m_pathFile;
    Database m_pDatabase;
    // Declared after the connection, so that it is prepared on an open one and finalized before
    // that closes.
    Statement m_pWrite;
    bool m_bUnsynced = false;
};

int ReadAll(sqlite3* database, KeyValueStore::Values& values)
{
    // A damaged index may read well and fail only at some later write.
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return sqlite3_errcode(database);
    const Statement read = Prepare(database, "SELECT key, value FROM saved");
    // A query that cannot be prepared also counts as damage: a `saved` table without a `value`
    // column passes the check, yet is set aside.
    if (!read || ColumnText(check.get(), 0) != "ok")
        return SQLITE_CORRUPT;

    int status = SQLITE_OK;
    while ((status = sqlite3_step(read.get())) == SQLITE_ROW)
        values.emplace(ColumnText(read.get(), 0), ColumnText(read.get(), 1));
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

int TryToOpen(const fs::path& file, std::unique_ptr<KeyValueStore>& store)
{
    sqlite3* handle = nullptr;
    int status = sqlite3_open(file.c_str(), &handle);
    Database database(handle);
    KeyValueStore::Values values;
    // SQLite falls back to opening a file read-only when it may not write it, and still reports
    // success.
    if (status == SQLITE_OK)
        status = sqlite3_db_readonly(handle, "main") ? SQLITE_READONLY : Execute(handle, kSetUp);
    if (status == SQLITE_OK)
        status = ReadAll(handle, values);
    if (status == SQLITE_OK)
        store = std::make_unique<SqliteStore>(file, std::move(database), std::move(values));
    return status;
}

bool MoveAside(const fs::path& file)
{
    std::error_code error;
    std::string aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(aside, error));

    // SQLite finds a log by its name, so one left here would be taken for the new file's. There
    // may be none: only the second rename's error counts.
    fs::rename(file.string() + "-wal", aside + "-wal", error);
    fs::rename(file, aside, error);
    if (!error)
        LogWarning("The save file {} is damaged. It is kept as {}, and a new one is begun.", file.string(), aside);
    return !error;
}

} // namespace

std::unique_ptr<KeyValueStore> OpenStore(const fs::path& file)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    std::unique_ptr<KeyValueStore> store;
    int status = TryToOpen(file, store);
    // The failed attempt has closed its connection by now, so the file can be renamed. It is tried
    // only once more.
    if ((status == SQLITE_CORRUPT || status == SQLITE_NOTADB) && MoveAside(file))
        status = TryToOpen(file, store);

    if (status == SQLITE_BUSY)
        LogError("Another copy of the game is using the save file {}.", file.string());
    else if (status != SQLITE_OK)
        LogError("Cannot open the save file {}: {}.", file.string(), sqlite3_errstr(status));
    return store;
}

} // namespace engine
