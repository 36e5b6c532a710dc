#include "engine/store/SqliteFileLayer.h"

#include "engine/store/Sqlite.h"
#include "support/NotAFile.h"
#include "support/SqliteFiles.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine::sqlite {
namespace {

namespace fs = std::filesystem;

int RunOn(const fs::path& file, const char* sql)
{
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    const Database database(handle);
    return opened != SQLITE_OK ? opened : Execute(handle, sql);
}

// The caller looks at the files before it opens them; what is put in their place after it looked is for the layer: a
// commit that SQLite reports as written is there at the next opening, and what stands in the file's place stays.
TEST(SqliteFileLayer, NoCommitIsLostToWhatStandsInThePlaceOfAFileAndItIsLeftThere)
{
    UseFileLayer();
    constexpr const char* kSetUp = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;";
    for (const char* ending : {"", "-wal"}) {
        for (const NotAFile& thing : kNotFiles) {
            SCOPED_TRACE(std::string(ending) + ": " + thing.name);
            const TempFolder folder;
            const fs::path file = folder / "file.db";
            const fs::path place = file.string() + ending;
            ASSERT_EQ(RunOn(file, "PRAGMA journal_mode = WAL; CREATE TABLE saved (value)"), SQLITE_OK);
            const fs::path kept = folder / "kept";
            std::error_code missing;
            fs::rename(place, kept, missing);
            thing.make(place);
            const std::map<std::string, std::string> before = FolderContents(folder.Path());
            const int written = RunOn(file, fmt::format("{} INSERT INTO saved VALUES (1)", kSetUp).c_str());
            const std::map<std::string, std::string> after = FolderContents(folder.Path());
            EXPECT_EQ(after.contains(place.filename()) ? after.at(place.filename()) : "gone",
                      before.at(place.filename()));

            fs::remove(place);
            fs::rename(kept, place, missing);
            EXPECT_EQ(written == SQLITE_OK, Query(file, "SELECT count(*) FROM saved") == std::vector<std::string>{"1"});
        }
    }
}

} // namespace
} // namespace engine::sqlite
