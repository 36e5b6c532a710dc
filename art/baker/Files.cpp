/*
 * Reads, writes and lists files for the baker, turning failed reads and writes into exceptions.
 */
#include "baker/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace art {

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that did not open gets size 0, and the read below then fails on the bad stream. An
    // empty file reads zero bytes and gives "".
    std::string content(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

void WriteFile(const fs::path& path, std::string_view content)
{
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread's id keeps writers of one path apart: "a.png" becomes "a.png.42.draft" on thread
    // 42. The draft lies in the target's folder, so the rename can replace the target in one step.
    const fs::path draft = fmt::format("{}.{}{}", path.string(), gettid(), kDraftEnding);
    std::ofstream file(draft, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so the check below also sees a late error such as a full disk.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<std::string> FilesUnder(const fs::path& folder)
{
    std::vector<std::string> files;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().lexically_relative(folder));
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

} // namespace art
