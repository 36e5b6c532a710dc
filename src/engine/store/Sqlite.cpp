#include "engine/store/Sqlite.h"

#include "engine/services/Files.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine::sqlite {

Statement Prepare(sqlite3* database, std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement);
}

int Execute(sqlite3* database, const char* sql)
{
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int FullDiskAsFull(sqlite3* database, int status)
{
    return (status & 0xff) == SQLITE_IOERR && sqlite3_system_errno(database) == ENOSPC ? SQLITE_FULL : status;
}

int FailureOf(sqlite3* database)
{
    return FullDiskAsFull(database, sqlite3_errcode(database));
}

bool IsDamage(int status)
{
    const int primary = status & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_TOOBIG;
}

std::string Quoted(std::string_view name)
{
    std::string quoted = "\"";
    for (const char letter : name) {
        quoted += letter;
        if (letter == '"')
            quoted += letter;
    }
    return quoted + '"';
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // A file may hold its text in UTF-16; SQLite gives it in UTF-8, as every text here is, and its length only once
    // it has done so.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

int BindText(sqlite3_stmt* statement, int parameter, std::string_view text)
{
    return sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

namespace {

namespace fs = std::filesystem;

/// Makes the folder's latest renames durable where it can, so that a name once given stays after a power cut. Some
/// file systems sync no folder; the renames have been made all the same.
void SyncFolder(const fs::path& folder)
{
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

/// Where a copy of the file is written before it takes the name it is meant for.
fs::path CopyingName(const fs::path& file)
{
    return file.string() + ".copying";
}

/// Copies the bytes of `from` into a new file `to`, which it syncs. The copy is given no mode of the original's: a
/// disk that keeps no modes, as FAT does, refuses that.
bool CopyBytes(const fs::path& from, const fs::path& to)
{
    const std::optional<std::string> bytes = ReadFile(from);
    if (!bytes)
        return false;
    std::FILE* copy = std::fopen(to.c_str(), "wbe");
    if (!copy)
        return false;
    const bool written = std::fwrite(bytes->data(), 1, bytes->size(), copy) == bytes->size() &&
                         std::fflush(copy) == 0 && fsync(fileno(copy)) == 0;
    return std::fclose(copy) == 0 && written;
}

/// A copy that is on the disk before the original loses its name. It is written under a passing name and takes `to`
/// only once whole, so that a stop during the copy leaves no part of a file under the name of the whole one.
bool CopyWhole(const fs::path& from, const fs::path& to)
{
    const fs::path part = CopyingName(from);
    std::error_code error;
    bool whole = CopyBytes(from, part);
    if (whole) {
        fs::rename(part, to, error);
        whole = !error;
    }
    if (!whole) {
        fs::remove(part, error);
        return false;
    }
    SyncFolder(to.parent_path());
    return true;
}

/// Whether two names hold one file, or two copies of it.
bool SameFile(const fs::path& one, const fs::path& other)
{
    std::error_code error;
    if (fs::equivalent(one, other, error))
        return true;
    if (error || fs::file_size(one, error) != fs::file_size(other, error) || error)
        return false;
    const std::optional<std::string> bytes = ReadFile(one);
    return bytes && bytes == ReadFile(other);
}

/// The name of the `number`th damaged file that was found in the place of `file`.
std::string DamagedName(const fs::path& file, int number)
{
    return fmt::format("{}.damaged-{}", file.string(), number);
}

bool HoldsALog(const fs::path& log)
{
    std::error_code error;
    return fs::file_size(log, error) > 0 && !error;
}

/// The files that SQLite opens beside a file, by the ending of their names, and what each is to it.
constexpr std::pair<std::string_view, std::string_view> kCompanions[] = {
    {"-wal", "{}'s log"},
    {"-shm", "the index of {}'s log"},
    {"-journal", "{}'s journal"},
};

/// What stands in the place of a file that should be a folder on the way to `file`, where something does.
std::string FolderProblem(const fs::path& file)
{
    struct stat status {};
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (stat(folder.c_str(), &status) == 0) {
            const std::string_view kind = KindProblem(status.st_mode);
            return S_ISDIR(status.st_mode)
                       ? ""
                       : fmt::format("{} {}, not a folder", folder.string(), kind.empty() ? "is a file" : kind);
        }
        if (folder == folder.parent_path())
            break;
    }
    return "";
}

} // namespace

void RemoveUnfinishedCopy(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(CopyingName(file), ignored);
}

std::optional<fs::path> InterruptedSetAside(const fs::path& file)
{
    if (HoldsALog(file.string() + "-wal"))
        return std::nullopt;
    std::error_code error;
    for (int number = 1;; ++number) {
        const std::string aside = DamagedName(file, number);
        const bool kept = fs::exists(aside, error);
        if (!kept && !fs::exists(aside + "-wal", error))
            return std::nullopt;
        if (kept && HoldsALog(aside + "-wal") && SameFile(file, aside))
            return aside;
    }
}

std::optional<fs::path> SetAside(const fs::path& file, const fs::path& replacement)
{
    std::error_code error;
    std::string aside;
    int number = 0;
    bool kept = false;
    do {
        aside = DamagedName(file, ++number);
        // A stop after the file took this name, and before its log followed, left it kept here already.
        kept = fs::exists(aside, error) && !fs::exists(aside + "-wal", error) && SameFile(file, aside);
    } while (!kept && (fs::exists(aside, error) || fs::exists(aside + "-wal", error)));

    // The second name first, so that a stop on the way leaves the damaged file under one name or both, and never
    // leaves the folder without the file.
    if (!kept)
        fs::create_hard_link(file, aside, error);
    if (!kept && error && !CopyWhole(file, aside))
        return std::nullopt;

    const std::string log = file.string() + "-wal";
    if (fs::file_size(log, error) == 0 && !error)
        fs::remove(log, error);
    else
        fs::rename(log, aside + "-wal", error);
    // A log left beside the replacement would be read into it.
    if (fs::exists(log, error)) {
        fs::remove(aside, error);
        return std::nullopt;
    }
    return PutInPlace(file, replacement) ? std::optional<fs::path>(aside) : std::nullopt;
}

std::optional<fs::path> SetLogAside(const fs::path& file)
{
    std::error_code error;
    std::string aside;
    int number = 0;
    do
        aside = DamagedName(file, ++number);
    while (fs::exists(aside, error) || fs::exists(aside + "-wal", error));
    fs::rename(file.string() + "-wal", aside + "-wal", error);
    if (error)
        return std::nullopt;
    SyncFolder(file.parent_path());
    return aside + "-wal";
}

bool PutInPlace(const fs::path& file, const fs::path& replacement)
{
    std::error_code error;
    fs::rename(replacement, file, error);
    if (error)
        return false;
    SyncFolder(file.parent_path());
    return true;
}

std::string PlaceProblem(const fs::path& file, std::string_view what)
{
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 && errno == ENOTDIR)
        return FolderProblem(file);
    const auto kindOf = [&status](const std::string& path) -> std::string {
        if (stat(path.c_str(), &status) == 0)
            return std::string(KindProblem(status.st_mode));
        const int reason = errno;
        // What is not there yet is made as a plain file; through a link that leads nowhere, it would be made wherever
        // the link leads.
        if (reason == ENOENT)
            return lstat(path.c_str(), &status) == 0 ? "is a link that leads nowhere" : "";
        return reason == ELOOP ? "is a loop of links" : fmt::format("cannot be looked at ({})", std::strerror(reason));
    };
    if (const std::string kind = kindOf(file); !kind.empty())
        return fmt::format("it {}, and {} must be a plain file", kind, what);
    for (const auto& [ending, role] : kCompanions) {
        const std::string companion = file.string() + std::string(ending);
        if (const std::string kind = kindOf(companion); !kind.empty())
            return fmt::format("{} {}, and {} must be a plain file", companion, kind,
                               fmt::format(fmt::runtime(role), what));
    }
    return "";
}

} // namespace engine::sqlite
