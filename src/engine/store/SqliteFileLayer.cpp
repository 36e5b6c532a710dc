#include "engine/store/SqliteFileLayer.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

namespace engine::sqlite {
namespace {

/// A file of the layer holds the file of the way below it, which follows it in the same allocation.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* below;
    /// The step by which SQLite was asked to grow the file, or 0.
    int growth;
};

sqlite3_file* Below(sqlite3_file* file)
{
    return reinterpret_cast<LayerFile*>(file)->below;
}

sqlite3_vfs* Below(sqlite3_vfs* layer)
{
    return static_cast<sqlite3_vfs*>(layer->pAppData);
}

int Close(sqlite3_file* file)
{
    return Below(file)->pMethods->xClose(Below(file));
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 at)
{
    return Below(file)->pMethods->xRead(Below(file), bytes, count, at);
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 at)
{
    return Below(file)->pMethods->xWrite(Below(file), bytes, count, at);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    const auto* layer = reinterpret_cast<LayerFile*>(file);
    const int status = layer->below->pMethods->xTruncate(layer->below, size);
    if ((status & 0xff) != SQLITE_IOERR)
        return status;
    const sqlite3_int64 step = layer->growth > 0 ? (size + layer->growth - 1) / layer->growth * layer->growth : size;
    sqlite3_int64 now = 0;
    return layer->below->pMethods->xFileSize(layer->below, &now) == SQLITE_OK && now >= size && now <= step ? SQLITE_OK
                                                                                                            : status;
}

int Sync(sqlite3_file* file, int flags)
{
    return Below(file)->pMethods->xSync(Below(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Below(file)->pMethods->xFileSize(Below(file), size);
}

int Lock(sqlite3_file* file, int level)
{
    return Below(file)->pMethods->xLock(Below(file), level);
}

int Unlock(sqlite3_file* file, int level)
{
    return Below(file)->pMethods->xUnlock(Below(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved)
{
    return Below(file)->pMethods->xCheckReservedLock(Below(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument)
{
    auto* layer = reinterpret_cast<LayerFile*>(file);
    const int status = layer->below->pMethods->xFileControl(layer->below, operation, argument);
    if (operation == SQLITE_FCNTL_CHUNK_SIZE && status == SQLITE_OK)
        layer->growth = *static_cast<int*>(argument);
    return status;
}

int SectorSize(sqlite3_file* file)
{
    return Below(file)->pMethods->xSectorSize(Below(file));
}

int DeviceCharacteristics(sqlite3_file* file)
{
    return Below(file)->pMethods->xDeviceCharacteristics(Below(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    return Below(file)->pMethods->xShmMap(Below(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return Below(file)->pMethods->xShmLock(Below(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file)
{
    Below(file)->pMethods->xShmBarrier(Below(file));
}

int ShmUnmap(sqlite3_file* file, int deleting)
{
    return Below(file)->pMethods->xShmUnmap(Below(file), deleting);
}

int Fetch(sqlite3_file* file, sqlite3_int64 at, int count, void** memory)
{
    return Below(file)->pMethods->xFetch(Below(file), at, count, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 at, void* memory)
{
    return Below(file)->pMethods->xUnfetch(Below(file), at, memory);
}

constexpr sqlite3_io_methods MethodsOfVersion(int version)
{
    return {version,
            Close,
            Read,
            Write,
            Truncate,
            Sync,
            FileSize,
            Lock,
            Unlock,
            CheckReservedLock,
            FileControl,
            SectorSize,
            DeviceCharacteristics,
            ShmMap,
            ShmLock,
            ShmBarrier,
            ShmUnmap,
            Fetch,
            Unfetch};
}

/// A file of the way below offers the methods of its version only, and the layer offers no more of them.
constexpr std::array<sqlite3_io_methods, 3> kMethods = {MethodsOfVersion(1), MethodsOfVersion(2), MethodsOfVersion(3)};

/// Whether what stands under `name` is a plain file, or nothing yet where `missing` may be. SQLite would open a named
/// pipe or a device as it opens a file, write into it, and remove one in the place of a log as it removes a log. A
/// temporary file has no name.
bool IsPlainFile(const char* name, bool missing)
{
    struct stat status {};
    return name == nullptr ? true : stat(name, &status) == 0 ? S_ISREG(status.st_mode) : missing && errno == ENOENT;
}

int Open(sqlite3_vfs* layer, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsGiven)
{
    auto* opened = reinterpret_cast<LayerFile*>(file);
    opened->below = reinterpret_cast<sqlite3_file*>(opened + 1);
    opened->below->pMethods = nullptr;
    opened->growth = 0;
    opened->base.pMethods = nullptr;
    // The caller looks at the files before it opens them, to say what stands in their place; this is for what is put
    // there after it looked. Looking again once the file is open leaves only a swap there and back between the two.
    if (!IsPlainFile(name, true))
        return SQLITE_CANTOPEN;
    int status = Below(layer)->xOpen(Below(layer), name, opened->below, flags, flagsGiven);
    if (status == SQLITE_OK && !IsPlainFile(name, false)) {
        opened->below->pMethods->xClose(opened->below);
        opened->below->pMethods = nullptr;
        status = SQLITE_CANTOPEN;
    }
    const sqlite3_io_methods* methods = opened->below->pMethods;
    // SQLite closes a file whose methods are set, even where opening it failed.
    opened->base.pMethods =
        methods ? &kMethods[static_cast<std::size_t>(std::clamp(methods->iVersion, 1, 3) - 1)] : nullptr;
    return status;
}

int Delete(sqlite3_vfs* layer, const char* name, int syncFolder)
{
    // Only a file is SQLite's to remove: whatever else stands in the place of a log that it gives up is the player's.
    if (!IsPlainFile(name, true))
        return SQLITE_IOERR_DELETE;
    return Below(layer)->xDelete(Below(layer), name, syncFolder);
}

int Access(sqlite3_vfs* layer, const char* name, int flags, int* result)
{
    return Below(layer)->xAccess(Below(layer), name, flags, result);
}

int FullPathname(sqlite3_vfs* layer, const char* name, int size, char* full)
{
    return Below(layer)->xFullPathname(Below(layer), name, size, full);
}

void* DlOpen(sqlite3_vfs* layer, const char* name)
{
    return Below(layer)->xDlOpen(Below(layer), name);
}

void DlError(sqlite3_vfs* layer, int size, char* message)
{
    Below(layer)->xDlError(Below(layer), size, message);
}

void (*DlSym(sqlite3_vfs* layer, void* library, const char* symbol))(void)
{
    return Below(layer)->xDlSym(Below(layer), library, symbol);
}

void DlClose(sqlite3_vfs* layer, void* library)
{
    Below(layer)->xDlClose(Below(layer), library);
}

int Randomness(sqlite3_vfs* layer, int size, char* bytes)
{
    return Below(layer)->xRandomness(Below(layer), size, bytes);
}

int Sleep(sqlite3_vfs* layer, int microseconds)
{
    return Below(layer)->xSleep(Below(layer), microseconds);
}

int CurrentTime(sqlite3_vfs* layer, double* now)
{
    return Below(layer)->xCurrentTime(Below(layer), now);
}

int GetLastError(sqlite3_vfs* layer, int size, char* message)
{
    return Below(layer)->xGetLastError(Below(layer), size, message);
}

int CurrentTimeInt64(sqlite3_vfs* layer, sqlite3_int64* now)
{
    return Below(layer)->xCurrentTimeInt64(Below(layer), now);
}

// The kernel calls of the way below stay its own, so that tests can stand in for a disk there.
int SetSystemCall(sqlite3_vfs* layer, const char* name, sqlite3_syscall_ptr call)
{
    return Below(layer)->xSetSystemCall(Below(layer), name, call);
}

sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs* layer, const char* name)
{
    return Below(layer)->xGetSystemCall(Below(layer), name);
}

const char* NextSystemCall(sqlite3_vfs* layer, const char* name)
{
    return Below(layer)->xNextSystemCall(Below(layer), name);
}

} // namespace

void UseFileLayer()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs layer = {3,
                                    static_cast<int>(sizeof(LayerFile)) + below->szOsFile,
                                    below->mxPathname,
                                    nullptr,
                                    "engine",
                                    below,
                                    Open,
                                    Delete,
                                    Access,
                                    FullPathname,
                                    DlOpen,
                                    DlError,
                                    DlSym,
                                    DlClose,
                                    Randomness,
                                    Sleep,
                                    CurrentTime,
                                    GetLastError,
                                    CurrentTimeInt64,
                                    SetSystemCall,
                                    GetSystemCall,
                                    NextSystemCall};
        sqlite3_vfs_register(&layer, 1);
    });
}

} // namespace engine::sqlite
