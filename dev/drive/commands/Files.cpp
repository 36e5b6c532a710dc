#include "drive/Commands.h"

#include <sys/stat.h>

#include <array>
#include <exception>
#include <fstream>
#include <vector>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Where an SQLite file's header keeps its page size, big-endian; 1 stands for 65536.
constexpr std::streamoff kPageSizeOffset = 16;
constexpr std::size_t kLargestPage = 65536;
constexpr char kGarbage = '\xA5';

std::size_t PageSize(std::fstream& file)
{
    std::array<unsigned char, 2> bytes{};
    file.seekg(kPageSizeOffset);
    file.read(reinterpret_cast<char*>(bytes.data()),
              bytes.size()); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::size_t size = std::size_t{bytes[0]} << 8 | bytes[1];
    return size == 1 ? kLargestPage : size;
}

/// Overwrites one page of an SQLite file, the first being 1, as a failing disk might.
void DamagePage(const fs::path& path, int page)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const std::size_t size = file ? PageSize(file) : 0;
    if (!file || size == 0 || page < 1 || fs::file_size(path) < size * static_cast<std::size_t>(page))
        throw Failure("{} has no page {}", path.string(), page);
    file.seekp(static_cast<std::streamoff>(size * static_cast<std::size_t>(page - 1)));
    const std::vector<char> garbage(size, kGarbage);
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    if (!file.flush())
        throw Failure("cannot write {}", path.string());
}

/// A database with its log and index, as the game would leave them.
void Delete(const fs::path& path)
{
    std::error_code error;
    if (!fs::remove(path, error))
        throw Failure("there is no {}", path.string());
    for (const char* companion : {"-wal", "-shm"})
        fs::remove(path.string() + companion, error);
}

/// A file that the player writes by hand, such as settings.toml.
void Write(const fs::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(text.data(), static_cast<std::streamsize>(text.size())) || !file.flush())
        throw Failure("cannot write {}", path.string());
}

/// A named pipe, as a player might leave one where a file of the game belongs; whatever has that name is replaced.
void MakePipe(const fs::path& path)
{
    std::error_code missing;
    fs::remove(path, missing);
    if (mkfifo(path.c_str(), 0600) != 0)
        throw Failure("cannot make a named pipe {}", path.string());
}

/// A copy of a file under another name, as a player keeps one or puts one back; whatever has that name is replaced.
void Copy(const fs::path& path, const fs::path& to)
{
    std::error_code error;
    fs::copy_file(path, to, fs::copy_options::overwrite_existing, error);
    if (error)
        throw Failure("cannot copy {} to {}: {}", path.string(), to.string(), error.message());
}

void File(Session& session, Arguments& arguments)
{
    const bool exists = arguments.Accept("exists");
    const bool write = !exists && arguments.Accept("write");
    const bool damage = !exists && !write && arguments.Accept("damage");
    const bool copy = !exists && !write && !damage && arguments.Accept("copy");
    const bool pipe = !exists && !write && !damage && !copy && arguments.Accept("pipe");
    if (!exists && !write && !damage && !copy && !pipe && !arguments.Accept("delete"))
        throw Failure("a file is written, deleted, damaged, copied, put a pipe in the place of or looked for");
    const fs::path path = session.game.Options().home / arguments.Text();
    if (exists) {
        if (!fs::exists(path))
            throw Failure("there is no {}", path.string());
        return;
    }
    if (session.game.IsRunning())
        throw Failure("stop the game first");
    const std::string text = write ? arguments.Text() : "";
    const int page = damage ? arguments.Int() : 0;
    const fs::path to = copy ? session.game.Options().home / arguments.Text() : fs::path();
    // Thrown once the game stands ready again, which has read the settings anew.
    std::exception_ptr failure;
    session.game.Stop([&] {
        try {
            if (write)
                Write(path, text);
            else if (copy)
                Copy(path, to);
            else if (pipe)
                MakePipe(path);
            else
                damage ? DamagePage(path, page) : Delete(path);
        } catch (const Failure&) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

const Commands kCommands{
    {"file",
     "write NAME TEXT | delete NAME | damage NAME PAGE | copy NAME TO | pipe NAME | exists NAME: change a file of "
     "the home folder while the game is stopped, put a named pipe in its place, or look for one",
     When::Always, File},
};

} // namespace
} // namespace drive
