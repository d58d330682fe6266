#pragma once
// The `fps` program's command line: parses `argv`, runs the command, returns the exit code.
// Results go to `out`, errors (one line each) to `err`.

#include <ostream>

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
