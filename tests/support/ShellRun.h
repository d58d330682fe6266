#pragma once
// Runs a shell command line and keeps what it printed on standard output and how it exited.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test {

// Put before a command line run under a tracer, where the sanitizer build's leak checker cannot
// run (it stops the process with ptrace itself).
inline constexpr const char* kWithoutLeakCheck = R"(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" )";

struct ShellRun {
    int status = -1;  // the exit status; -1 when it could not start or did not exit
    std::string out;
};

inline ShellRun RunShell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace test
