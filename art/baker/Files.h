#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

namespace fs = std::filesystem;

/// These throw when they fail.
std::string ReadFile(const fs::path& path);
/// The file appears whole or not at all, whoever else is writing it. Until then it is written under a name that
/// ends so.
inline constexpr std::string_view kDraftEnding = ".draft";
void WriteFile(const fs::path& path, std::string_view content);

/// The sorted, relative paths of all files under a folder; none if there is no such folder.
std::vector<std::string> FilesUnder(const fs::path& folder);

/// Made files by the digest of what they were made from. Any number of bakes may share the folder.
class Cache {
public:
    explicit Cache(fs::path folder) : m_folder(std::move(folder)) {}

    template <typename Make>
    std::string Get(const std::string& digest, Make make) const
    {
        const fs::path path = m_folder / digest.substr(0, 2) / digest;
        if (fs::exists(path)) {
            return ReadFile(path);
        }
        std::string content = make();
        WriteFile(path, content);
        return content;
    }

private:
    fs::path m_folder;
};

} // namespace art
