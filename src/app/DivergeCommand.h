#pragma once
// `fps diverge A B`: where two runs part. Two replay files: the first frame whose input differs
// and the first whose recorded states differ, with the parts (component classes) that differ
// there. Two state dumps (`fps replay --dump-state`, say of one replay in two builds): every
// object and field that differs. Exit 0 when they agree, 5 when they part, 2 for a file that
// is neither.

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

class DivergeCommand {
public:
    explicit DivergeCommand(CLI::App& app);

    bool parsed() const { return command_->parsed(); }
    int Run(std::ostream& out, std::ostream& err) const;

private:
    int Replays(std::ostream& out) const;
    int Dumps(std::ostream& out) const;

    CLI::App* command_;
    std::string first_;
    std::string second_;
};
