// The input is a damaged save, whose rows the salvage reads through SQLite and from its pages into a fresh file.
#include "engine/services/Files.h"
#include "engine/store/Sqlite.h"
#include "engine/store/salvage/SqliteSalvage.h"
#include "fuzz/Fuzzing.h"

#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// A folder of this process's own, for the damaged file and the fresh one.
const fs::path& Folder()
{
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("glimmix-fuzz-salvage-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void RemoveWithJournals(const fs::path& file)
{
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(file.string() + suffix, ignored);
}

} // namespace

void Fuzz(std::string_view input)
{
    const fs::path damaged = Folder() / "save.db", fresh = Folder() / "save.db.salvage";
    RemoveWithJournals(damaged);
    RemoveWithJournals(fresh);
    engine::WriteFile(damaged, input);
    {
        sqlite3* handle = nullptr;
        sqlite3_open(fresh.c_str(), &handle);
        const engine::sqlite::Database made(handle);
        engine::sqlite::Execute(handle, "CREATE TABLE saved (key TEXT PRIMARY KEY, value TEXT NOT NULL);");
    }
    engine::SalvageTable(damaged, fresh, "saved");
}
