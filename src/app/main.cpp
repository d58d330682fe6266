#include <csignal>
#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // A file-size limit then fails the write that crosses it (EFBIG), which the profile and the
    // analytics file report, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    return RunCommandLine(argc, argv, std::cout, std::cerr);
}
