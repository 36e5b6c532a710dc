#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

/// What a player might leave in the place of a file of the game, and what the game then says that it is.
struct NotAFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* kind;
};

inline const NotAFile kNotFiles[] = {
    {"a folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }, "is a folder"},
    {"a named pipe", [](const std::filesystem::path& at) { mkfifo(at.c_str(), 0600); }, "is a named pipe"},
    {"a link to a device", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/null", at); },
     "is a device"},
    {"a link to a folder",
     [](const std::filesystem::path& at) {
         std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(), at);
     },
     "is a folder"},
    {"a link that leads nowhere",
     [](const std::filesystem::path& at) { std::filesystem::create_symlink("nowhere", at); },
     "is a link that leads nowhere"},
    {"a loop of links", [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.filename(), at); },
     "is a loop of links"},
};

/// What the folder holds, by name: the bytes of each plain file, and of anything else what it is.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string& held = contents[entry.path().filename().string()];
        if (fs::is_regular_file(status)) {
            std::ifstream file(entry.path(), std::ios::binary);
            held.assign(std::istreambuf_iterator<char>(file), {});
        } else {
            held = fs::is_symlink(status) ? "a link to " + fs::read_symlink(entry.path()).string()
                                          : "of type " + std::to_string(static_cast<int>(status.type()));
        }
    }
    return contents;
}
