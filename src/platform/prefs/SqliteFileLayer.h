#pragma once
// The file layer under the profile's SQLite connections: it forwards every call to the system's
// layer and counts the I/O failures the disk reports. SQLite reports some failed reads as a
// malformed file, and a profile must never be moved aside because a read failed, so the store
// asks this count instead. A read that comes back short inside the file's size is such a
// failure too (SQLite would take the missing bytes for zeros). A test can make the disk fail
// here the way a real one does.

#include <string>

namespace engine {

class SqliteFileLayer {
public:
    enum class Call { Read, Write };

    // Makes calls of one kind fail: after `skip` more calls succeed, the next `times` ones
    // return `code` (an SQLite I/O result code) with errno set to `systemError`; an injected
    // short read reads nothing.
    struct Fault {
        Call call = Call::Read;
        int skip = 0;
        int times = 1;
        int code = 0;
        int systemError = 0;
    };

    // The name to open connections with; registered on first use.
    static const char* Name();
    // I/O failures reported by files of this layer so far (a short read past the end of a file
    // is not a failure).
    static int ioFailures();
    // The reason for the last of them, in words ("Input/output error").
    static std::string lastFailureReason();

    static void InjectFault(const Fault& fault);
    static void ClearFault();
};

}  // namespace engine
