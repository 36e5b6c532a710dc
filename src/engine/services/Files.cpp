/*
 * Resolves resource paths against overlay folders and reads and writes whole files, with failures
 * returned as values. Exists and Read both go through FullPath, so they agree on which file a path
 * means.
 */
#include "engine/services/Files.h"

#include <fmt/core.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path)
{
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

Files::Files(fs::path resources) : m_pathResources(std::move(resources)) {}

void Files::AddOverlay(fs::path folder)
{
    // The newest overlay is searched first: after adding A and then B, the order is B, A,
    // resources.
    m_vecOverlays.insert(m_vecOverlays.begin(), std::move(folder));
}

std::string Files::FullPath(std::string_view path) const
{
    for (const fs::path& overlay : m_vecOverlays) {
        if (IsFile(overlay / path))
            return overlay / path;
    }
    // This path is not checked, so the file may be missing. Joining with an absolute path drops
    // the folder on the left.
    return m_pathResources / path;
}

bool Files::Exists(std::string_view path) const
{
    return IsFile(FullPath(path));
}

std::optional<std::string> Files::Read(std::string_view path) const
{
    return ReadFile(FullPath(path));
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size fails, so a file that shrinks meanwhile gives nothing
    // rather than a padded text. An empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::string_view KindProblem(mode_t mode)
{
    constexpr std::pair<bool (*)(mode_t), std::string_view> kKinds[] = {
        {[](mode_t m) { return S_ISREG(m); }, ""},
        {[](mode_t m) { return S_ISDIR(m); }, "is a folder"},
        {[](mode_t m) { return S_ISFIFO(m); }, "is a named pipe"},
        {[](mode_t m) { return S_ISCHR(m) || S_ISBLK(m); }, "is a device"},
        {[](mode_t m) { return S_ISSOCK(m); }, "is a socket"},
    };
    for (const auto& [matches, problem] : kKinds)
        if (matches(mode))
            return problem;
    return "is not a regular file";
}

bool WriteFile(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    // The temporary file lies in the target's folder because rename cannot cross file systems. The
    // process id keeps two processes from sharing one.
    const std::string temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // fclose comes first in the condition so that the file is closed even when writing failed.
    if (std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(temporary, error);
    return false;
}

} // namespace engine
