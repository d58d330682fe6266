#include "platform/prefs/SqliteFileLayer.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// Our part of an open file; the system layer's file follows it in the same block.
struct LayerFile {
    // Has to stay the first member: SQLite only knows the address of this base, and System() casts
    // that address back to a LayerFile.
    sqlite3_file base;
    sqlite3_file* system;
};

struct LayerState {
    sqlite3_vfs* system = nullptr;
    int ioFailures = 0;
    int lastSystemError = 0;
    bool lastWasShortRead = false;
    std::optional<SqliteFileLayer::Fault> fault;
};

LayerState& State() {
    static LayerState state;
    return state;
}

sqlite3_file* System(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->system; }

const sqlite3_io_methods& Methods(sqlite3_file* file) { return *System(file)->pMethods; }

void CountFailure(int systemError, bool shortRead) {
    ++State().ioFailures;
    State().lastSystemError = systemError;
    State().lastWasShortRead = shortRead;
}

// Counts a failure the disk reported; reading past the end of a file is how SQLite learns its
// size, not a failure.
int Seen(int code) {
    if ((code & 0xff) == SQLITE_IOERR && code != SQLITE_IOERR_SHORT_READ) {
        CountFailure(errno, false);
    }
    return code;
}

// The injected result for this call, or SQLITE_OK to go on to the disk.
int Injected(SqliteFileLayer::Call call) {
    std::optional<SqliteFileLayer::Fault>& fault = State().fault;
    if (!fault || fault->call != call || fault->times <= 0) {
        return SQLITE_OK;
    }
    // With skip 2 and times 1, two calls of this kind pass, the third fails and the fourth passes
    // again; the used-up fault stays stored but does nothing.
    if (fault->skip > 0) {
        --fault->skip;
        return SQLITE_OK;
    }
    --fault->times;
    // Set just before returning, so Seen reads it as though the system call had left it.
    errno = fault->systemError;
    return fault->code;
}

// Whether the bytes [offset, offset + amount) all lie inside the file as it stands.
bool InsideFile(sqlite3_file* file, int amount, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    return Methods(file).xFileSize(System(file), &size) == SQLITE_OK && offset + amount <= size;
}

// A read that comes back short where the file has the bytes is the disk failing, never the end
// of the file: SQLite would read the zeros it fills in as the profile's content.
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    const int injected = Injected(SqliteFileLayer::Call::Read);
    if (injected == SQLITE_IOERR_SHORT_READ) {
        std::memset(buffer, 0, static_cast<std::size_t>(amount));
    }
    const int code = injected != SQLITE_OK ? injected : Methods(file).xRead(System(file), buffer, amount, offset);
    if (code != SQLITE_IOERR_SHORT_READ || !InsideFile(file, amount, offset)) {
        return Seen(code);
    }
    CountFailure(0, true);
    return SQLITE_IOERR_READ;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const int injected = Injected(SqliteFileLayer::Call::Write);
    return Seen(injected != SQLITE_OK ? injected : Methods(file).xWrite(System(file), buffer, amount, offset));
}

// The system layer on the platforms we build for has version 3 file methods; every other call
// is passed through and only its failures are counted.
const sqlite3_io_methods kMethods{
    3,
    [](sqlite3_file* file) { return Seen(Methods(file).xClose(System(file))); },
    Read,
    Write,
    [](sqlite3_file* file, sqlite3_int64 size) { return Seen(Methods(file).xTruncate(System(file), size)); },
    [](sqlite3_file* file, int flags) { return Seen(Methods(file).xSync(System(file), flags)); },
    [](sqlite3_file* file, sqlite3_int64* size) { return Seen(Methods(file).xFileSize(System(file), size)); },
    [](sqlite3_file* file, int level) { return Seen(Methods(file).xLock(System(file), level)); },
    [](sqlite3_file* file, int level) { return Seen(Methods(file).xUnlock(System(file), level)); },
    [](sqlite3_file* file, int* out) { return Seen(Methods(file).xCheckReservedLock(System(file), out)); },
    [](sqlite3_file* file, int op, void* argument) { return Methods(file).xFileControl(System(file), op, argument); },
    [](sqlite3_file* file) { return Methods(file).xSectorSize(System(file)); },
    [](sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(System(file)); },
    [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
        return Seen(Methods(file).xShmMap(System(file), region, size, extend, memory));
    },
    [](sqlite3_file* file, int offset, int count, int flags) {
        return Seen(Methods(file).xShmLock(System(file), offset, count, flags));
    },
    [](sqlite3_file* file) { Methods(file).xShmBarrier(System(file)); },
    [](sqlite3_file* file, int remove) { return Seen(Methods(file).xShmUnmap(System(file), remove)); },
    [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
        return Seen(Methods(file).xFetch(System(file), offset, amount, memory));
    },
    [](sqlite3_file* file, sqlite3_int64 offset, void* memory) {
        return Seen(Methods(file).xUnfetch(System(file), offset, memory));
    },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* layered = reinterpret_cast<LayerFile*>(file);
    // The room behind the header comes from the szOsFile that MakeLayer reports: with 8-byte
    // pointers the header takes 16 bytes, and the system's file starts at byte 16 of the block.
    layered->system = reinterpret_cast<sqlite3_file*>(layered + 1);
    sqlite3_vfs* system = State().system;
    const int code = system->xOpen(system, name, layered->system, flags, outFlags);
    if (code != SQLITE_OK) {
        State().lastSystemError = errno;
    }
    // A file the system layer did not open has nothing to close.
    layered->base.pMethods = layered->system->pMethods ? &kMethods : nullptr;
    return code;
}

using Symbol = void (*)();

sqlite3_vfs MakeLayer(sqlite3_vfs* system) {
    return {
        1,
        static_cast<int>(sizeof(LayerFile)) + system->szOsFile,
        system->mxPathname,
        nullptr,
        "fps-profile",
        nullptr,
        Open,
        [](sqlite3_vfs*, const char* name, int syncDir) {
            // The system's methods get their own sqlite3_vfs rather than ours, since they may read
            // fields of it. These lambdas capture nothing, as plain function pointers require, and
            // so find it through State().
            return State().system->xDelete(State().system, name, syncDir);
        },
        [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return State().system->xAccess(State().system, name, flags, out);
        },
        [](sqlite3_vfs*, const char* name, int size, char* out) {
            return State().system->xFullPathname(State().system, name, size, out);
        },
        [](sqlite3_vfs*, const char* name) { return State().system->xDlOpen(State().system, name); },
        [](sqlite3_vfs*, int size, char* out) { State().system->xDlError(State().system, size, out); },
        [](sqlite3_vfs*, void* handle, const char* symbol) -> Symbol {
            return State().system->xDlSym(State().system, handle, symbol);
        },
        [](sqlite3_vfs*, void* handle) { State().system->xDlClose(State().system, handle); },
        [](sqlite3_vfs*, int size, char* out) { return State().system->xRandomness(State().system, size, out); },
        [](sqlite3_vfs*, int microseconds) { return State().system->xSleep(State().system, microseconds); },
        [](sqlite3_vfs*, double* now) { return State().system->xCurrentTime(State().system, now); },
        // The reason of the last failure seen here, taken when it happened.
        [](sqlite3_vfs*, int, char*) { return State().lastSystemError; },
        nullptr,  // the version 2 and 3 calls are not offered: version 1 stands without them
        nullptr,
        nullptr,
        nullptr,
    };
}

}  // namespace

// Both statics are initialized once, in this order: the system layer is found and wrapped, then
// the wrapper is registered. The wrapper is static because SQLite keeps the pointer it is given;
// later calls only return the name.
const char* SqliteFileLayer::Name() {
    static sqlite3_vfs layer = [] {
        State().system = sqlite3_vfs_find(nullptr);
        return MakeLayer(State().system);
    }();
    // The 0 keeps the system's layer as the default, so connections that do not ask for this name
    // bypass the counting.
    static const int registered = sqlite3_vfs_register(&layer, 0);
    static_cast<void>(registered);
    return layer.zName;
}

// Only grows, so a caller takes the value before an operation and compares afterwards, as
// TryConnect does.
int SqliteFileLayer::ioFailures() { return State().ioFailures; }

std::string SqliteFileLayer::lastFailureReason() {
    return State().lastWasShortRead ? "a read returned fewer bytes than the file holds"
                                    : std::strerror(State().lastSystemError);
}

// Replaces a fault still pending, with fresh skip and times counts.
void SqliteFileLayer::InjectFault(const Fault& fault) { State().fault = fault; }

void SqliteFileLayer::ClearFault() { State().fault.reset(); }

}  // namespace engine
