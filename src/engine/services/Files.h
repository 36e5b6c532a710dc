#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds the game's resources by their relative paths. An absolute path stands for itself.
class Files {
public:
    explicit Files(std::filesystem::path resources = {});

    /// From now on a file in `folder` hides the resource of the same path.
    void AddOverlay(std::filesystem::path folder);

    std::string FullPath(std::string_view path) const;
    bool Exists(std::string_view path) const;

    /// The whole file, or nothing when it cannot be read. Logs nothing: the caller knows what was wanted.
    std::optional<std::string> Read(std::string_view path) const;

private:
    std::filesystem::path m_pathResources;
    std::vector<std::filesystem::path> m_vecOverlays;
};

/// The files of the current Services.
Files& GetFiles();

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Why a file of this mode cannot stand for a plain file ("is a folder", "is a named pipe", "is a device", ...); empty
/// for a plain file.
std::string_view KindProblem(mode_t mode);

/// Replaces a file through a temporary one, so that a failure leaves the old file whole. Makes missing folders.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
